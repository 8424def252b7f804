#include "tests/gui/program_run.h"
#include "tests/gui/result_labels.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace lomvera::gui {
namespace {

// The keyboard road through the window: the field the window opens in, and the Edit menu opened
// with Alt+E and driven by its mnemonics, which must act on the field the user was in. Every key
// goes through the shortcuts to whatever holds the keyboard.
struct KeyStep {
    const char* name;
    void (*act)();
    const char* altura;
    const char* selected; // in altura, which has the focus after the step
    const char* clipboard;
    Results results;
};

// Alt+E, then an item's mnemonic.
void Choose(Qt::Key mnemonic) {
    PressKey(Qt::Key_E, Qt::AltModifier);
    PressKey(mnemonic);
    LeaveMenus();
}

// 80 kg: at 165 cm, 80 / 1.65^2 = 29.384756...; at 1 cm, 80 / 0.01^2 = 800000. Ideal weights
// (165 - 100) * 0.9 = 58.5 and (1 - 100) * 0.9 = -89.1; with no height, only -90.
const KeyStep kSteps[] = {
    { "Opened", [] {}, "180", "180", "", ExpectedResults("24.69136", 2, "72") },
    { "TypedAtOnceReplacesTheSelectedText", [] { TypeKeys("165"); }, "165", "", "",
        ExpectedResults("29.38476", 3, "58.5") },
    { "SelectAllByMnemonic", [] { Choose(Qt::Key_A); }, "165", "165", "",
        ExpectedResults("29.38476", 3, "58.5") },
    { "EscapeFromTheMenuKeepsTheSelection",
        [] {
            PressKey(Qt::Key_E, Qt::AltModifier);
            LeaveMenus();
        },
        "165", "165", "", ExpectedResults("29.38476", 3, "58.5") },
    { "CopyByMnemonic", [] { Choose(Qt::Key_C); }, "165", "165", "165",
        ExpectedResults("29.38476", 3, "58.5") },
    { "TypingAfterTheMenuReplacesTheSelection", [] { TypeKeys("1"); }, "1", "", "165",
        ExpectedResults("800000", 6, "-89.1") },
    { "PasteByMnemonic",
        [] {
            Choose(Qt::Key_A);
            Choose(Qt::Key_P);
        },
        "165", "", "165", ExpectedResults("29.38476", 3, "58.5") },
    { "UndoByMnemonic", [] { Choose(Qt::Key_U); }, "1", nullptr, "165",
        ExpectedResults("800000", 6, "-89.1") },
    { "CutByMnemonic",
        [] {
            Choose(Qt::Key_A);
            Choose(Qt::Key_T);
        },
        "", "", "1", ExpectedResults("", 0, "-90") },
};

class KeyboardTest : public ProgramTest { };

TEST_F(KeyboardTest, TheWindowOpensInAlturaAndTheEditMenuWorksFromTheKeyboard) {
    const int exitCode = RunProgram([] {
        QApplication::clipboard()->clear();
        QLineEdit& altura = Named<QLineEdit>("altura");
        for (const KeyStep& step : kSteps) {
            SCOPED_TRACE(step.name);
            step.act();
            EXPECT_EQ(&altura, QApplication::focusWidget());
            EXPECT_EQ(step.altura, altura.text());
            if (step.selected) {
                EXPECT_EQ(step.selected, altura.selectedText());
            }
            EXPECT_EQ(step.clipboard, QApplication::clipboard()->text());
            EXPECT_EQ(step.results, ShownResults());
        }
    });
    EXPECT_EQ(0, exitCode);
}

// While the menu that Alt+E opened shows, the field keeps its selection and the items are those
// of the field; the arrows move through the items, skipping the ones that do not apply.
TEST_F(KeyboardTest, AnOpenMenuLeavesTheFieldAsItWas) {
    const int exitCode = RunProgram([] {
        QApplication::clipboard()->setText("7");
        QLineEdit& altura = Named<QLineEdit>("altura");
        PressKey(Qt::Key_E, Qt::AltModifier);
        QMenu& edit = OpenMenu();
        EXPECT_TRUE(edit.actions().contains(&MenuItem("&Edit", "&Copy")));
        EXPECT_EQ("180", altura.selectedText());
        for (const char* item : { "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" }) {
            SCOPED_TRACE(item);
            EXPECT_TRUE(MenuItem("&Edit", item).isEnabled());
        }
        EXPECT_FALSE(MenuItem("&Edit", "&Undo").isEnabled());

        // Undo does not apply, so the menu opens on Cut; Down moves on to Copy.
        EXPECT_EQ(&MenuItem("&Edit", "Cu&t"), edit.activeAction());
        PressKey(Qt::Key_Down);
        EXPECT_EQ(&MenuItem("&Edit", "&Copy"), edit.activeAction());
        PressKey(Qt::Key_Return);
        LeaveMenus();
        EXPECT_EQ("180", QApplication::clipboard()->text());
        EXPECT_EQ(&altura, QApplication::focusWidget());
        EXPECT_EQ("180", altura.selectedText());
    });
    EXPECT_EQ(0, exitCode);
}

struct MenuBarVisit {
    const char* name;
    const char* from; // the control the user was in, with its text selected
    void (*leave)(); // after Alt has given the keyboard to the menu bar
    const char* to; // the control that has the focus afterwards
    const char* keptSelection;
};

void ClickInto(const char* control) {
    QTest::mouseClick(&Named<QWidget>(control), Qt::LeftButton);
}

// A field keeps its selection while the menu bar holds the keyboard, for the Edit menu to act on;
// going from there to another control drops it, as leaving a native field does.
const MenuBarVisit kMenuBarVisits[] = {
    { "AlturaThenEscapeBack", "altura", [] { LeaveMenus(); }, "altura", "180" },
    { "AlturaThenClickIntoPeso", "altura", [] { ClickInto("peso"); }, "peso", "" },
    { "PesoThenClickIntoAltura", "peso", [] { ClickInto("altura"); }, "altura", "" },
    { "ComboBoxThenClickIntoAltura", "ComboBox1", [] { ClickInto("altura"); }, "altura", "" },
};

void PrintTo(const MenuBarVisit& row, std::ostream* out) {
    *out << row.name;
}

QLineEdit& LineEditOf(const char* control) {
    if (auto* comboBox = qobject_cast<QComboBox*>(&Named<QWidget>(control)))
        return *comboBox->lineEdit();
    return Named<QLineEdit>(control);
}

class MenuBarVisitTest : public ProgramTestWithRows<MenuBarVisit> { };

TEST_P(MenuBarVisitTest, TheKeptSelectionStaysOnlyInTheFieldItWasKeptFor) {
    const MenuBarVisit& row = GetParam();
    const int exitCode = RunProgram([&row] {
        QWidget& from = Named<QWidget>(row.from);
        from.setFocus(Qt::TabFocusReason);
        LineEditOf(row.from).selectAll();
        const QString selected = LineEditOf(row.from).selectedText();
        ASSERT_FALSE(selected.isEmpty());

        PressKey(Qt::Key_Alt);
        ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            << "Alt did not give the keyboard to the menu bar";
        EXPECT_EQ(selected, LineEditOf(row.from).selectedText()) << "lost when the bar took it";

        row.leave();
        EXPECT_EQ(&Named<QWidget>(row.to), QApplication::focusWidget());
        EXPECT_EQ(row.keptSelection, LineEditOf(row.from).selectedText());
    });
    EXPECT_EQ(0, exitCode);
}

INSTANTIATE_TEST_SUITE_P(EachWay, MenuBarVisitTest, ::testing::ValuesIn(kMenuBarVisits),
    [](const ::testing::TestParamInfo<MenuBarVisit>& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace lomvera::gui
