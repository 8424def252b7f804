/*
 * Tries displays by really connecting to them. X11DisplayRefusal opens an X connection, combines
 * libxcb's error code with what was written to standard error meanwhile, and turns them into a
 * phrase for the user, or hands the working connection to an X11Connection that owns it.
 * UnixSocketListens makes the simpler test for Wayland: it connects and closes again.
 */
#include "framework/qt/display_probes.h"

#include "framework/qt/standard_error_capture.h"

#include <cctype>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace framework::qt {

namespace {

// ":42" for ":42.5": the server, without the screen the name asks for.
std::string ServerOf(const std::string& display) {
    // The dot is searched for only after the last colon, so dots in a host name stay:
    // "my.host:1.0" gives "my.host:1".
    const std::size_t colon = display.rfind(':');
    const std::size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
    return colon == std::string::npos ? display : display.substr(0, dot);
}

// A server's reason comes as text of its own choosing, with line breaks of its own.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        // The casts matter: these functions are undefined for negative char values.
        const bool blank = std::isspace(static_cast<unsigned char>(c))
            || std::iscntrl(static_cast<unsigned char>(c));
        // A run of blanks becomes one space and leading ones are dropped, so "No\n\n entry\n"
        // becomes "No entry". At most one space can be left at the end, removed below.
        if (!blank)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

X11Connection::~X11Connection() {
    Reset();
}

void X11Connection::Reset(xcb_connection_t* connection) {
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = connection;
}

std::optional<std::string> X11DisplayRefusal(const std::string& display, X11Connection* keptOpen) {
    int screen = 0;
    int error = 0;
    int screens = 0;
    std::string serverReason;
    {
        // libxcb writes the reason a server refuses the setup with to descriptor 2 itself.
        StandardErrorCapture capture;
        xcb_connection_t* connection = xcb_connect(display.c_str(), &screen);
        // xcb_connect returns a connection object even on failure, so the error has to be asked
        // for, and the failed object still has to go through xcb_disconnect.
        error = xcb_connection_has_error(connection);
        if (!error)
            screens = xcb_setup_roots_length(xcb_get_setup(connection));
        // Screens count from 0: for ":0.1" on a server with one screen, 1 < 1 fails, and the
        // connection is closed although the server accepted it.
        if (!error && screen < screens && keptOpen)
            keptOpen->Reset(connection);
        else
            xcb_disconnect(connection);
        serverReason = OneLine(capture.Take());
    }
    const std::string server = "the display " + ServerOf(display);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN || (!error && screen >= screens))
        return server + " has no screen " + std::to_string(screen);
    if (!error)
        return std::nullopt;
    // The same code stands for a refusal and for no answer at all; only the captured text tells
    // them apart.
    if (error == XCB_CONN_ERROR && !serverReason.empty())
        return server + " refused the connection: " + serverReason;
    if (error == XCB_CONN_ERROR)
        return server + " does not answer";
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        return "the display name \"" + display + "\" cannot be read";
    return server + " could not be used (libxcb error " + std::to_string(error) + ")";
}

bool UnixSocketListens(const std::string& path) {
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path is turned away too, which leaves at least one zero byte from the
    // initialisation to end it.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A socket file whose listener has gone still exists, but connecting to it fails.
    const bool connected
        = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

} // namespace framework::qt
