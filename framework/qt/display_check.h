#pragma once

#include <string>

namespace framework::qt {

// Raises RuntimeException, naming the cause and the way out, when Qt could open none of the
// platforms it would try: Qt itself answers that by aborting the process. The names are tried
// in Qt's order (QT_QPA_PLATFORM's list, or the session's Wayland and X11), each needing its
// plugin and, for X11 and Wayland, a display that takes the connection; the first that would
// open is left to Qt. programName is how the program was started, for the suggested command.
void RequireReachableDisplay(const std::string& programName);

} // namespace framework::qt
