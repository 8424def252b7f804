// Times the start-up of a program and of its yardsticks on the X display of $DISPLAY, up to the
// first frame each draws, and reads their peak memory then. The programs take turns, the order
// reversed every run (A B C, C B A, ...), and each run starts a fresh process. Prints each run,
// then one line per comparison of the program's medians with a yardstick's.
//
//   lomvera_startup_harness [--runs N] [--warmups N] [--timeout S] [--check-frames DIR]
//       --program PROGRAM
//       --baseline NAME START_UP_TARGET MEMORY_TARGET BASELINE ...
//
// A MEMORY_TARGET of "-" compares no memory with that yardstick.
#include "bench/startup/startup_probe.h"
#include "bench/support/median.h"
#include "bench/x11/x_display.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Command {
    std::string path;
    std::string name;
    double startUpTarget = 0;
    double memoryTarget = 0; // 0: none
};

struct Options {
    int runs = 15;
    int warmups = 2;
    double timeout = 30;
    std::string checkDirectory;
    std::vector<Command> commands; // the program first
};

bool ParseOptions(int argc, char** argv, Options& options) {
    Command program;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int left = argc - i - 1;
        if (option == "--baseline" && left >= 4) {
            const std::string memory = argv[i + 3];
            options.commands.push_back({ argv[i + 4], argv[i + 1], std::atof(argv[i + 2]),
                memory == "-" ? 0 : std::atof(memory.c_str()) });
            i += 4;
            continue;
        }
        if (left < 1)
            return false;
        const char* value = argv[++i];
        if (option == "--program")
            program = { value, "program" };
        else if (option == "--runs")
            options.runs = std::atoi(value);
        else if (option == "--warmups")
            options.warmups = std::atoi(value);
        else if (option == "--timeout")
            options.timeout = std::atof(value);
        else if (option == "--check-frames")
            options.checkDirectory = value;
        else
            return false;
    }
    if (program.path.empty() || options.commands.empty())
        return false;
    options.commands.insert(options.commands.begin(), program);
    return options.runs > 0 && options.warmups >= 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--runs N] [--warmups N] [--timeout S] [--check-frames DIR] --program "
            "PROGRAM --baseline NAME START_UP_TARGET MEMORY_TARGET BASELINE ...\n",
            argv[0]);
        return 2;
    }
    xcb_connection_t* connection = ConnectToDisplay();
    if (!connection)
        return 1;
    TopLevelWatch watch(connection);
    StartupProbe probe(watch);
    std::string error;
    if (!probe.Prepare(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    probe.CheckFramesInto(options.checkDirectory);

    const std::size_t count = options.commands.size();
    std::vector<std::vector<double>> seconds(count);
    std::vector<std::vector<double>> kibibytes(count);
    // Warm-ups fill the page cache and the font cache for all; their figures are dropped.
    for (int run = -options.warmups; run < options.runs; ++run) {
        const bool reversed = (run < 0 ? -run : run) % 2 == 1;
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t which = reversed ? count - 1 - turn : turn;
            const Command& command = options.commands[which];
            auto sample = probe.Measure(command.path, options.timeout, error);
            if (!sample) {
                std::fprintf(stderr, "%s: %s\n", command.path.c_str(), error.c_str());
                xcb_disconnect(connection);
                return 1;
            }
            if (run < 0)
                continue;
            std::printf("run %2d  %-48s %8.1f ms  VmHWM %7ld KiB\n", run + 1, command.path.c_str(),
                sample->seconds * 1e3, sample->peakResidentKiB);
            std::fflush(stdout);
            seconds[which].push_back(sample->seconds);
            kibibytes[which].push_back(static_cast<double>(sample->peakResidentKiB));
        }
    }
    xcb_disconnect(connection);

    for (std::size_t which = 0; which < count; ++which)
        std::printf("median  %-48s %8.1f ms  VmHWM %7.0f KiB\n",
            options.commands[which].path.c_str(), Median(seconds[which]) * 1e3,
            Median(kibibytes[which]));
    const double programSeconds = Median(seconds[0]);
    const double programKiB = Median(kibibytes[0]);
    for (std::size_t which = 1; which < count; ++which) {
        const Command& baseline = options.commands[which];
        const double baselineSeconds = Median(seconds[which]);
        std::printf("start-up to the first frame, beside the %s: program %.1f ms, bare %.1f ms, "
                    "ratio %.2f (target <= %.2f)\n",
            baseline.name.c_str(), programSeconds * 1e3, baselineSeconds * 1e3,
            programSeconds / baselineSeconds, baseline.startUpTarget);
        if (baseline.memoryTarget > 0) {
            const double baselineKiB = Median(kibibytes[which]);
            std::printf("peak memory at the first frame, beside the %s: program %.0f KiB, bare "
                        "%.0f KiB, ratio %.2f (target <= %.2f)\n",
                baseline.name.c_str(), programKiB, baselineKiB, programKiB / baselineKiB,
                baseline.memoryTarget);
        }
    }
    return 0;
}
