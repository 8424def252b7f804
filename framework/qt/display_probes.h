#pragma once

#include <optional>
#include <string>

namespace framework::qt {

// Nothing when an X client can work on the display, found by the connection Qt's own would be:
// the server's answer covers its access control (cookies) as well as whether it listens at all,
// and its roots whether the screen the name asks for exists. Otherwise why not, naming the
// display: "the display :42 refused the connection: <the server's reason>".
std::optional<std::string> X11DisplayRefusal(const std::string& display);

// Whether something accepts a connection at the Unix socket with this path.
bool UnixSocketListens(const std::string& path);

} // namespace framework::qt
