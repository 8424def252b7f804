#pragma once

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <xcb/xcb.h>

namespace lomvera::bench {

// A connection to the X display that DISPLAY names, which the programs the caller starts do not
// inherit; nothing, and why on standard error, when the display cannot be reached.
inline xcb_connection_t* ConnectToDisplay() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "cannot connect to the X display \"%s\"\n", display ? display : "");
        xcb_disconnect(connection);
        return nullptr;
    }
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    return connection;
}

} // namespace lomvera::bench
