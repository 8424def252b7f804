#include "bench/bare_calculator.h"
#include "bench/bench_run.h"
#include "bench/keystroke_target.h"
#include "bench/median.h"
#include "bench/program_start.h"
#include "framework/desktop/platform.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/runtime.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace lomvera::bench {

namespace {

std::optional<KeystrokeTarget> g_program;
std::optional<KeystrokeTarget> g_bare;

// The samples of the last interleaved run, for the summary after all benchmarks.
std::vector<double> g_programSamples;
std::vector<double> g_bareSamples;

// Keystrokes on one side before the other side's turn: switching the active window is slow and
// asynchronous, so it happens once a round and outside the measured intervals.
constexpr int kKeystrokesPerTurn = 20;

bool Activate(benchmark::State& state, KeystrokeTarget& target, const char* side) {
    if (target.Activate())
        return true;
    const std::string why
        = std::string("could not focus the height field of the ") + side + " window";
    state.SkipWithError(why.c_str());
    Fail(why);
    return false;
}

// One keystroke into target, its time added to samples; false, with the run failed, when the
// labels did not follow.
bool Keystroke(benchmark::State& state, KeystrokeTarget& target, const char* side,
    std::vector<double>& samples) {
    if (auto seconds = target.TimedKeystroke()) {
        samples.push_back(*seconds);
        return true;
    }
    const std::string why = std::string("after a keystroke the ") + side + " window shows "
        + target.Describe().toStdString();
    state.SkipWithError(why.c_str());
    Fail(why);
    return false;
}

void RunAlone(benchmark::State& state, KeystrokeTarget& target, const char* side) {
    if (!Activate(state, target, side))
        return;
    std::vector<double> samples;
    for (auto _ : state) {
        if (!Keystroke(state, target, side, samples))
            break;
        state.SetIterationTime(samples.back());
    }
    state.counters["median_us"] = Median(samples) * 1e6;
}

void BM_KeystrokeProgram(benchmark::State& state) {
    RunAlone(state, *g_program, "program's");
}
BENCHMARK(BM_KeystrokeProgram)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeystrokeBare(benchmark::State& state) {
    RunAlone(state, *g_bare, "bare");
}
BENCHMARK(BM_KeystrokeBare)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each iteration is a round: a turn of keystrokes on each side, the side that goes first
// alternating, so that drift in the machine's state reaches both alike.
void BM_KeystrokeRounds(benchmark::State& state) {
    std::vector<double> program;
    std::vector<double> bare;
    bool programFirst = true;
    for (auto _ : state) {
        double roundSeconds = 0;
        for (int side = 0; side < 2; ++side) {
            const bool isProgram = (side == 0) == programFirst;
            KeystrokeTarget& target = isProgram ? *g_program : *g_bare;
            const char* name = isProgram ? "program's" : "bare";
            std::vector<double>& samples = isProgram ? program : bare;
            if (!Activate(state, target, name))
                return;
            for (int i = 0; i < kKeystrokesPerTurn; ++i) {
                if (!Keystroke(state, target, name, samples))
                    return;
                roundSeconds += samples.back();
            }
        }
        programFirst = !programFirst;
        state.SetIterationTime(roundSeconds);
    }
    const double programMedian = Median(program);
    const double bareMedian = Median(bare);
    state.counters["program_median_us"] = programMedian * 1e6;
    state.counters["bare_median_us"] = bareMedian * 1e6;
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
    g_programSamples = std::move(program);
    g_bareSamples = std::move(bare);
}
BENCHMARK(BM_KeystrokeRounds)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintSummary() {
    if (g_programSamples.empty() || g_bareSamples.empty())
        return;
    const double programMedian = Median(g_programSamples);
    const double bareMedian = Median(g_bareSamples);
    std::printf("keystroke, interleaved: program median %.2f us, bare median %.2f us over %zu "
                "keystrokes each; "
                "ratio of medians %.3f (target <= 1.5)\n",
        programMedian * 1e6, bareMedian * 1e6, g_programSamples.size(), programMedian / bareMedian);
}

} // namespace

} // namespace lomvera::bench

int main(int argc, char** argv, char** envp) {
    using namespace lomvera::bench;
    if (!TakeBenchmarkFlags(argc, argv))
        return 1;
    lomvera::Ref<lomvera::Window1> window = StartProgram(argc, argv, envp);
    g_program = FindProgramTarget();
    if (!window || !g_program) {
        Fail("the program shows no calculator window with the fields altura, imc and pesoideal");
        StopProgram();
        return 1;
    }
    auto bare = std::make_unique<BareCalculator>();
    bare->show();
    g_bare.emplace(bare.get(), bare->HeightField(), bare->BmiLabel(), bare->IdealLabel());

    RunBenchmarks();
    PrintSummary();

    g_bare.reset();
    g_program.reset();
    bare.reset();
    // Ends as the program does when its window is closed: from inside the running event loop.
    framework::CurrentPlatform().Loop().Post([window] { window->Close(); });
    window.reset();
    framework::runtime::RunEventLoop();
    StopProgram();
    return Failed() ? 1 : 0;
}
