#pragma once

#include <memory>
#include <string>

namespace framework::qt {

// What the check opened on the display, kept open while it is held.
using DisplayHold = std::shared_ptr<void>;

// Raises RuntimeException, naming the cause and the way out, when Qt could open none of the
// platforms it would try: Qt itself answers that by aborting the process. The names are tried
// in Qt's order (QT_QPA_PLATFORM's list, or the session's Wayland and X11), each needing its
// plugin and, for X11 and Wayland, a display that takes the connection; the first that would
// open is left to Qt. programName is how the program was started, for the suggested command.
//
// Otherwise returns the X connection the check made, for the caller to hold until Qt has made
// its own. An X server resets itself when its last client leaves, and a connection made meanwhile
// waits for the reset: on an Xvfb of the program's own (xvfb-run) that would be some 50 ms of
// start-up.
[[nodiscard]] DisplayHold HoldReachableDisplay(const std::string& programName);

} // namespace framework::qt
