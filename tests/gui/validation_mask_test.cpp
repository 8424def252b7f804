/*
 * Types and pastes into the running program's altura field and checks that whatever the ### mask
 * does not take leaves the window as it was. One RunProgram script walks the field through 18,
 * 180, empty and 12, so each table of refused edits relies on the text the step before it left.
 * For each row Place sets the cursor or selection, the state is noted, Attempt makes the edit, and
 * the state is compared.
 */
#include "tests/gui/program_run.h"
#include "tests/gui/result_labels.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace lomvera::gui {
namespace {

// Where the edit goes: after the last digit, between the first two, or over the whole text.
enum class Where { AtEnd, AfterFirstDigit, OverAll };

// A row fills either typed or pasted. Attempt looks at typed first and reads pasted only when
// typed is null.
struct RefusedEdit {
    const char* name;
    Where where;
    const char* typed; // nullptr: pasted instead
    const char* pasted;
};

// Tried on "18", then on "180": "###" takes up to three decimal digits and nothing else.
const RefusedEdit kRefusedOnEighteen[] = {
    { "LowerCaseLetter", Where::AtEnd, "a", nullptr },
    { "UpperCaseLetter", Where::AtEnd, "Z", nullptr },
    { "Minus", Where::AtEnd, "-", nullptr },
    { "Plus", Where::AtEnd, "+", nullptr },
    { "DecimalPoint", Where::AtEnd, ".", nullptr },
    { "Space", Where::AtEnd, " ", nullptr },
    { "LetterBetweenTheDigits", Where::AfterFirstDigit, "x", nullptr },
    { "MinusOverAll", Where::OverAll, "-", nullptr },
    { "PastedDigitAndLetter", Where::AtEnd, nullptr, "5a" },
};

// With three digits in the field, one more is refused wherever it goes. The OverAll rows replace
// the selection, so the pasted text alone is judged: "1234" is one digit too long, and "12a" has
// the right length but a letter. Neither leaves its good beginning behind.
const RefusedEdit kRefusedOnOneHundredEighty[] = {
    { "FourthDigit", Where::AtEnd, "5", nullptr },
    { "FourthDigitBetweenTheDigits", Where::AfterFirstDigit, "5", nullptr },
    { "PastedTwoDigitsAndALetterOverAll", Where::OverAll, nullptr, "12a" },
    { "PastedFourDigitsOverAll", Where::OverAll, nullptr, "1234" },
};

void Place(QLineEdit& field, Where where) {
    if (where == Where::OverAll) {
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        return;
    }
    // End also drops the selection an OverAll row may have left; Home and Right then put the
    // cursor at position 1.
    QTest::keyClick(&field, Qt::Key_End);
    if (where == Where::AfterFirstDigit) {
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClick(&field, Qt::Key_Right);
    }
}

void Attempt(QLineEdit& field, const RefusedEdit& edit) {
    if (edit.typed) {
        QTest::keyClicks(&field, edit.typed);
        return;
    }
    QApplication::clipboard()->setText(edit.pasted);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// Refused means untouched: the text, and where the cursor and selection were, as a person left
// them.
void ExpectRefused(QLineEdit& field, const RefusedEdit& edit) {
    SCOPED_TRACE(edit.name);
    Place(field, edit.where);
    // Noted after Place, which itself moves the cursor and the selection.
    const QString text = field.text();
    const int cursor = field.cursorPosition();
    const QString selected = field.selectedText();
    const Results results = ShownResults();
    Attempt(field, edit);
    EXPECT_EQ(text, field.text());
    EXPECT_EQ(cursor, field.cursorPosition());
    EXPECT_EQ(selected, field.selectedText());
    EXPECT_EQ(results, ShownResults());
}

class ValidationMaskTest : public ProgramTest { };

TEST_F(ValidationMaskTest, AlturaTakesUpToThreeDigitsTypedOrPasted) {
    const int exitCode = RunProgram([] {
        QLineEdit& altura = Named<QLineEdit>("altura");
        altura.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&altura, Qt::Key_End);
        QTest::keyClick(&altura, Qt::Key_Backspace);
        // 80 kg at 18 cm: 80 / 0.0324 = 2469.1358...; ideal (18 - 100) * 0.9 = -73.8.
        ASSERT_EQ("18", altura.text());
        // An assertion, because the refused rows below mean something only while the field holds
        // 18.
        ASSERT_EQ(ExpectedResults("2469.136", 6, "-73.8"), ShownResults());
        for (const RefusedEdit& edit : kRefusedOnEighteen)
            ExpectRefused(altura, edit);

        // A digit still fits, and the results follow it back to the starting 180 cm.
        QTest::keyClick(&altura, Qt::Key_End);
        QTest::keyClicks(&altura, "0");
        ASSERT_EQ("180", altura.text());
        // 80 / (1.8 * 1.8) = 24.69136 and (180 - 100) * 0.9 = 72.
        ASSERT_EQ(ExpectedResults("24.69136", 2, "72"), ShownResults());
        for (const RefusedEdit& edit : kRefusedOnOneHundredEighty)
            ExpectRefused(altura, edit);

        // The field is emptied first: 12 pasted after 180 would make five digits and be refused.
        QTest::keyClick(&altura, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&altura, Qt::Key_Delete);
        ASSERT_EQ("", altura.text());
        QApplication::clipboard()->setText("12");
        QTest::keyClick(&altura, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ("12", altura.text());
        // 80 / (0.12 * 0.12) = 5555.555...; (12 - 100) * 0.9 = -79.2.
        EXPECT_EQ(ExpectedResults("5555.556", 6, "-79.2"), ShownResults());
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
