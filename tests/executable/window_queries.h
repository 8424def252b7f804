#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

struct xcb_connection_t;

namespace lomvera::executable {

using XWindow = std::uint32_t;

struct WindowSize {
    int width;
    int height;
};

// A client of an X server that watches top-level windows being mapped and reads them back as a
// window manager sees them. Throws std::runtime_error when it cannot connect.
class WindowQueries {
public:
    // Asks for the root window's SubstructureNotify at once, so that no window mapped after the
    // constructor returns goes unseen. A server that takes only clients with its cookie is
    // given cookie (an MIT-MAGIC-COOKIE-1's bytes); with none, libxcb looks in XAUTHORITY.
    explicit WindowQueries(const std::string& display, const std::string& cookie = "");
    ~WindowQueries();

    WindowQueries(const WindowQueries&) = delete;
    WindowQueries& operator=(const WindowQueries&) = delete;

    // The next top-level window mapped, waiting up to timeout; pop-up menus and tooltips, which
    // bypass the window manager, are passed over.
    std::optional<XWindow> NextMappedTopLevel(std::chrono::milliseconds timeout);

    // _NET_WM_PID, which Qt sets on every top-level window; nothing when it is missing.
    std::optional<pid_t> ProcessOf(XWindow window);
    // _NET_WM_NAME in UTF-8, or WM_NAME for a client that sets only the old property.
    std::optional<std::string> TitleOf(XWindow window);
    std::optional<WindowSize> SizeOf(XWindow window);
    // Whether WM_PROTOCOLS lists WM_DELETE_WINDOW: a window manager sends it only then.
    bool TakesDeleteWindow(XWindow window);
    // Asks the window to close, as a window manager does when its close button is clicked.
    void SendDeleteWindow(XWindow window);

    // Whether the server is still there; a query's nothing may just mean it went.
    bool IsConnected() const;

private:
    std::uint32_t Atom(const char* name);
    std::optional<std::string> Property(XWindow window, std::uint32_t name, std::uint32_t type);

    xcb_connection_t* m_connection = nullptr;
    XWindow m_root = 0;
};

} // namespace lomvera::executable
