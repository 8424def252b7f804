#pragma once

#include "bench/x11/top_level_watch.h"

#include <optional>
#include <string>
#include <xcb/damage.h>

namespace lomvera::bench {

struct StartupSample {
    double seconds; // from just before the fork until the program's first frame reached its window
    long peakResidentKiB; // VmHWM of the process, stopped at that moment
};

// Times a program's start-up from outside, the same way for any program: from the fork until the
// X server reports, through the DAMAGE extension, the first drawing into the top-level window the
// program maps. Qt creates its windows with no background, so the server paints nothing into them
// itself: the first damage is the program's own first frame.
class StartupProbe {
public:
    explicit StartupProbe(TopLevelWatch& watch);

    // False, with why in error, when the server has no DAMAGE extension.
    bool Prepare(std::string& error);
    // When directory is not empty, every measurement also compares what the window holds at its
    // first frame with what it holds a second later, says so on standard output, and writes both
    // as PPM pictures into directory.
    void CheckFramesInto(const std::string& directory) { m_checkDirectory = directory; }

    // Starts command with QT_QPA_PLATFORM=xcb, waits up to timeoutSeconds for its first frame,
    // stops it there to read its peak resident memory, then kills it. Nothing, and why in error,
    // when the program drew no frame in time.
    std::optional<StartupSample> Measure(
        const std::string& command, double timeoutSeconds, std::string& error);

private:
    void CheckFrame(ChildProcess& child, xcb_window_t window, const xcb_rectangle_t& damaged);

    TopLevelWatch& m_watch;
    xcb_connection_t* m_connection;
    std::uint8_t m_damageNotify = 0;
    std::string m_checkDirectory;
    int m_checks = 0;
};

// VmHWM of /proc/pid/status in KiB, or -1 when the process or the line is not there.
long PeakResidentKiB(int pid);

} // namespace lomvera::bench
