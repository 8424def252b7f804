#include "bench/support/bench_run.h"
#include "bench/support/inline_results.h"
#include "bench/support/program_start.h"

#include <benchmark/benchmark.h>

namespace lomvera::bench {

namespace {

Ref<Window1> g_window;

// The program's weight field is left at its stored 80 kg.
constexpr std::int64_t kWeight = 80;

void CheckResults(benchmark::State& state, std::int64_t height) {
    const InlineResults expected = ComputeInline(height, kWeight);
    const std::string& bmi = g_window->imc()->Text();
    const std::string& ideal = g_window->pesoideal()->Text();
    if (bmi != expected.bmi || ideal != expected.ideal) {
        const std::string why
            = "height " + std::to_string(height) + " shows \"" + bmi + "\" and \"" + ideal + "\"";
        state.SkipWithError(why.c_str());
        Fail(why);
    }
}

// The computation alone, on inputs that do not change.
void BM_Calcula(benchmark::State& state) {
    g_window->altura()->SetText("160");
    for (auto _ : state)
        g_window->calcula();
    CheckResults(state, 160);
}
BENCHMARK(BM_Calcula);

// A new height from the program: the field's change event runs the handler, which recomputes.
// Two heights alternate so that every assignment is a change.
void BM_SetHeightText(benchmark::State& state) {
    const std::string heights[2] = { "160", "161" };
    std::size_t next = 0;
    for (auto _ : state) {
        g_window->altura()->SetText(heights[next]);
        next ^= 1;
    }
    CheckResults(state, next == 1 ? 160 : 161);
}
BENCHMARK(BM_SetHeightText);

// The entry point that a keystroke reaches: the mask check, then the same path as above.
void BM_UserEditedHeight(benchmark::State& state) {
    const std::string heights[2] = { "160", "161" };
    std::size_t next = 0;
    for (auto _ : state) {
        if (!g_window->altura()->UserEditedText(heights[next])) {
            state.SkipWithError("the height field refused a height");
            Fail("the height field refused " + heights[next]);
            break;
        }
        next ^= 1;
    }
    CheckResults(state, next == 1 ? 160 : 161);
}
BENCHMARK(BM_UserEditedHeight);

} // namespace

} // namespace lomvera::bench

int main(int argc, char** argv, char** envp) {
    using namespace lomvera::bench;
    if (!TakeBenchmarkFlags(argc, argv))
        return 1;
    g_window = StartProgram(argc, argv, envp);
    if (!g_window) {
        Fail("the program opened no calculator window");
        return 1;
    }
    RunBenchmarks();
    g_window->Close();
    g_window.reset();
    StopProgram();
    return Failed() ? 1 : 0;
}
