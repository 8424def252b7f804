#include "framework/qt/display_check.h"

#include "framework/runtime/exceptions.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>

#if LOMVERA_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace framework::qt {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Whether every platform that QT_QPA_PLATFORM names is X11's ("xcb", maybe with options).
bool NamesOnlyX11(const QByteArray& platforms) {
    for (const QByteArray& platform : platforms.split(';')) {
        if (platform.split(':').first().trimmed() != "xcb")
            return false;
    }
    return true;
}

[[noreturn]] void RaiseNoDisplay(const std::string& cause, const std::string& programName) {
    Raise<RuntimeException>("cannot open the window: " + cause
        + "; without a screen, run it in a virtual display: xvfb-run -a " + programName);
}

} // namespace

void RequireReachableDisplay(const std::string& programName) {
#if LOMVERA_HAS_XCB
    // Another platform chosen on purpose (offscreen, wayland, vnc, ...) is Qt's to open.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty() && !NamesOnlyX11(platforms))
        return;
    // Without a choice, Qt may take Wayland when a compositor is announced.
    if (platforms.isEmpty() && IsSet("WAYLAND_DISPLAY"))
        return;
    if (!IsSet("DISPLAY"))
        RaiseNoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)", programName);
    // The same connection Qt is about to make; a server that is gone or refuses us fails here.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached)
        RaiseNoDisplay(
            std::string("the display ") + std::getenv("DISPLAY") + " does not answer", programName);
#else
    (void)programName;
#endif
}

} // namespace framework::qt
