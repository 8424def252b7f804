#pragma once

#include "bench/support/child_process.h"
#include "bench/x11/xcb_reply.h"

#include <chrono>
#include <optional>
#include <string>
#include <xcb/xcb.h>

namespace lomvera::bench {

using Clock = std::chrono::steady_clock;

inline Clock::time_point After(Clock::time_point start, double seconds) {
    return start
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Watches the first screen of an X server for top-level windows, so that a harness finds the
// window of a program it started from outside, the same way for any program. There is no window
// manager: top-level windows are the root window's children.
class TopLevelWatch {
public:
    // Selects SubstructureNotify (creations and maps) and StructureNotify (the answers to pings)
    // on the root window.
    explicit TopLevelWatch(xcb_connection_t* connection);

    xcb_connection_t* Connection() const { return m_connection; }
    xcb_window_t Root() const { return m_root; }

    // What earlier programs left in the queue belongs to them.
    void DropQueuedEvents();
    // The next event, waiting until deadline. Nothing, and why in error, at the deadline, when
    // child has ended or when the connection is lost.
    XcbReply<xcb_generic_event_t> NextEvent(
        Clock::time_point deadline, ChildProcess& child, std::string& error);
    // The window, when event tells that a top-level window of pid was mapped.
    std::optional<xcb_window_t> MappedWindowOf(const xcb_generic_event_t& event, pid_t pid);
    // Waits until deadline for child to map a top-level window.
    std::optional<xcb_window_t> WaitForMappedWindow(
        Clock::time_point deadline, ChildProcess& child, std::string& error);

private:
    bool IsWindowOfProcess(xcb_window_t window, pid_t pid);

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

} // namespace lomvera::bench
