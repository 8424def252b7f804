#pragma once

#include "bench/x11/top_level_watch.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>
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

    // Where CountInstructions has valgrind write its profile.
    void ProfileInto(const std::string& directory) { m_scratchDirectory = directory; }
    // The instructions that command executes up to its first frame, counted by valgrind's
    // callgrind: the same start-up as Measure's, under valgrind, ended by SIGTERM at the first
    // frame. The count does not depend on the machine's load, as a time does.
    std::optional<double> CountInstructions(
        const std::string& command, double timeoutSeconds, std::string& error);

private:
    struct FirstFrame {
        Clock::duration after; // from just before the fork
        xcb_window_t window;
        xcb_rectangle_t damaged;
    };
    // What is done with the program at its first frame; false, with why in error, on failure.
    using FrameHandler
        = std::function<bool(ChildProcess& child, const FirstFrame& frame, std::string& error)>;

    // Starts command and calls atFirstFrame when its first frame reaches its window; kills it
    // afterwards. False, with why in error, when the program drew no frame in time or the handler
    // failed.
    bool RunToFirstFrame(const std::vector<std::string>& command, double timeoutSeconds,
        const FrameHandler& atFirstFrame, std::string& error);
    void CheckFrame(ChildProcess& child, xcb_window_t window, const xcb_rectangle_t& damaged);

    TopLevelWatch& m_watch;
    xcb_connection_t* m_connection;
    std::uint8_t m_damageNotify = 0;
    std::string m_checkDirectory;
    std::string m_scratchDirectory = "/tmp";
    int m_checks = 0;
};

// VmHWM of /proc/pid/status in KiB, or -1 when the process or the line is not there.
long PeakResidentKiB(int pid);
// The "summary:" total of a callgrind profile: its instructions, when it counted those alone.
std::optional<double> ReadProfileTotal(const std::string& path);

} // namespace lomvera::bench
