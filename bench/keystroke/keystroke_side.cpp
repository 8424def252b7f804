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

int TimeKeystrokes(KeystrokeTarget& target, int keystrokes) {
    if (!target.Activate()) {
        std::fprintf(stderr, "could not focus the height field\n");
        return 1;
    }
    std::vector<double> samples;
    for (int i = -kWarmUpKeystrokes; i < keystrokes; ++i) {
        const auto seconds = target.TimedKeystroke();
        if (!seconds) {
            std::fprintf(stderr, "after a keystroke the window shows %s\n",
                target.Describe().toUtf8().constData());
            return 1;
        }
        if (i >= 0)
            samples.push_back(*seconds);
    }
    std::printf("keystroke median_us %.3f over %d\n", Median(samples) * 1e6, keystrokes);
    return 0;
}

} // namespace

std::optional<KeystrokeRequest> ParseKeystrokeRequest(int argc, char** argv) {
    KeystrokeRequest request;
    if (argc == 2 && std::string(argv[1]) == "--take") {
        request.take = true;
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
    std::fprintf(stderr, "usage: %s --time KEYSTROKES | --take\n", binary);
}

int RunKeystrokeRequest(const KeystrokeRequest& request, const std::function<void()>& runLoop) {
    std::optional<KeystrokeTarget> target = FindCalculatorTarget();
    if (!target) {
        std::fprintf(stderr, "no visible window with the fields altura, imc and pesoideal\n");
        return 1;
    }
    if (!request.take)
        return TimeKeystrokes(*target, request.keystrokes);
    KeystrokeChecker checker(*target);
    if (!checker.Install())
        return 1;
    runLoop();
    return checker.Failed() ? 1 : 0;
}

} // namespace lomvera::bench
