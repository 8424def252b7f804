#pragma once

#include "tests/executable/child_process.h"
#include "tests/executable/window_queries.h"

#include <chrono>
#include <string>
#include <variant>

namespace lomvera::executable {

// The program's top-level window, once the server reports it mapped, or why there is none: the
// program ended first, the server went away, or timeout passed. Other clients' windows are
// passed over.
std::variant<XWindow, std::string> WaitForProgramWindow(
    ChildProcess& program, WindowQueries& windows, std::chrono::milliseconds timeout);

} // namespace lomvera::executable
