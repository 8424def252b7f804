#include "framework/qt/display_check.h"

#include "framework/runtime/exceptions.h"

#if LOMVERA_HAS_XCB
#include <QByteArray>
#include <QList>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace framework::qt {

#if LOMVERA_HAS_XCB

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

// Whether a local server's socket takes a connection: in the abstract namespace first, then in
// the file system, as libxcb tries them. Much cheaper than the X connection Qt makes next.
bool LocalServerListens(std::string_view number) {
    const std::string path = "/tmp/.X11-unix/X" + std::string(number);
    for (const std::size_t offset : { 1, 0 }) { // 1: the abstract name, after a leading NUL
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (path.size() + offset >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const auto length
            = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        const bool connected
            = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
        close(fd);
        if (connected)
            return true;
    }
    return false;
}

// Whether the X server that display names takes a connection. A local display (":0", ":0.1",
// "unix:0") is tried at its socket; any other through a whole X connection.
bool ServerAnswers(const std::string& display) {
    const std::string_view name = display;
    const std::size_t colon = name.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string_view host = name.substr(0, colon);
        const std::string_view number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
        unsigned value = 0;
        const auto [end, error]
            = std::from_chars(number.data(), number.data() + number.size(), value);
        const bool isNumber
            = !number.empty() && error == std::errc() && end == number.data() + number.size();
        if ((host.empty() || host == "unix") && isNumber)
            return LocalServerListens(number);
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

[[noreturn]] void RaiseNoDisplay(const std::string& cause, const std::string& programName) {
    Raise<RuntimeException>("cannot open the window: " + cause
        + "; without a screen, run it in a virtual display: xvfb-run -a " + programName);
}

} // namespace

void RequireReachableDisplay(const std::string& programName) {
    // Another platform chosen on purpose (offscreen, wayland, vnc, ...) is Qt's to open.
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty() && !NamesOnlyX11(platforms))
        return;
    // Without a choice, Qt may take Wayland when a compositor is announced.
    if (platforms.isEmpty() && IsSet("WAYLAND_DISPLAY"))
        return;
    if (!IsSet("DISPLAY"))
        RaiseNoDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)", programName);
    const std::string display = std::getenv("DISPLAY");
    if (!ServerAnswers(display))
        RaiseNoDisplay("the display " + display + " does not answer", programName);
}

#else

// Elsewhere Qt's platform (Cocoa) needs no display to be named.
void RequireReachableDisplay(const std::string&) { }

#endif

} // namespace framework::qt
