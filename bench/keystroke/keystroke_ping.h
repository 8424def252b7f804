#pragma once

#include <cstdint>

namespace lomvera::bench {

// The round trip that tells the keystroke harness a burst has been handled: a _NET_WM_PING
// ClientMessage (WM_PROTOCOLS, data32[0] _NET_WM_PING, [1] a timestamp, [2] the window), sent to
// the window after the keys, and sent back to the root window, as a window manager's ping is.
// The two words a window manager leaves unused carry the count and the answer.
inline constexpr int kPingKeystrokesWord = 3; // keystrokes sent before this ping
inline constexpr int kPingAnswerWord = 4; // set by the window when it answers

enum class PingAnswer : std::uint32_t {
    // The field does not have the focus (yet): keys sent now could go elsewhere.
    NotReady = 1,
    // Every keystroke so far arrived and left the field and both results right.
    Right = 2,
    // Some keystroke was lost, or left a wrong text; the window says which on its standard error.
    Wrong = 3,
};

} // namespace lomvera::bench
