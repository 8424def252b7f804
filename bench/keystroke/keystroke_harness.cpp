// Times keystrokes into the height field of the program and of the bare calculator, and prints
// their ratio. Each round starts a fresh process of each, keeps both open and takes turns between
// them (program, bare, bare, program, ...), one chunk of keystrokes each, so that both meet the
// machine in the same state; the round's ratio is that of the two medians over its chunks. The
// closing line gives the median of the rounds' ratios, their lowest and highest, and each side's
// median over the rounds.
//
//   lomvera_keystroke_harness [--driver inside|outside] [--rounds N] [--warmups N]
//       [--keystrokes K] [--bursts B] [--timeout S] [--title TEXT] [--target RATIO]
//       PROGRAM BARE
//
// PROGRAM and BARE are keystroke binaries (keystroke_side.h). A round has B chunks of each side
// after one for warming up, and the first N warm-up rounds are dropped as a whole.
//   inside:  each binary times the K keystrokes of a chunk that it sends itself with QTest, on the
//            platform of QT_QPA_PLATFORM, and answers with their median.
//   outside: both run on the X server of $DISPLAY, side by side, and take real key events sent
//            through XTEST to whichever has the input focus, in bursts of K keystrokes; each
//            burst ends with a ping that the window answers once it has handled the burst and
//            checked every keystroke's results. A chunk's time is from its first key to the
//            answer, over K.
#include "bench/keystroke/xtest_typist.h"
#include "bench/support/child_process.h"
#include "bench/support/median.h"
#include "bench/x11/top_level_watch.h"
#include "bench/x11/x_display.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace lomvera::bench {

namespace {

struct Options {
    bool outside = true;
    int rounds = 15;
    int warmups = 1;
    long keystrokes = 100;
    int bursts = 10;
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
        else if (argument == "--rounds")
            options.rounds = std::atoi(value);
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
    return command == 2 && options.rounds > 0 && options.warmups >= 0 && options.keystrokes > 0
        && options.bursts > 0 && options.timeout > 0;
}

// One side of a round: a keystroke binary started for the round and ended with it.
class Side {
public:
    virtual ~Side() = default;
    // Starts it and waits until it takes keystrokes.
    virtual bool Start(const std::string& command, std::string& error) = 0;
    // One chunk of keystrokes: the seconds a keystroke took.
    virtual std::optional<double> Chunk(std::string& error) = 0;
    // Lets it end as it ends when used, and checks that it ended cleanly.
    virtual bool Finish(std::string& error) = 0;
};

// A binary that times the keystrokes it sends itself, one chunk on each request.
class InsideSide : public Side {
public:
    explicit InsideSide(const Options& options)
        : m_options(options) { }

    bool Start(const std::string& command, std::string& error) override {
        if (!m_child.Start(
                { command, "--serve" }, { .captureOutput = true, .feedInput = true }, error))
            return false;
        const auto line = m_child.ReadLine(m_options.timeout);
        if (line == "ready")
            return true;
        error = Ended("did not get ready");
        return false;
    }

    std::optional<double> Chunk(std::string& error) override {
        const std::string marker = "chunk median_us ";
        if (!m_child.Send(std::to_string(m_options.keystrokes) + "\n")) {
            error = Ended("took no request");
            return std::nullopt;
        }
        const auto line = m_child.ReadLine(m_options.timeout);
        if (!line || line->rfind(marker, 0) != 0) {
            error = Ended("answered no median");
            return std::nullopt;
        }
        return std::atof(line->c_str() + marker.size()) * 1e-6;
    }

    bool Finish(std::string& error) override {
        m_child.EndInput();
        const auto status = m_child.WaitForExit(m_options.timeout);
        if (status && *status == 0)
            return true;
        error = "did not end cleanly: " + (status ? DescribeStatus(*status) : "still running");
        return false;
    }

private:
    std::string Ended(const std::string& what) {
        const auto status = m_child.WaitForExit(0.5);
        return what + (status ? ", " + DescribeStatus(*status) : "");
    }

    const Options& m_options;
    ChildProcess m_child;
};

// A binary on the X server, typed into through XTEST whenever its turn comes.
class OutsideSide : public Side {
public:
    OutsideSide(TopLevelWatch& watch, const Options& options, int place)
        : m_watch(watch)
        , m_typist(watch)
        , m_options(options)
        , m_place(place) { }

    bool Start(const std::string& command, std::string& error) override {
        if (!m_typist.Prepare(error))
            return false;
        m_watch.DropQueuedEvents();
        if (!m_child.Start({ command, "--take" }, { .platform = "xcb" }, error))
            return false;
        const auto window
            = m_watch.WaitForMappedWindow(After(Clock::now(), m_options.timeout), m_child, error);
        if (!window)
            return false;
        m_window = *window;
        // Side by side, so that neither window hides the other and both repaint as when alone.
        m_typist.Move(m_window, 40 + 600 * m_place, 200);
        return TakeFocus(error);
    }

    std::optional<double> Chunk(std::string& error) override {
        if (!TakeFocus(error))
            return std::nullopt;
        // What taking the focus scheduled (the window's repaint as active) happens before.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto start = Clock::now();
        m_typist.Type(m_options.keystrokes);
        const auto answer
            = m_typist.Ping(m_window, After(start, m_options.timeout), m_child, error);
        const auto end = Clock::now();
        if (!answer)
            return std::nullopt;
        if (*answer != PingAnswer::Right) {
            error = "the window found a keystroke's results wrong (its report is above)";
            return std::nullopt;
        }
        return std::chrono::duration<double>(end - start).count()
            / static_cast<double>(m_options.keystrokes);
    }

    bool Finish(std::string& error) override {
        m_typist.Close(m_window);
        const auto status = m_child.WaitForExit(5);
        if (status && *status == 0)
            return true;
        error = "did not close cleanly: " + (status ? DescribeStatus(*status) : "still running");
        return false;
    }

private:
    // The window takes keys once it is active with the height field focused.
    bool TakeFocus(std::string& error) {
        const auto deadline = After(Clock::now(), m_options.timeout);
        for (;;) {
            m_typist.Focus(m_window);
            const auto answer = m_typist.Ping(m_window, deadline, m_child, error);
            if (!answer)
                return false;
            if (*answer == PingAnswer::Right)
                return true;
            if (*answer != PingAnswer::NotReady) {
                error = "answered a ping with " + std::to_string(int(*answer))
                    + " (not a keystroke binary taking keystrokes?)";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    TopLevelWatch& m_watch;
    XTestTypist m_typist;
    const Options& m_options;
    const int m_place;
    ChildProcess m_child;
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

struct RoundResult {
    double seconds[2]; // each side's median keystroke
};

// One round: both sides started, their chunks taken in turns, both ended. Nothing, with which
// side failed and why on standard error, when one did not measure cleanly.
std::optional<RoundResult> RunRound(
    const Options& options, TopLevelWatch* watch, int round, bool dropped) {
    std::unique_ptr<Side> sides[2];
    for (int side = 0; side < 2; ++side) {
        if (options.outside)
            sides[side] = std::make_unique<OutsideSide>(*watch, options, side);
        else
            sides[side] = std::make_unique<InsideSide>(options);
    }
    std::vector<double> samples[2];
    auto failed = [&](int side, const std::string& error) {
        std::fprintf(
            stderr, "%s (%s): %s\n", kSides[side], options.commands[side].c_str(), error.c_str());
        return std::nullopt;
    };
    std::string error;
    // Which starts first alternates too: the second starts beside one already open.
    for (int turn = 0; turn < 2; ++turn) {
        const int side = (turn + round) % 2;
        if (!sides[side]->Start(options.commands[side], error))
            return failed(side, error);
    }
    for (int chunk = -1; chunk < options.bursts; ++chunk) {
        for (int turn = 0; turn < 2; ++turn) {
            const int side = (turn + chunk + 1) % 2 == 0 ? 0 : 1;
            const auto seconds = sides[side]->Chunk(error);
            if (!seconds)
                return failed(side, error);
            if (chunk >= 0)
                samples[side].push_back(*seconds);
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]->Finish(error))
            return failed(side, error);
    }
    if (dropped)
        return RoundResult {};
    return RoundResult { { Median(samples[0]), Median(samples[1]) } };
}

} // namespace

} // namespace lomvera::bench

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--driver inside|outside] [--rounds N] [--warmups N] [--keystrokes K] "
            "[--bursts B] [--timeout S] [--title TEXT] [--target RATIO] PROGRAM BARE\n",
            argv[0]);
        return 2;
    }
    // A side that has ended makes a request to it fail, rather than end the harness.
    std::signal(SIGPIPE, SIG_IGN);
    xcb_connection_t* connection = nullptr;
    std::optional<TopLevelWatch> watch;
    if (options.outside) {
        connection = ConnectToDisplay();
        if (!connection)
            return 1;
        watch.emplace(connection);
    }

    std::vector<double> medians[2];
    std::vector<double> ratios;
    int status = 0;
    // The first rounds fill the page and font caches for both; their figures are dropped.
    for (int round = -options.warmups; round < options.rounds; ++round) {
        const auto result
            = RunRound(options, watch ? &*watch : nullptr, round + options.warmups, round < 0);
        if (!result) {
            status = 1;
            break;
        }
        if (round < 0)
            continue;
        const double ratio = result->seconds[0] / result->seconds[1];
        std::printf("round %2d  program %8.2f us  bare %8.2f us  ratio %.2f\n", round + 1,
            result->seconds[0] * 1e6, result->seconds[1] * 1e6, ratio);
        std::fflush(stdout);
        for (int side = 0; side < 2; ++side)
            medians[side].push_back(result->seconds[side]);
        ratios.push_back(ratio);
    }
    if (connection)
        xcb_disconnect(connection);
    if (status != 0)
        return status;

    std::printf("%s: program %.1f us, bare %.1f us, median ratio %.2f, lowest %.2f, highest %.2f "
                "over %zu rounds (target <= %.2f)\n",
        options.title.c_str(), Median(medians[0]) * 1e6, Median(medians[1]) * 1e6, Median(ratios),
        *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), ratios.size(), options.target);
    return 0;
}
