#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace framework::qt {

// What decides which platform Qt opens, as the process's environment holds it; empty when unset.
struct PlatformEnvironment {
    std::string platformChoice {}; // QT_QPA_PLATFORM: "name", "name:options", "a;b;..."
    std::string display {}; // DISPLAY
    std::string waylandDisplay {}; // WAYLAND_DISPLAY
    std::string waylandSocket {}; // WAYLAND_SOCKET: a connection the parent has already made
    std::string sessionType {}; // XDG_SESSION_TYPE
    std::string runtimeDirectory {}; // XDG_RUNTIME_DIR
};

// What Qt has and what can be reached, asked of the machine by the caller.
struct PlatformProbes {
    // Whether Qt has a platform plugin with this key (lower case).
    std::function<bool(const std::string& key)> hasPlugin {};
    // Nothing when an X client could work on the display; otherwise why it cannot, as a phrase
    // that names the display ("the display :42 does not answer").
    std::function<std::optional<std::string>(const std::string& display)> x11Refusal {};
    // Whether something listens at the Unix socket with this path.
    std::function<bool(const std::string& path)> socketListens {};
};

// What would make a refused platform work differs by kind.
enum class RefusalKind {
    NoPlugin, // Qt has no plugin of that name
    NoX11Display, // the X11 plugin is there, its display is not
    NoWaylandCompositor, // a Wayland plugin is there, its compositor is not
};

struct PlatformRefusal {
    std::string platform;
    RefusalKind kind;
    std::string cause;
};

// The platform Qt will take, or when it would take none, why each name it would try fails.
struct PlatformChoice {
    std::optional<std::string> platform;
    // Every name tried before the one taken, or all of them.
    std::vector<PlatformRefusal> refusals;
};

// The names Qt tries, in its order: those QT_QPA_PLATFORM lists, or else the ones the session
// announces (Wayland, then X11) and X11 last of all. Options are left off; each name comes once.
std::vector<std::string> PlatformsToTry(const PlatformEnvironment& environment);

// Mirrors Qt's choice: the first name whose plugin exists and whose display can be reached.
PlatformChoice ChoosePlatform(const PlatformEnvironment& environment, const PlatformProbes& probes);

// One line for the user: every cause, then the way out. programName is how the program was
// started, for the command suggested.
std::string DescribeRefusals(const std::vector<PlatformRefusal>& refusals,
    const std::set<std::string>& pluginKeys, const std::string& programName);

} // namespace framework::qt
