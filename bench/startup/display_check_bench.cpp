// What the framework's display check costs the program's start-up, beside the bare AF_UNIX
// connect() to the display's socket that a check by the socket alone makes, both against the X
// server of $DISPLAY (a private Xvfb in scripts/bench). Google Benchmark's table comes first,
// then one line with both medians over the repetitions, and the ratio of the two figures of each
// repetition: its median, lowest and highest. Run with --benchmark_repetitions=N and
// --benchmark_enable_random_interleaving=true, the repetitions of the two take turns.
//
//   lomvera_display_check_bench [Google Benchmark's flags]
#include "bench/support/bench_run.h"
#include "bench/support/median.h"
#include "bench/x11/x_display.h"
#include "framework/qt/display_check.h"
#include "framework/runtime/exceptions.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lomvera::bench {

namespace {

// The socket of a local display (":N" or ":N.S"), or nothing for any other.
std::optional<std::string> LocalDisplaySocket() {
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':')
        return std::nullopt;
    const std::string number(display + 1, std::strcspn(display + 1, "."));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return "/tmp/.X11-unix/X" + number;
}

// The program's own check, as its start-up calls it; the connection goes at once.
void BM_DisplayCheck(benchmark::State& state) {
    for (auto _ : state) {
        try {
            (void)framework::qt::HoldReachableDisplay("lomvera");
        } catch (const framework::Raised& raised) {
            const std::string why
                = "the display check raised " + framework::Describe(*raised.Thrown());
            state.SkipWithError(why.c_str());
            Fail(why);
            break;
        }
    }
}
BENCHMARK(BM_DisplayCheck);

// A stream socket connected to the server's socket in the file system, and closed.
void BM_SocketConnect(benchmark::State& state) {
    const auto path = LocalDisplaySocket();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (!path || path->size() >= sizeof address.sun_path) {
        state.SkipWithError("DISPLAY names no local display");
        Fail("DISPLAY names no local display");
        return;
    }
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    for (auto _ : state) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = fd >= 0
            && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        if (!connected) {
            const std::string why = "could not connect to " + *path;
            state.SkipWithError(why.c_str());
            Fail(why);
            break;
        }
    }
}
BENCHMARK(BM_SocketConnect);

// Prints as the console does, and keeps each repetition's figure of each benchmark, in
// microseconds, for the closing line.
class RepetitionKeeper : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures go to a log as well as to a terminal.
    RepetitionKeeper()
        : ConsoleReporter(OO_Tabular) { }

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            auto& figures = m_figures[run.run_name.function_name];
            const auto index = static_cast<std::size_t>(run.repetition_index);
            if (figures.size() <= index)
                figures.resize(index + 1);
            figures[index]
                = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        }
    }

    std::vector<double> Figures(const std::string& function) const {
        const auto found = m_figures.find(function);
        return found == m_figures.end() ? std::vector<double>() : found->second;
    }

private:
    std::map<std::string, std::vector<double>> m_figures;
};

} // namespace

} // namespace lomvera::bench

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    // The X11 check, whatever platform the caller's environment names.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    if (!TakeBenchmarkFlags(argc, argv) || argc != 1)
        return 2;
    // A desktop keeps other clients on its display (a window manager, a panel). With none, the
    // server resets itself whenever the check's connection, its only client, leaves, and the next
    // check meets the reset; the program holds its check's connection until Qt has its own, so it
    // never meets one either.
    xcb_connection_t* otherClient = ConnectToDisplay();
    if (!otherClient)
        return 1;
    RepetitionKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    xcb_disconnect(otherClient);
    const std::vector<double> check = reporter.Figures("BM_DisplayCheck");
    const std::vector<double> socket = reporter.Figures("BM_SocketConnect");
    if (Failed() || check.empty() || check.size() != socket.size())
        return 1;
    std::vector<double> ratios;
    for (std::size_t repetition = 0; repetition < check.size(); ++repetition)
        ratios.push_back(check[repetition] / socket[repetition]);
    std::printf("display check: HoldReachableDisplay %.1f us, socket connect() %.1f us, median "
                "ratio %.2f, lowest %.2f, highest %.2f over %zu repetitions (no target)\n",
        Median(check), Median(socket), Median(ratios),
        *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), ratios.size());
    return 0;
}
