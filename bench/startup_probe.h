#pragma once

#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace lomvera::bench {

struct StartupSample {
    double seconds; // from just before the fork until the server reported the window mapped
    long peakResidentKiB; // VmHWM of the stopped process at that moment
};

// Watches the X server for top-level windows being mapped, so that a program's start-up can be
// timed from outside, the same way for any program.
class StartupProbe {
public:
    // Selects SubstructureNotify on the first screen's root window of connection.
    explicit StartupProbe(xcb_connection_t* connection);

    // Starts command with QT_QPA_PLATFORM=xcb, waits up to timeoutSeconds for a top-level window
    // of that process to be mapped, stops it there to read its peak resident memory, then kills
    // it. Nothing, and why in error, when the program failed to map a window in time.
    std::optional<StartupSample> Measure(
        const std::vector<std::string>& command, double timeoutSeconds, std::string& error);

private:
    bool IsWindowOfProcess(unsigned window, int pid);

    xcb_connection_t* m_connection;
    unsigned m_root = 0;
    unsigned m_pidAtom = 0;
};

// VmHWM of /proc/pid/status in KiB, or -1 when the process or the line is not there.
long PeakResidentKiB(int pid);

} // namespace lomvera::bench
