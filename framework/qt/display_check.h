#pragma once

#include <string>

namespace framework::qt {

// Raises RuntimeException, naming the cause and the way out, when the windowing system that Qt
// would open the window on cannot be reached: Qt itself answers that by aborting the process.
// programName is how the program was started, for the suggested command.
void RequireReachableDisplay(const std::string& programName);

} // namespace framework::qt
