/*
 * Finds the top-level window that a child process maps, by following events on the root window.
 * NextEvent is the single waiting point: it hands out one event or gives up with a reason, and
 * WaitForMappedWindow passes its events through MappedWindowOf until one fits. Events that do not
 * fit are discarded on the way.
 */
#include "bench/x11/top_level_watch.h"

#include <algorithm>
#include <poll.h>

namespace lomvera::bench {

TopLevelWatch::TopLevelWatch(xcb_connection_t* connection)
    : m_connection(connection) {
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask[]
        = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY };
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, mask);
    m_pidAtom = InternAtom(connection, "_NET_WM_PID");
}

void TopLevelWatch::DropQueuedEvents() {
    while (auto* stale = xcb_poll_for_event(m_connection))
        std::free(stale);
}

XcbReply<xcb_generic_event_t> TopLevelWatch::NextEvent(
    Clock::time_point deadline, ChildProcess& child, std::string& error) {
    const int fd = xcb_get_file_descriptor(m_connection);
    for (;;) {
        // Queued events come before the checks below, so those that arrived before the child ended
        // are still delivered.
        if (auto* event = xcb_poll_for_event(m_connection))
            return Own(event);
        if (xcb_connection_has_error(m_connection)) {
            error = "lost the connection to the X server";
            // The empty pointer ends the loop in WaitForMappedWindow, with error already set.
            return Own<xcb_generic_event_t>(nullptr);
        }
        if (auto status = child.ExitStatus()) {
            error = "ended early, " + DescribeStatus(*status);
            return Own<xcb_generic_event_t>(nullptr);
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            error = "timed out";
            return Own<xcb_generic_event_t>(nullptr);
        }
        // Short waits: the child's end shows in no event.
        pollfd watched { fd, POLLIN, 0 };
        poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), 20)));
    }
}

std::optional<xcb_window_t> TopLevelWatch::MappedWindowOf(
    const xcb_generic_event_t& event, pid_t pid) {
    if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
        return std::nullopt;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    // The ownership test comes last because it costs a round trip to the server.
    if (map.event != m_root || map.override_redirect || !IsWindowOfProcess(map.window, pid))
        return std::nullopt;
    return map.window;
}

std::optional<xcb_window_t> TopLevelWatch::WaitForMappedWindow(
    Clock::time_point deadline, ChildProcess& child, std::string& error) {
    while (auto event = NextEvent(deadline, child, error)) {
        if (auto window = MappedWindowOf(*event, child.Pid()))
            return window;
    }
    // NextEvent has left the cause in error, so the result reads, for example, "mapped no window:
    // timed out".
    error = "mapped no window: " + error;
    return std::nullopt;
}

bool TopLevelWatch::IsWindowOfProcess(xcb_window_t window, pid_t pid) {
    auto cookie = xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    auto reply = Own(xcb_get_property_reply(m_connection, cookie, nullptr));
    // A window without the property gives an empty value, which counts as not belonging to the
    // process.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()))
        == static_cast<uint32_t>(pid);
}

} // namespace lomvera::bench
