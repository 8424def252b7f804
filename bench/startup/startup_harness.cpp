// Times the start-up of a program and of its yardsticks on the X display of $DISPLAY, up to the
// first frame each draws, and reads their peak memory then. A round starts each once, in a fresh
// process, the order reversed every round (A B C, C B A, ...); a round's ratio is the program's
// figure over a yardstick's in that round. Prints each run, then one line per comparison: both
// medians, the median of the rounds' ratios, and their lowest and highest.
//
//   lomvera_startup_harness [--rounds N] [--warmups N] [--timeout S] [--check-frames DIR]
//       [--instructions RUNS] --program PROGRAM
//       --baseline NAME START_UP_TARGET MEMORY_TARGET BASELINE ...
//
// A target of "-" sets none: the line is printed with "(no target)"; a MEMORY_TARGET of "-"
// leaves the memory comparison out. With --instructions, each program also runs RUNS times under
// valgrind's callgrind up to its first frame, and the program's instructions are set beside the
// first yardstick's, which is the same-widget program.
#include "bench/startup/startup_probe.h"
#include "bench/support/median.h"
#include "bench/x11/x_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kNoTarget = 0;

struct Command {
    std::string path;
    std::string name;
    double startUpTarget = kNoTarget;
    double memoryTarget = kNoTarget;
    bool comparesMemory = false;
};

struct Options {
    int rounds = 15;
    int warmups = 2;
    double timeout = 30;
    int instructionRuns = 0;
    std::string checkDirectory;
    std::vector<Command> commands; // the program first
};

double TargetOf(const std::string& text) {
    return text == "-" ? kNoTarget : std::atof(text.c_str());
}

bool ParseOptions(int argc, char** argv, Options& options) {
    Command program;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int left = argc - i - 1;
        if (option == "--baseline" && left >= 4) {
            const std::string memory = argv[i + 3];
            options.commands.push_back({ argv[i + 4], argv[i + 1], TargetOf(argv[i + 2]),
                TargetOf(memory), memory != "-" });
            i += 4;
            continue;
        }
        if (left < 1)
            return false;
        const char* value = argv[++i];
        if (option == "--program")
            program = { value, "program" };
        else if (option == "--rounds")
            options.rounds = std::atoi(value);
        else if (option == "--warmups")
            options.warmups = std::atoi(value);
        else if (option == "--timeout")
            options.timeout = std::atof(value);
        else if (option == "--instructions")
            options.instructionRuns = std::atoi(value);
        else if (option == "--check-frames")
            options.checkDirectory = value;
        else
            return false;
    }
    if (program.path.empty() || options.commands.empty())
        return false;
    options.commands.insert(options.commands.begin(), program);
    return options.rounds > 0 && options.warmups >= 0 && options.instructionRuns >= 0;
}

std::string TargetText(double target) {
    if (target == kNoTarget)
        return "(no target)";
    char text[32];
    std::snprintf(text, sizeof text, "(target <= %.2f)", target);
    return text;
}

// "median ratio M, lowest L, highest H over N rounds"
std::string RatioText(const std::vector<double>& ratios, const char* rounds = "rounds") {
    char text[128];
    std::snprintf(text, sizeof text, "median ratio %.2f, lowest %.2f, highest %.2f over %zu %s",
        lomvera::bench::Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), ratios.size(), rounds);
    return text;
}

std::vector<double> RoundRatios(
    const std::vector<double>& program, const std::vector<double>& bare) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < program.size() && round < bare.size(); ++round)
        ratios.push_back(program[round] / bare[round]);
    return ratios;
}

// A folder of the harness's own for valgrind's profiles, removed with it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        char pattern[] = "/tmp/lomvera-startup-XXXXXX";
        if (mkdtemp(pattern))
            m_path = pattern;
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() {
        if (!m_path.empty())
            rmdir(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
            "usage: %s [--rounds N] [--warmups N] [--timeout S] [--check-frames DIR] "
            "[--instructions RUNS] --program PROGRAM --baseline NAME START_UP_TARGET "
            "MEMORY_TARGET BASELINE ...\n",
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
    for (int round = -options.warmups; round < options.rounds; ++round) {
        const bool reversed = (round < 0 ? -round : round) % 2 == 1;
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t which = reversed ? count - 1 - turn : turn;
            const Command& command = options.commands[which];
            auto sample = probe.Measure(command.path, options.timeout, error);
            if (!sample) {
                std::fprintf(stderr, "%s: %s\n", command.path.c_str(), error.c_str());
                xcb_disconnect(connection);
                return 1;
            }
            if (round < 0)
                continue;
            std::printf("round %2d  %-48s %8.1f ms  VmHWM %7ld KiB\n", round + 1,
                command.path.c_str(), sample->seconds * 1e3, sample->peakResidentKiB);
            std::fflush(stdout);
            seconds[which].push_back(sample->seconds);
            kibibytes[which].push_back(static_cast<double>(sample->peakResidentKiB));
        }
    }

    // Under valgrind a start-up takes seconds; the order is reversed every run, as above.
    std::vector<std::vector<double>> instructions(count);
    ScratchDirectory scratch;
    probe.ProfileInto(scratch.Path());
    for (int run = 0; run < options.instructionRuns; ++run) {
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t which = run % 2 == 1 ? count - 1 - turn : turn;
            const Command& command = options.commands[which];
            const auto counted = probe.CountInstructions(command.path, options.timeout * 10, error);
            if (!counted) {
                std::fprintf(
                    stderr, "%s under callgrind: %s\n", command.path.c_str(), error.c_str());
                xcb_disconnect(connection);
                return 1;
            }
            std::printf("callgrind %2d  %-44s %8.1f M instructions to the first frame\n", run + 1,
                command.path.c_str(), *counted * 1e-6);
            std::fflush(stdout);
            instructions[which].push_back(*counted);
        }
    }
    xcb_disconnect(connection);

    for (std::size_t which = 0; which < count; ++which)
        std::printf("median  %-48s %8.1f ms  VmHWM %7.0f KiB\n",
            options.commands[which].path.c_str(), Median(seconds[which]) * 1e3,
            Median(kibibytes[which]));
    for (std::size_t which = 1; which < count; ++which) {
        const Command& baseline = options.commands[which];
        std::printf("start-up to the first frame, beside the %s: program %.1f ms, bare %.1f ms, "
                    "%s %s\n",
            baseline.name.c_str(), Median(seconds[0]) * 1e3, Median(seconds[which]) * 1e3,
            RatioText(RoundRatios(seconds[0], seconds[which])).c_str(),
            TargetText(baseline.startUpTarget).c_str());
        if (baseline.comparesMemory)
            std::printf("peak memory at the first frame, beside the %s: program %.0f KiB, bare "
                        "%.0f KiB, %s %s\n",
                baseline.name.c_str(), Median(kibibytes[0]), Median(kibibytes[which]),
                RatioText(RoundRatios(kibibytes[0], kibibytes[which])).c_str(),
                TargetText(baseline.memoryTarget).c_str());
    }
    if (options.instructionRuns > 0) {
        // The program's own share: the part of its start-up instructions that the same-widget
        // Qt program does not execute, i.e. what the framework and the program's code add.
        const Command& sameWidget = options.commands[1];
        const double program = Median(instructions[0]);
        const double bare = Median(instructions[1]);
        std::vector<double> shares;
        for (std::size_t run = 0; run < instructions[0].size(); ++run)
            shares.push_back(100 * (1 - instructions[1][run] / instructions[0][run]));
        std::printf("start-up instructions to the first frame (callgrind), beside the %s: "
                    "program %.1f M, bare %.1f M, the program's own share %.1f%%, lowest %.1f%%, "
                    "highest %.1f%% over %zu runs (no target)\n",
            sameWidget.name.c_str(), program * 1e-6, bare * 1e-6, 100 * (1 - bare / program),
            *std::min_element(shares.begin(), shares.end()),
            *std::max_element(shares.begin(), shares.end()), shares.size());
    }
    return 0;
}
