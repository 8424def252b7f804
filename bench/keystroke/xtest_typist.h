#pragma once

#include "bench/keystroke/keystroke_ping.h"
#include "bench/x11/top_level_watch.h"

#include <optional>
#include <string>

namespace lomvera::bench {

// Types into whichever window has the X input focus through the XTEST extension, so that the
// program gets the key events a keyboard would give it, and pings the window to learn when it has
// handled them. The keys alternate between Backspace and '0', as KeystrokeTarget expects; each
// window typed into has its own typist, which counts the keystrokes sent to it.
class XTestTypist {
public:
    explicit XTestTypist(TopLevelWatch& watch);

    // False, with why in error, when the server has no XTEST or no keys for Backspace and '0'.
    bool Prepare(std::string& error);
    // Gives window the input focus, as a window manager does for a window it activates.
    void Focus(xcb_window_t window);
    // Moves window's top-left corner to x, y, as a window manager places a window.
    void Move(xcb_window_t window, int x, int y);
    // Queues keystrokes key presses and releases; Ping sends them.
    void Type(long keystrokes);
    long Sent() const { return m_sent; }
    // Pings window with the count of keystrokes sent so far and waits until deadline for its
    // answer. Nothing, and why in error, when none came.
    std::optional<PingAnswer> Ping(
        xcb_window_t window, Clock::time_point deadline, ChildProcess& child, std::string& error);
    // Asks window to close, as the title bar's close button does.
    void Close(xcb_window_t window);

private:
    void SendProtocolMessage(xcb_window_t window, xcb_atom_t protocol, std::uint32_t serial);

    TopLevelWatch& m_watch;
    xcb_connection_t* m_connection;
    xcb_keycode_t m_backspace = 0;
    xcb_keycode_t m_zero = 0;
    xcb_atom_t m_protocolsAtom = XCB_ATOM_NONE;
    xcb_atom_t m_pingAtom = XCB_ATOM_NONE;
    xcb_atom_t m_deleteAtom = XCB_ATOM_NONE;
    long m_sent = 0;
    std::uint32_t m_serial = 0;
};

} // namespace lomvera::bench
