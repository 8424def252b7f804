// The same-widget yardstick for start-up and keystrokes: the calculator written directly on Qt.
#include "bench/bare/bare_calculator.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program asks for the same rounding before its QApplication exists.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    lomvera::bench::BareCalculator window;
    window.ShowCentred();
    return application.exec();
}
