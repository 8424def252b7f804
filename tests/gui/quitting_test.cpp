#include "framework/desktop/window.h"
#include "tests/gui/program_run.h"

#include <QTest>

namespace lomvera::gui {
namespace {

struct QuitRow {
    const char* name;
    void (*endProgram)();
    // Closing goes through the model's Close, which takes the window off the open list.
    bool closesWindow;
};

const QuitRow kQuitRows[] = {
    { "FileQuitTriggered", [] { MenuItem("&File", "&Quit").trigger(); }, false },
    { "CtrlQPressedOnTheWindow",
        [] { QTest::keyClick(&TheWindow(), Qt::Key_Q, Qt::ControlModifier); }, false },
    { "CtrlQPressedWhileTypingInAltura",
        [] { QTest::keyClick(&Named<QWidget>("altura"), Qt::Key_Q, Qt::ControlModifier); }, false },
    { "WindowClosed", [] { TheWindow().close(); }, true },
};

void PrintTo(const QuitRow& row, std::ostream* out) {
    *out << row.name;
}

class QuittingTest : public ProgramTestWithRows<QuitRow> { };

// The program keeps running when its last window goes, unless the model says otherwise, so an
// exit 0 here shows the way of quitting reached the program; the watchdog fails one that does not.
TEST_P(QuittingTest, EndsTheProgramWithExitZero) {
    const QuitRow& row = GetParam();
    bool windowStillOpen = true;
    const int exitCode = RunProgram(row.endProgram, Ending::ScriptEndsIt, [&windowStillOpen] {
        windowStillOpen = framework::ImplicitInstance("Window1.Window1") != nullptr;
    });
    EXPECT_EQ(0, exitCode);
    if (row.closesWindow) {
        EXPECT_FALSE(windowStillOpen) << "the model's window was never closed";
    }
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuittingTest, ::testing::ValuesIn(kQuitRows),
    [](const ::testing::TestParamInfo<QuitRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lomvera::gui
