// Times keystrokes into the height field of the program and of the bare calculator, each run in
// a fresh process of its own, alternating program, bare, bare, program, ..., and prints the
// median of each side's per-run medians and their ratio.
//
//   lomvera_keystroke_harness [--driver inside|outside] [--runs N] [--warmups N]
//       [--keystrokes K] [--bursts B] [--timeout S] [--title TEXT] [--target RATIO]
//       PROGRAM BARE
//
// PROGRAM and BARE are keystroke binaries (keystroke_side.h).
//   inside:  each times K keystrokes that it sends itself with QTest, on the platform of
//            QT_QPA_PLATFORM; its median is the run's.
//   outside: each runs on the X server of $DISPLAY and takes real key events, sent through XTEST
//            in bursts of K keystrokes, each burst followed by a ping that the window answers once
//            it has handled the burst and checked every keystroke's results; a burst's time is
//            from its first key to the answer, over K, and the run's figure the median of B
//            bursts after one for warming up.
#include "bench/keystroke/xtest_typist.h"
#include "bench/support/child_process.h"
#include "bench/support/median.h"
#include "bench/x11/top_level_watch.h"
#include "bench/x11/x_display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace lomvera::bench {

namespace {

struct Options {
    bool outside = true;
    int runs = 5;
    int warmups = 1;
    long keystrokes = 100;
    int bursts = 5;
    double timeout = 30;
    std::string title = "keystroke";
    double target = 1.10;
    std::string commands[2];
};

const char* const kSides[2] = { "program", "bare" };

bool ParseOptions(int argc, char** argv, Options& options) {
    int command = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            if (command > 1)
                return false;
            options.commands[command++] = argument;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (argument == "--driver" && std::string(value) == "inside")
            options.outside = false;
        else if (argument == "--driver" && std::string(value) == "outside")
            options.outside = true;
        else if (argument == "--runs")
            options.runs = std::atoi(value);
        else if (argument == "--warmups")
            options.warmups = std::atoi(value);
        else if (argument == "--keystrokes")
            options.keystrokes = std::atol(value);
        else if (argument == "--bursts")
            options.bursts = std::atoi(value);
        else if (argument == "--timeout")
            options.timeout = std::atof(value);
        else if (argument == "--title")
            options.title = value;
        else if (argument == "--target")
            options.target = std::atof(value);
        else
            return false;
    }
    // Bursts of an even length end where they began, at "180".
    if (options.outside)
        options.keystrokes += options.keystrokes % 2;
    return command == 2 && options.runs > 0 && options.warmups >= 0 && options.keystrokes > 0
        && options.bursts > 0 && options.timeout > 0;
}

// The median of the keystroke times that the binary measured on itself.
std::optional<double> RunInside(
    const std::string& command, const Options& options, std::string& error) {
    ChildProcess child;
    if (!child.Start({ command, "--time", std::to_string(options.keystrokes) },
            { .captureOutput = true }, error))
        return std::nullopt;
    const auto status = child.WaitForExit(options.timeout);
    if (!status) {
        error = "did not end within " + std::to_string(options.timeout) + " s";
        return std::nullopt;
    }
    if (*status != 0) {
        error = DescribeStatus(*status);
        return std::nullopt;
    }
    const std::string marker = "keystroke median_us ";
    const auto at = child.Output().find(marker);
    if (at == std::string::npos) {
        error = "printed no median";
        return std::nullopt;
    }
    return std::atof(child.Output().c_str() + at + marker.size()) * 1e-6;
}

class OutsideRun {
public:
    OutsideRun(TopLevelWatch& watch, const Options& options)
        : m_watch(watch)
        , m_typist(watch)
        , m_options(options) { }

    std::optional<double> Run(const std::string& command, std::string& error) {
        if (!m_typist.Prepare(error))
            return std::nullopt;
        m_watch.DropQueuedEvents();
        if (!m_child.Start({ command, "--take" }, { .platform = "xcb" }, error))
            return std::nullopt;
        const auto deadline = After(Clock::now(), m_options.timeout);
        const auto window = m_watch.WaitForMappedWindow(deadline, m_child, error);
        if (!window || !WaitUntilReady(*window, deadline, error))
            return std::nullopt;

        std::vector<double> samples;
        for (int burst = -1; burst < m_options.bursts; ++burst) {
            const auto start = Clock::now();
            m_typist.Type(m_options.keystrokes);
            const auto answer = m_typist.Ping(*window, deadline, m_child, error);
            const auto end = Clock::now();
            if (!answer)
                return std::nullopt;
            if (*answer != PingAnswer::Right) {
                error = "the window found a keystroke's results wrong (its report is above)";
                return std::nullopt;
            }
            if (burst >= 0)
                samples.push_back(std::chrono::duration<double>(end - start).count()
                    / static_cast<double>(m_options.keystrokes));
            // The repaint that the burst scheduled happens before the next burst begins.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }

        m_typist.Close(*window);
        const auto status = m_child.WaitForExit(5);
        if (!status || *status != 0) {
            error
                = "did not close cleanly: " + (status ? DescribeStatus(*status) : "still running");
            return std::nullopt;
        }
        return Median(samples);
    }

private:
    // The window takes keys once it is active with the height field focused.
    bool WaitUntilReady(xcb_window_t window, Clock::time_point deadline, std::string& error) {
        for (;;) {
            m_typist.Focus(window);
            const auto answer = m_typist.Ping(window, deadline, m_child, error);
            if (!answer)
                return false;
            if (*answer == PingAnswer::Right)
                return true;
            if (*answer != PingAnswer::NotReady) {
                error = "answered the first ping with " + std::to_string(int(*answer))
                    + " (not a keystroke binary taking keystrokes?)";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    TopLevelWatch& m_watch;
    XTestTypist m_typist;
    const Options& m_options;
    ChildProcess m_child;
};

} // namespace

} // namespace lomvera::bench

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--driver inside|outside] [--runs N] [--warmups N] [--keystrokes K] "
            "[--bursts B] [--timeout S] [--title TEXT] [--target RATIO] PROGRAM BARE\n",
            argv[0]);
        return 2;
    }
    xcb_connection_t* connection = nullptr;
    std::optional<TopLevelWatch> watch;
    if (options.outside) {
        connection = ConnectToDisplay();
        if (!connection)
            return 1;
        watch.emplace(connection);
    }

    std::vector<double> medians[2];
    int status = 0;
    // The first pairs fill the page and font caches for both; their figures are dropped.
    for (int pair = -options.warmups; pair < options.runs && status == 0; ++pair) {
        const int first = (pair < 0 ? -pair : pair) % 2;
        for (int turn = 0; turn < 2; ++turn) {
            const int side = turn == 0 ? first : 1 - first;
            std::string error;
            std::optional<double> seconds;
            if (options.outside)
                seconds = OutsideRun(*watch, options).Run(options.commands[side], error);
            else
                seconds = RunInside(options.commands[side], options, error);
            if (!seconds) {
                std::fprintf(stderr, "%s (%s): %s\n", kSides[side], options.commands[side].c_str(),
                    error.c_str());
                status = 1;
                break;
            }
            if (pair < 0)
                continue;
            std::printf(
                "run %2d  %-8s %9.2f us per keystroke\n", pair + 1, kSides[side], *seconds * 1e6);
            std::fflush(stdout);
            medians[side].push_back(*seconds);
        }
    }
    if (connection)
        xcb_disconnect(connection);
    if (status != 0)
        return status;

    const double program = Median(medians[0]);
    const double bare = Median(medians[1]);
    std::printf("%s: program %.1f us, bare %.1f us, ratio %.2f (target <= %.2f)\n",
        options.title.c_str(), program * 1e6, bare * 1e6, program / bare, options.target);
    return 0;
}
