/*
 * Watches and questions an X server as a separate client over xcb. The constructor connects and
 * subscribes to the root window's child events; from then on mapped windows queue up as events,
 * which NextMappedTopLevel takes out one at a time. The window it returns is what the other
 * methods ask about, mostly through Atom, which turns a name into the server's number, and
 * Property, which fetches raw bytes. All of them share one connection, so waiting for a reply can
 * also bring in events that a later call finds queued.
 */
#include "tests/executable/window_queries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <vector>
#include <xcb/xcb.h>

namespace lomvera::executable {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// libxcb hands out replies and events that the caller frees.
struct FreeWithFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Owned = std::unique_ptr<T, FreeWithFree>;
template <typename T> Owned<T> Own(T* pointer) {
    return Owned<T>(pointer);
}

} // namespace

WindowQueries::WindowQueries(const std::string& display, const std::string& cookie) {
    int screenNumber = 0;
    // Without a cookie, xcb looks for credentials itself, through XAUTHORITY or the default file;
    // with one, exactly that cookie is presented.
    if (cookie.empty()) {
        m_connection = xcb_connect(display.c_str(), &screenNumber);
    } else {
        std::string name = "MIT-MAGIC-COOKIE-1";
        std::string data = cookie;
        xcb_auth_info_t authority { static_cast<int>(name.size()), name.data(),
            static_cast<int>(data.size()), data.data() };
        m_connection
            = xcb_connect_to_display_with_auth_info(display.c_str(), &authority, &screenNumber);
    }
    // xcb_connect returns a connection object even on failure, and that object too must be
    // released with xcb_disconnect.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the X display " + display);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The display's suffix picks the screen: ":3.1" sets screenNumber to 1, so the iterator steps
    // once and m_root is the second screen's root.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;
    const std::uint32_t events[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    // Checked, so that the server has it before anything is started.
    auto error = Own(xcb_request_check(m_connection,
        xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, events)));
    // A throwing constructor runs no destructor, so the connection is closed by hand here.
    if (error) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot watch the root window of " + display);
    }
}

WindowQueries::~WindowQueries() {
    xcb_disconnect(m_connection);
}

// Each event is consumed as it is read: a window is returned once per mapping, and events of other
// kinds are dropped. The queue is emptied before the deadline is checked, so even a zero timeout
// returns a window already reported.
std::optional<XWindow> WindowQueries::NextMappedTopLevel(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Events that came in with earlier replies are already queued; the socket may be quiet.
        while (auto event = Own(xcb_poll_for_event(m_connection))) {
            // The top bit marks events sent by another client with SendEvent; masking it leaves
            // the event's type.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            // Override-redirect windows, such as menus and tooltips, bypass the window manager and
            // don't count as top-level here.
            if (map->event == m_root && !map->override_redirect)
                return map->window;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (!IsConnected() || left <= milliseconds(0))
            return std::nullopt;
        pollfd readable { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        // The result isn't needed: after data, a timeout or a signal, the loop reads the queue
        // again and recomputes the time left.
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

std::optional<pid_t> WindowQueries::ProcessOf(XWindow window) {
    const auto value = Property(window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    // A CARDINAL of 32 bits arrives as four bytes; another size is no single process id.
    if (!value || value->size() != sizeof(std::uint32_t))
        return std::nullopt;
    std::uint32_t pid = 0;
    std::memcpy(&pid, value->data(), sizeof pid);
    return static_cast<pid_t>(pid);
}

std::optional<std::string> WindowQueries::TitleOf(XWindow window) {
    // The UTF-8 title comes first; the older WM_NAME may have one of several text types, so any is
    // accepted.
    if (auto title = Property(window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING")))
        return title;
    return Property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
}

std::optional<WindowSize> WindowQueries::SizeOf(XWindow window) {
    auto geometry = Own(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    return WindowSize { geometry->width, geometry->height };
}

bool WindowQueries::TakesDeleteWindow(XWindow window) {
    const auto value = Property(window, Atom("WM_PROTOCOLS"), XCB_ATOM_ATOM);
    if (!value)
        return false;
    // The value is a packed array of 32-bit atoms: 8 bytes make two protocols.
    std::vector<std::uint32_t> protocols(value->size() / sizeof(std::uint32_t));
    std::memcpy(protocols.data(), value->data(), protocols.size() * sizeof(std::uint32_t));
    return std::ranges::find(protocols, Atom("WM_DELETE_WINDOW")) != protocols.end();
}

void WindowQueries::SendDeleteWindow(XWindow window) {
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Tells the server that the data is 32-bit values, so it can swap bytes for a client of the
    // other byte order.
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window. The checked
    // form waits for the server's verdict, so a window already gone raises an error here.
    auto error = Own(xcb_request_check(m_connection,
        xcb_send_event_checked(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char*>(&message))));
    if (error)
        throw std::runtime_error("the server refused WM_DELETE_WINDOW for window "
            + std::to_string(window) + " (X error " + std::to_string(error->error_code) + ")");
}

bool WindowQueries::IsConnected() const {
    return xcb_connection_has_error(m_connection) == 0;
}

std::uint32_t WindowQueries::Atom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    // The 0 passed above has the server create an unknown name, so only a failed request ends
    // here.
    if (!reply)
        return XCB_ATOM_NONE;
    return reply->atom;
}

std::optional<std::string> WindowQueries::Property(
    XWindow window, std::uint32_t name, std::uint32_t type) {
    // The length is counted in 32-bit units; a title is far shorter than this.
    constexpr std::uint32_t kLongestValue = 1 << 16;
    auto reply = Own(xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 0, window, name, type, 0, kLongestValue), nullptr));
    // A missing property is answered with type NONE, and one of another type with its real type
    // but no data; both become nullopt. A property that exists but is empty gives an empty string.
    if (!reply || reply->type == XCB_ATOM_NONE
        || (type != XCB_GET_PROPERTY_TYPE_ANY && reply->type != type))
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    // The bytes carry no terminating zero, so the length must come from the reply.
    return std::string(bytes, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

} // namespace lomvera::executable
