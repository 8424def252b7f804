// The bare calculator's side of the keystroke benchmark: the same window as the bare program,
// then the keystrokes that the harness asks for into its height field.
#include "bench/bare/bare_calculator.h"
#include "bench/keystroke/keystroke_side.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace lomvera::bench;
    const auto request = ParseKeystrokeRequest(argc, argv);
    if (!request) {
        PrintKeystrokeUsage(argv[0]);
        return 2;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The harness's arguments are no toolkit options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    BareCalculator window;
    window.ShowCentred();
    return RunKeystrokeRequest(*request, [] { QApplication::exec(); });
}
