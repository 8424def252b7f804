/*
 * Keeps one process-wide failure flag and wraps the set-up, run and shutdown of Google Benchmark.
 */
#include "bench/support/bench_run.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace lomvera::bench {

namespace {
bool g_failed = false;
}

void Fail(const std::string& why) {
    // Only the first reason is printed; later calls leave the flag set without a message.
    if (!g_failed)
        std::fprintf(stderr, "benchmark failure: %s\n", why.c_str());
    g_failed = true;
}

bool Failed() {
    return g_failed;
}

bool TakeBenchmarkFlags(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

void RunBenchmarks() {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace lomvera::bench
