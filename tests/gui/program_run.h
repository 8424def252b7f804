#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace lomvera::gui {

void KeepProcessArguments(int argumentCount, char** arguments, char** environment);

// Either the harness chooses File > Quit once the script is done, or the script ends the program
// itself and the harness only steps in when the script failed.
enum class Ending { QuitAfterScript, ScriptEndsIt };

// Runs the program in this process as shell/main.cpp does, with script run on its event loop once
// the window is shown and active, and returns runtime::Exit(). A run still going after 20 s fails
// and is ended. afterLoop runs once _Main has returned, before the finalisers free the models.
int RunProgram(const std::function<void()>& script, Ending ending = Ending::QuitAfterScript,
    const std::function<void()>& afterLoop = {});

// The runtime, its class registry and the QApplication exist once per process, so each test runs
// the program once; a second test in the same process is skipped (ctest gives each its own).
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
};

template <typename Row>
class ProgramTestWithRows : public ProgramTest, public ::testing::WithParamInterface<Row> { };

// Lookups throw this rather than hand back null, so a missing widget ends the script as a failure.
class MissingWidget : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QMainWindow& TheWindow();
QWidget& Content();

template <typename Widget> Widget& Named(const QString& name) {
    auto* widget = Content().findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
    if (!widget)
        throw MissingWidget("no widget " + name.toStdString() + " of the expected kind");
    return *widget;
}

// The item of the window's menu bar with these texts, as the bar shows them ("&File", "&Quit").
QAction& MenuItem(const QString& menu, const QString& item);

// A key as a person presses it: it goes through the shortcuts to whatever has the keyboard, the
// open menu included.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeKeys(const char* keys);
// The menu that is open now; throws when none is.
QMenu& OpenMenu();
// Escape until no menu is open and the menu bar has given the keyboard back.
void LeaveMenus();

} // namespace lomvera::gui
