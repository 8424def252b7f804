#pragma once

#include <string>
#include <vector>

namespace lomvera::executable {

// A session-bus address under a path that can never exist (/dev/null is no folder).
inline constexpr const char* kNoSessionBus = "unix:path=/dev/null/no-session-bus";

// The environment a started program gets, as NAME=value entries.
class Environment {
public:
    // This process's own, so that PATH, HOME and the sanitizers' options reach the program as
    // they reach the tests, but with no display announced (DISPLAY, WAYLAND_DISPLAY) and none of
    // the toolkit's QT_ variables, QT_QPA_PLATFORM among them: whatever a test wants there, it
    // sets itself, so that a setting of the machine (a scale factor, a style, plugin debugging)
    // cannot change what the program shows or prints. Its session bus is kNoSessionBus.
    static Environment WithoutDisplay();

    Environment& Without(const std::string& name);
    Environment& With(const std::string& name, const std::string& value);

    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};

} // namespace lomvera::executable
