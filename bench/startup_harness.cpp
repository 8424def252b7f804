// Times two programs' start-up on the X display of $DISPLAY, alternating between them, and prints
// each run, the medians and the ratios of the first program's medians to the second's.
//
//   lomvera_startup_harness [--runs N] [--warmups N] [--timeout S] -- PROGRAM [ARGS] -- BASELINE
//   [ARGS]
#include "bench/median.h"
#include "bench/startup_probe.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

struct Options {
    int runs = 15;
    int warmups = 2;
    double timeout = 30;
    std::vector<std::string> commands[2];
};

bool ParseOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return false;
        if (option == "--runs")
            options.runs = std::atoi(argv[++i]);
        else if (option == "--warmups")
            options.warmups = std::atoi(argv[++i]);
        else if (option == "--timeout")
            options.timeout = std::atof(argv[++i]);
        else
            return false;
    }
    int command = -1;
    for (; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            if (++command > 1)
                return false;
            continue;
        }
        options.commands[command].push_back(argv[i]);
    }
    return options.runs > 0 && options.warmups >= 0 && !options.commands[0].empty()
        && !options.commands[1].empty();
}

} // namespace

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--runs N] [--warmups N] [--timeout S] -- PROGRAM [ARGS] -- BASELINE "
            "[ARGS]\n",
            argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display \"%s\"\n",
            std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    StartupProbe probe(connection);

    std::vector<double> seconds[2];
    std::vector<double> kibibytes[2];
    const char* names[2] = { options.commands[0][0].c_str(), options.commands[1][0].c_str() };
    // Warm-ups fill the page cache and the font cache for both; their figures are dropped.
    for (int run = -options.warmups; run < options.runs; ++run) {
        // ABBA order: neither program is always the one that follows the other.
        const int first = (run < 0 ? -run : run) % 2;
        for (int turn = 0; turn < 2; ++turn) {
            const int which = turn == 0 ? first : 1 - first;
            std::string error;
            auto sample = probe.Measure(options.commands[which], options.timeout, error);
            if (!sample) {
                std::fprintf(stderr, "%s: %s\n", names[which], error.c_str());
                xcb_disconnect(connection);
                return 1;
            }
            if (run < 0)
                continue;
            std::printf("run %2d  %-40s %8.1f ms  VmHWM %7ld KiB\n", run + 1, names[which],
                sample->seconds * 1e3, sample->peakResidentKiB);
            seconds[which].push_back(sample->seconds);
            kibibytes[which].push_back(static_cast<double>(sample->peakResidentKiB));
        }
    }
    xcb_disconnect(connection);

    for (int which = 0; which < 2; ++which)
        std::printf("median  %-40s %8.1f ms  VmHWM %7.0f KiB\n", names[which],
            Median(seconds[which]) * 1e3, Median(kibibytes[which]));
    std::printf("start-up ratio of medians %.3f (target <= 1.15)\n",
        Median(seconds[0]) / Median(seconds[1]));
    std::printf("memory ratio of medians   %.3f (target <= 1.15)\n",
        Median(kibibytes[0]) / Median(kibibytes[1]));
    return 0;
}
