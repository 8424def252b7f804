/*
 * Drives the real program inside a test process and gives scripts the means to find its widgets
 * and press its keys. RunProgram starts the runtime, posts the script to the event loop and then
 * enters the program's own main, so the script runs from within that loop. Lookups throw instead
 * of returning null; RunScript catches that, records a failure and still ends the program. The
 * process's arguments must have been kept before the first run.
 */
#include "tests/gui/program_run.h"

#include "framework/desktop/platform.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/runtime.h"
#include "shell/startup.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <utility>

namespace lomvera::gui {

namespace runtime = framework::runtime;

namespace {

constexpr int kWatchdogMilliseconds = 20000;

struct ProcessArguments {
    int count = 0;
    char** arguments = nullptr;
    char** environment = nullptr;
};

ProcessArguments& Process() {
    static ProcessArguments process;
    return process;
}

void EndAfterFailure(const char* why) {
    ADD_FAILURE() << why;
    runtime::Quit(1);
}

// Exceptions derived from std::exception stop here as test failures instead of travelling on into
// the event loop.
void RunScript(const std::function<void()>& script, Ending ending) {
    try {
        QMainWindow& window = TheWindow();
        // Focus, the Edit items' state and window shortcuts all follow the active window.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            throw MissingWidget("the window never became active");
        script();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the script stopped: " << error.what();
    }
    // HasFailure also covers a failed ASSERT, which merely returns from the script's lambda and
    // may have left out the step that ends the program.
    if (ending == Ending::ScriptEndsIt && !::testing::Test::HasFailure())
        return;
    if (ending == Ending::ScriptEndsIt)
        return EndAfterFailure("the script failed before ending the program");
    try {
        MenuItem("&File", "&Quit").trigger();
    } catch (const std::exception& error) {
        EndAfterFailure(error.what());
    }
}

} // namespace

void KeepProcessArguments(int argumentCount, char** arguments, char** environment) {
    Process() = { argumentCount, arguments, environment };
}

void ProgramTest::SetUp() {
    // exchange hands back the old value: false for the first test, true for any later one, which
    // then skips its body.
    static bool programRan = false;
    if (std::exchange(programRan, true))
        GTEST_SKIP() << "the program runs once per process: run one test at a time, as ctest does";
}

int RunProgram(
    const std::function<void()>& script, Ending ending, const std::function<void()>& afterLoop) {
    ProcessArguments& process = Process();
    runtime::Initialise(process.count, process.arguments, process.environment);
    runtime::RunInitialisers(lomvera::kClassInitialisers);
    // Posted before _Main runs, so the script waits for the loop to start. It is captured by
    // reference, which holds because this call stays on the stack until _Main has returned.
    framework::CurrentPlatform().Loop().Post([&script, ending] {
        // Set before the script starts, so it also covers a script that waits too long while
        // events still run; with qApp as context it dies with the application.
        QTimer::singleShot(kWatchdogMilliseconds, qApp,
            [] { EndAfterFailure("the program still ran after 20 s"); });
        RunScript(script, ending);
    });
    lomvera::_Main();
    if (afterLoop)
        afterLoop();
    runtime::RunFinalisers();
    return runtime::Exit();
}

QMainWindow& TheWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (window && window->objectName() == "Window1.Window1")
            return *window;
    }
    throw MissingWidget("no window Window1.Window1");
}

QWidget& Content() {
    QWidget* content = TheWindow().centralWidget();
    if (!content || content->objectName() != "content")
        throw MissingWidget("the window has no central widget named content");
    return *content;
}

QAction& MenuItem(const QString& menu, const QString& item) {
    // menuWidget, not menuBar: menuBar would make an empty bar where there is none.
    auto* bar = qobject_cast<QMenuBar*>(TheWindow().menuWidget());
    if (!bar)
        throw MissingWidget("the window has no menu bar");
    for (QAction* top : bar->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == item)
                return *action;
        }
    }
    throw MissingWidget("no menu item " + menu.toStdString() + " > " + item.toStdString());
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // No widget named: QTest gives the key to the open popup or the focus widget, after the
    // shortcut map has had its turn, as the window system would.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void TypeKeys(const char* keys) {
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QString::fromUtf8(keys));
}

QMenu& OpenMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible())
        throw MissingWidget("no menu is open");
    return *menu;
}

void LeaveMenus() {
    // After Alt+E one Escape may close the menu and another take the keyboard from the bar. The
    // state is looked at before each press, so when neither holds the keyboard no Escape reaches
    // the field.
    for (int i = 0; i < 3; ++i) {
        const bool menuOpen = QApplication::activePopupWidget() != nullptr;
        const bool barHasKeyboard = qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
        if (!menuOpen && !barHasKeyboard)
            return;
        PressKey(Qt::Key_Escape);
    }
    throw MissingWidget("the menus still hold the keyboard after three Escapes");
}

} // namespace lomvera::gui
