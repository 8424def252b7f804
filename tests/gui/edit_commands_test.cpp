/*
 * Works the running program's Edit menu and checks which items are enabled as focus, selection and
 * clipboard change, then what the items do to the two fields, the clipboard and the results. Each
 * test hands RunProgram a function that walks a table of steps, and checks the exit code once the
 * program has ended. A step builds on the state left by the one before, so steps cannot be
 * reordered or run alone.
 */
#include "tests/gui/program_run.h"
#include "tests/gui/result_labels.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <array>

namespace lomvera::gui {
namespace {

// This order is also the order of the flags in every Enabled value, so a change here has to be
// made in kStateSteps too.
const char* const kEditItems[] = { "&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" };
using Enabled = std::array<bool, std::size(kEditItems)>;

// Turns the flags into text so that a failed comparison names the items, as in "&Undo off; Cu&t
// on; ", instead of showing bare booleans.
std::string Described(const Enabled& enabled) {
    std::string text;
    for (std::size_t i = 0; i < enabled.size(); ++i)
        text += std::string(kEditItems[i]) + (enabled[i] ? " on; " : " off; ");
    return text;
}

// What the Edit menu shows once opened, as with Alt+E; it is closed again afterwards.
Enabled ShownEnabled() {
    PressKey(Qt::Key_E, Qt::AltModifier);
    Enabled enabled {};
    QMenu& menu = OpenMenu();
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        QAction& item = MenuItem("&Edit", kEditItems[i]);
        // Ties the item found under "&Edit" to the menu that the key opened. Without this, the
        // flags could be read from an Edit menu that never came up.
        if (!menu.actions().contains(&item))
            throw MissingWidget("Alt+E opened another menu than Edit");
        enabled[i] = item.isEnabled();
    }
    LeaveMenus();
    return enabled;
}

// The key goes to the named widget, not to whichever has the focus, so a step must name the widget
// that is focused at that point: Tab sent to altura, then Tab sent to peso.
void Press(const char* widgetName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Named<QWidget>(widgetName), key, modifiers);
}

void Click(const char* widgetName) {
    QTest::mouseClick(&Named<QWidget>(widgetName), Qt::LeftButton);
}

// Triggers the action without opening the menu, so the focus stays in the field that the command
// is meant for.
void Choose(const char* item) {
    MenuItem("&Edit", item).trigger();
}

class EditCommandsTest : public ProgramTest { };

struct StateStep {
    const char* name;
    // A plain function pointer, so the steps capture nothing and reach their widgets by name.
    void (*act)();
    Enabled enabled; // in the order of kEditItems
};

// Each step starts where the one before it left off.
const StateStep kStateSteps[] = {
    { "ClickedIntoAlturaWithTheClipboardEmpty",
        [] {
            QApplication::clipboard()->clear();
            Click("altura");
        },
        { false, false, false, false, false, true } },
    { "ClipboardGotText", [] { QApplication::clipboard()->setText("7"); },
        { false, false, false, true, false, true } },
    { "AllOfAlturaSelected", [] { Press("altura", Qt::Key_A, Qt::ControlModifier); },
        { false, true, true, true, true, true } },
    { "SelectionTypedOver", [] { Press("altura", Qt::Key_1); },
        { true, false, false, true, false, true } },
    { "AlturaEmptied", [] { Press("altura", Qt::Key_Backspace); },
        { true, false, false, true, false, false } },
    // Tab selects the whole text of the field it moves to.
    { "TabbedIntoPeso", [] { Press("altura", Qt::Key_Tab); },
        { false, true, true, true, true, true } },
    { "TabbedIntoTheComboBox", [] { Press("peso", Qt::Key_Tab); },
        { false, true, true, true, true, true } },
    { "TabbedOntoTheButton", [] { Press("ComboBox1", Qt::Key_Tab); },
        { false, false, false, false, false, false } },
};

// Cut, Copy and Delete follow the selection, Paste follows the clipboard, and Select All needs
// some text. Undo comes on when "1" is typed over the selection and is off again in the next
// field, which has had no edits. The clipboard keeps its "7", so Paste stays on until the focus
// reaches the button, where all six are off.
TEST_F(EditCommandsTest, AreEnabledOnlyWhenTheyApplyToTheFocusedField) {
    const int exitCode = RunProgram([] {
        for (const StateStep& step : kStateSteps) {
            SCOPED_TRACE(step.name);
            step.act();
            EXPECT_EQ(Described(step.enabled), Described(ShownEnabled()));
        }
    });
    EXPECT_EQ(0, exitCode);
}

struct EditStep {
    const char* name;
    void (*act)();
    const char* altura;
    const char* peso;
    // Null leaves the selection unchecked, as after Undo; an empty string demands that nothing is
    // selected.
    const char* selected; // in the focused field
    const char* clipboard;
    Results results;
};

// An emptied field counts as 0 in the formulas. Without peso the first result is 0 / 3.24 = "0";
// without altura the ideal weight is (0 - 100) * 0.9 = "-90" and the first result is blank.
TEST_F(EditCommandsTest, DoTheStandardEditingAndTheResultsFollow) {
    const int exitCode = RunProgram([] {
        // The first step expects an empty clipboard, whatever was on it before.
        QApplication::clipboard()->clear();
        // 180 kg at 180 cm: 180 / 3.24 = 55.5555...; the ideal weight stays (180 - 100) * 0.9 = 72.
        const EditStep steps[] = {
            { "SelectAllInAltura",
                [] {
                    Click("altura");
                    Choose("Select &All");
                },
                "180", "80", "180", "", ExpectedResults("24.69136", 2, "72") },
            { "Copy", [] { Choose("&Copy"); }, "180", "80", "180", "180",
                ExpectedResults("24.69136", 2, "72") },
            { "PasteOverAllOfPeso",
                [] {
                    Click("peso");
                    Choose("Select &All");
                    Choose("&Paste");
                },
                "180", "180", "", "180", ExpectedResults("55.55556", 6, "72") },
            { "CutAllOfPeso",
                [] {
                    // The paste left nothing selected, so the field has to be selected again
                    // before the cut.
                    Choose("Select &All");
                    Choose("Cu&t");
                },
                "180", "", "", "180", ExpectedResults("0", 1, "72") },
            { "UndoTheCut", [] { Choose("&Undo"); }, "180", "180", nullptr, "180",
                ExpectedResults("55.55556", 6, "72") },
            { "DeleteAllOfAltura",
                [] {
                    Click("altura");
                    Choose("Select &All");
                    Choose("&Delete");
                },
                "", "180", "", "180", ExpectedResults("", 0, "-90") },
            { "PasteIntoTheEmptyAltura", [] { Choose("&Paste"); }, "180", "180", "", "180",
                ExpectedResults("55.55556", 6, "72") },
        };
        for (const EditStep& step : steps) {
            SCOPED_TRACE(step.name);
            step.act();
            EXPECT_EQ(step.altura, Named<QLineEdit>("altura").text());
            EXPECT_EQ(step.peso, Named<QLineEdit>("peso").text());
            if (step.selected) {
                auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                // The cast gives null when the focus is not in a line edit. Failing here leaves
                // the function and skips the remaining steps, but the exit code is still checked.
                ASSERT_NE(nullptr, focused);
                EXPECT_EQ(step.selected, focused->selectedText());
            }
            EXPECT_EQ(step.clipboard, QApplication::clipboard()->text());
            EXPECT_EQ(step.results, ShownResults());
        }
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
