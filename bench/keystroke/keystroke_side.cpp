/*
 * Turns a command line into one of three ways of driving the calculator window, and the outcome
 * into an exit status. Timing and serving both focus the height field first and then share one
 * sampling loop, which gives up at the first keystroke that leaves wrong texts. Figures go to
 * standard output and reasons for failure to standard error, so a harness can read the former as a
 * protocol.
 */
#include "bench/keystroke/keystroke_side.h"

#include "bench/keystroke/keystroke_checker.h"
#include "bench/keystroke/keystroke_target.h"
#include "bench/support/median.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lomvera::bench {

namespace {

// Untimed keystrokes first: the first texts laid out fill the font and glyph caches.
constexpr int kWarmUpKeystrokes = 10;

// The median of keystrokes timed keystrokes after warmUps untimed ones; nothing, with why on
// standard error, when one left a wrong text.
std::optional<double> MedianKeystroke(KeystrokeTarget& target, int keystrokes, int warmUps) {
    std::vector<double> samples;
    // Negative turns are the warm-ups: with 20 keystrokes and 10 warm-ups, i runs from -10 to 19
    // and 20 samples are kept.
    for (int i = -warmUps; i < keystrokes; ++i) {
        const auto seconds = target.TimedKeystroke();
        if (!seconds) {
            std::fprintf(stderr, "after a keystroke the window shows %s\n",
                target.Describe().toUtf8().constData());
            return std::nullopt;
        }
        if (i >= 0)
            samples.push_back(*seconds);
    }
    return Median(samples);
}

bool Activate(KeystrokeTarget& target) {
    if (target.Activate())
        return true;
    std::fprintf(stderr, "could not focus the height field\n");
    return false;
}

int TimeKeystrokes(KeystrokeTarget& target, int keystrokes) {
    if (!Activate(target))
        return 1;
    const auto median = MedianKeystroke(target, keystrokes, kWarmUpKeystrokes);
    if (!median)
        return 1;
    std::printf("keystroke median_us %.3f over %d\n", *median * 1e6, keystrokes);
    return 0;
}

int ServeKeystrokes(KeystrokeTarget& target) {
    // Asking for 0 timed keystrokes runs the warm-ups alone; only the presence of a median counts
    // here, its value is dropped.
    if (!Activate(target) || !MedianKeystroke(target, 0, kWarmUpKeystrokes))
        return 1;
    std::printf("ready\n");
    // A pipe is block buffered, so without the flush the harness would wait for a line still held
    // here.
    std::fflush(stdout);
    char line[32];
    while (std::fgets(line, sizeof line, stdin)) {
        const int keystrokes = std::atoi(line);
        // atoi gives 0 for a line that is no number, so such a line ends with 1, while the end of
        // the input ends with 0.
        if (keystrokes <= 0) {
            std::fprintf(stderr, "asked for \"%s\" keystrokes\n", line);
            return 1;
        }
        // No warm-ups again: the target goes on where the last chunk stopped, so after an odd
        // count the next key is '0'.
        const auto median = MedianKeystroke(target, keystrokes, 0);
        if (!median)
            return 1;
        std::printf("chunk median_us %.3f\n", *median * 1e6);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

std::optional<KeystrokeRequest> ParseKeystrokeRequest(int argc, char** argv) {
    KeystrokeRequest request;
    if (argc == 2 && std::string(argv[1]) == "--take") {
        request.take = true;
        return request;
    }
    if (argc == 2 && std::string(argv[1]) == "--serve") {
        request.serve = true;
        return request;
    }
    if (argc == 3 && std::string(argv[1]) == "--time") {
        request.keystrokes = std::atoi(argv[2]);
        if (request.keystrokes > 0)
            return request;
    }
    return std::nullopt;
}

void PrintKeystrokeUsage(const char* binary) {
    std::fprintf(stderr, "usage: %s --time KEYSTROKES | --serve | --take\n", binary);
}

int RunKeystrokeRequest(const KeystrokeRequest& request, const std::function<void()>& runLoop) {
    std::optional<KeystrokeTarget> target = FindCalculatorTarget();
    if (!target) {
        std::fprintf(stderr, "no visible window with the fields altura, imc and pesoideal\n");
        return 1;
    }
    if (request.serve)
        return ServeKeystrokes(*target);
    if (!request.take)
        return TimeKeystrokes(*target, request.keystrokes);
    KeystrokeChecker checker(*target);
    // The checker has to be in place before the loop runs, and its verdict is read only once the
    // loop has returned.
    if (!checker.Install())
        return 1;
    runLoop();
    return checker.Failed() ? 1 : 0;
}

} // namespace lomvera::bench
