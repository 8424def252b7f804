#include "framework/desktop/element.h"
#include "framework/desktop/platform.h"
#include "framework/desktop/window.h"
#include "framework/runtime/class.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"
#include "tests/gui/program_run.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <optional>

namespace lomvera::gui {
namespace {

using framework::ClassRegistry;

struct QuitRow {
    const char* name;
    // What the script does once the window is shown; nothing when the window never shows.
    void (*endProgram)();
    int exitCode;
    // Closing goes through the model's Close, which takes the window off the open list.
    bool closesWindow;
    // The class whose allocation raises during start-up, or nothing.
    const char* failingClass = nullptr;
};

void RaiseFromAnEvent() {
    framework::CurrentPlatform().Loop().Post(
        [] { framework::Raise<framework::RuntimeException>("an event failed"); });
}

// Every road out of the program: the ways a user quits, and the unhandled exceptions that end it.
const QuitRow kQuitRows[] = {
    { "FileQuitTriggered", [] { MenuItem("&File", "&Quit").trigger(); }, 0, false },
    { "CtrlQPressedOnTheWindow",
        [] { QTest::keyClick(&TheWindow(), Qt::Key_Q, Qt::ControlModifier); }, 0, false },
    { "CtrlQPressedWhileTypingInAltura",
        [] { QTest::keyClick(&Named<QWidget>("altura"), Qt::Key_Q, Qt::ControlModifier); }, 0,
        false },
    { "WindowClosed", [] { TheWindow().close(); }, 0, true },
    { "ExceptionEscapingAnEvent", &RaiseFromAnEvent, 1, false },
    // The QApplication exists by then; the half-built window never shows.
    { "ExceptionWhileTheWindowIsBuilt", nullptr, 1, false, "PushButton" },
};

void PrintTo(const QuitRow& row, std::ostream* out) {
    *out << row.name;
}

class QuittingTest : public ProgramTestWithRows<QuitRow> {
protected:
    void TearDown() override { ClassRegistry::SetAllocationHookForTesting(nullptr); }
};

// The program keeps running when its last window goes, unless the model says otherwise, so the
// exit code shows the way out reached the program; the watchdog fails one that does not. Then,
// whichever way it ended, the finalisers leave nothing alive: the views went while the
// QApplication still existed, and the models with or after them.
TEST_P(QuittingTest, EndsWithItsStatusAndTearsDownInOrder) {
    const QuitRow& row = GetParam();
    if (row.failingClass) {
        ClassRegistry::SetAllocationHookForTesting([&row](const framework::Class& cls) {
            if (cls.Name() == row.failingClass)
                framework::Raise<framework::RuntimeException>("no memory for a control");
        });
    }
    QPointer<QWidget> view;
    std::optional<bool> viewWentBeforeTheApplication;
    bool windowStillOpen = true;

    ::testing::internal::CaptureStderr();
    const int exitCode = RunProgram(
        [&] {
            view = &TheWindow();
            QObject::connect(view, &QObject::destroyed,
                [&] { viewWentBeforeTheApplication = QApplication::instance() != nullptr; });
            row.endProgram();
        },
        row.endProgram ? Ending::ScriptEndsIt : Ending::QuitAfterScript,
        [&windowStillOpen] {
            windowStillOpen = framework::ImplicitInstance("Window1.Window1") != nullptr;
        });
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(row.exitCode, exitCode) << errors;
    if (row.closesWindow) {
        EXPECT_FALSE(windowStillOpen) << "the model's window was never closed";
    }
    EXPECT_EQ(nullptr, QApplication::instance());
    if (row.endProgram) {
        EXPECT_EQ(std::optional(true), viewWentBeforeTheApplication)
            << "the window's view was not deleted while the QApplication existed";
    } else {
        EXPECT_TRUE(view.isNull()) << "the window showed although its building failed";
    }
    EXPECT_EQ(0, framework::View::LiveCount()) << "views outlived the finalisers";
    EXPECT_EQ(0, framework::Object::LiveCount()) << "objects outlived the finalisers";
}

INSTANTIATE_TEST_SUITE_P(EachWay, QuittingTest, ::testing::ValuesIn(kQuitRows),
    [](const ::testing::TestParamInfo<QuitRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lomvera::gui
