#pragma once

#include <string>

namespace lomvera::bench {

// A benchmark that finds the program computing something else than expected marks the whole run
// failed, so that the smoke tests catch it; Google Benchmark alone would still exit with 0.
void Fail(const std::string& why);
bool Failed();

// Takes Google Benchmark's flags out of the command line before the program sees it; false when
// some argument is left that nobody knows.
bool TakeBenchmarkFlags(int& argc, char** argv);
void RunBenchmarks();

} // namespace lomvera::bench
