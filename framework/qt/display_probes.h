#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace framework::qt {

// An X connection, closed when this goes.
class X11Connection {
public:
    X11Connection() = default;
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    void Reset(xcb_connection_t* connection = nullptr);

private:
    xcb_connection_t* m_connection = nullptr;
};

// Nothing when an X client can work on the display, found by the connection Qt's own would be:
// the server's answer covers its access control (cookies) as well as whether it listens at all,
// and its roots whether the screen the name asks for exists. Otherwise why not, naming the
// display: "the display :42 refused the connection: <the server's reason>". A connection that
// works is handed to keptOpen when given, and closed otherwise.
std::optional<std::string> X11DisplayRefusal(
    const std::string& display, X11Connection* keptOpen = nullptr);

// Whether something accepts a connection at the Unix socket with this path.
bool UnixSocketListens(const std::string& path);

} // namespace framework::qt
