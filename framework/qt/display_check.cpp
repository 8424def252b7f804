/*
 * Finds out before Qt starts whether it could open a platform. With XCB support, the environment
 * and three probes of the machine go to ChoosePlatform; a choice without a platform becomes one
 * exception that gives all the causes, and otherwise the X connection made on the way is returned.
 * Without that support there is nothing to check.
 */
#include "framework/qt/display_check.h"

#include "framework/runtime/exceptions.h"

#if LOMVERA_HAS_XCB
#include "framework/qt/display_probes.h"
#include "framework/qt/platform_choice.h"
#include "framework/qt/platform_plugins.h"

#include <cstdlib>
#endif

namespace framework::qt {

#if LOMVERA_HAS_XCB

namespace {

// Unset and empty come out the same, and a null pointer never reaches std::string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

PlatformEnvironment ProcessEnvironment() {
    return {
        .platformChoice = Variable("QT_QPA_PLATFORM"),
        .display = Variable("DISPLAY"),
        .waylandDisplay = Variable("WAYLAND_DISPLAY"),
        .waylandSocket = Variable("WAYLAND_SOCKET"),
        .sessionType = Variable("XDG_SESSION_TYPE"),
        .runtimeDirectory = Variable("XDG_RUNTIME_DIR"),
    };
}

} // namespace

DisplayHold HoldReachableDisplay(const std::string& programName) {
    // Stays empty when a platform other than X11 is chosen before X11 is probed; the hold returned
    // is then not null but has no connection in it.
    auto connection = std::make_shared<X11Connection>();
    const PlatformProbes probes {
        .hasPlugin = HasPlatformPlugin,
        .x11Refusal
        = [&](const std::string& display) { return X11DisplayRefusal(display, connection.get()); },
        .socketListens = UnixSocketListens,
    };
    const PlatformChoice choice = ChoosePlatform(ProcessEnvironment(), probes);
    if (!choice.platform)
        Raise<RuntimeException>(
            DescribeRefusals(choice.refusals, PlatformPluginKeys(), programName));
    return connection;
}

#else

// Elsewhere Qt's platform (Cocoa, Windows) needs no display to be named.
DisplayHold HoldReachableDisplay(const std::string&) {
    return nullptr;
}

#endif

} // namespace framework::qt
