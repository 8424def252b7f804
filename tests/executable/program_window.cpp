/*
 * Loops in slices of at most 100 ms, so that a program that ends or a server that goes away is
 * reported promptly, not at the deadline.
 */
#include "tests/executable/program_window.h"

#include <optional>

namespace lomvera::executable {

std::variant<XWindow, std::string> WaitForProgramWindow(
    ChildProcess& program, WindowQueries& windows, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (program.Poll())
            return "the program ended before showing a window: it " + program.Report();
        if (!windows.IsConnected())
            return std::string("the X server went away");
        const std::optional<XWindow> mapped
            = windows.NextMappedTopLevel(std::chrono::milliseconds(100));
        // A window whose process id can't be read gives nullopt, which equals no pid, so it is
        // passed over like another client's.
        if (mapped && windows.ProcessOf(*mapped) == program.Pid())
            return *mapped;
    }
    return "no window of the program was mapped within " + std::to_string(timeout.count())
        + " ms; it " + program.Report();
}

} // namespace lomvera::executable
