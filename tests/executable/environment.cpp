#include "tests/executable/environment.h"

#include <string_view>
#include <unistd.h>

namespace lomvera::executable {

Environment Environment::WithoutDisplay() {
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("QT_"))
            environment.m_entries.emplace_back(*entry);
    }
    environment.Without("DISPLAY").Without("WAYLAND_DISPLAY");
    // A session bus that cannot be there: with none announced, libdbus would autolaunch one
    // through dbus-launch, whose daemon outlives the program and every kill of its process group.
    environment.With("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
    return environment;
}

Environment& Environment::Without(const std::string& name) {
    const std::string prefix = name + "=";
    std::erase_if(m_entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
    return *this;
}

Environment& Environment::With(const std::string& name, const std::string& value) {
    Without(name);
    m_entries.push_back(name + "=" + value);
    return *this;
}

} // namespace lomvera::executable
