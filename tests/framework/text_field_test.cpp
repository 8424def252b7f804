/*
 * Checks the mask matcher on its own, then the two ways a text field takes new text: SetText,
 * which ignores the mask, and UserEditedText, which answers whether the edit was taken. The
 * fixture ties the field's TextChanged event to a recording window. Tests can therefore compare
 * the final text with the list of events raised on the way to it.
 */
#include "framework/desktop/text_field.h"
#include "recording_window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using framework::FitsMask;
using framework::New;
using framework::Ref;
using framework::TextField;
using framework_test::RecordingWindow;

struct MaskRow {
    const char* name;
    const char* mask;
    const char* text;
};

// A text shorter than its mask fits, because it may be half typed: "18" is a valid start for
// "###", and "12-" for "##-##". An empty mask limits neither the characters nor the length.
TEST(FitsMaskTest, AcceptsWhatTheMaskAllows) {
    const MaskRow rows[] = {
        { "NothingTypedYet", "###", "" },
        { "OneDigit", "###", "7" },
        { "TwoDigits", "###", "18" },
        { "ThreeDigits", "###", "180" },
        { "LeadingZeros", "###", "007" },
        { "EmptyMaskTakesEmptyText", "", "" },
        { "EmptyMaskTakesLetters", "", "abc" },
        { "EmptyMaskTakesAnyLength", "", "-12.5 kg and more" },
        { "LiteralCharacterStandsForItself", "##-##", "12-34" },
        { "ShorterThanALiteralMask", "##-##", "12-" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(FitsMask(row.mask, row.text));
    }
}

// The mask also caps the length, so "1234" fails "###" although all its characters are digits. A
// literal must stand in its own place: "123" fails "##-##" at the third character.
TEST(FitsMaskTest, RefusesWhatTheMaskDoesNotAllow) {
    const MaskRow rows[] = {
        { "FourthDigit", "###", "1234" },
        { "Letter", "###", "a" },
        { "LetterAfterDigits", "###", "12a" },
        { "MinusSign", "###", "-1" },
        { "PlusSign", "###", "+1" },
        { "LeadingBlank", "###", " 1" },
        { "TrailingBlank", "###", "1 " },
        { "DecimalPoint", "###", "1.5" },
        { "NonAsciiDigitLookalike", "###", "\xd9\xa1" },
        { "WrongLiteral", "##-##", "12/34" },
        { "DigitWhereTheLiteralGoes", "##-##", "123" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(FitsMask(row.mask, row.text));
    }
}

// A text field whose TextChanged handler records into a window.
class TextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        framework_test::Attach(*field, "TextChanged", *window, "FieldChanged");
    }

    // Checks the handler and the sender of each recorded call on the way, so the tests need to
    // compare only the texts, in the order they were raised.
    std::vector<std::string> ChangedTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : window->calls) {
            EXPECT_EQ(call.handler, "FieldChanged");
            EXPECT_EQ(call.control, field.get());
            texts.push_back(call.text);
        }
        return texts;
    }

    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<TextField> field = New<TextField>();
};

// A new field is empty, so the four calls make two changes: "" to "180", then "180" to "". The
// repeats must raise nothing.
TEST_F(TextFieldTest, SetTextRaisesTextChangedOnlyWhenTheTextChanges) {
    field->SetText("180");
    field->SetText("180");
    field->SetText("");
    field->SetText("");
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(ChangedTexts(), (std::vector<std::string> { "180", "" }));
}

// "abcd" breaks "###" by its letters and by its length, yet it is stored and raises the event.
TEST_F(TextFieldTest, SetTextIsNotBoundByTheMask) {
    field->SetValidationMask("###");
    field->SetText("abcd");
    EXPECT_EQ(field->Text(), "abcd");
    EXPECT_EQ(ChangedTexts(), (std::vector<std::string> { "abcd" }));
}

TEST_F(TextFieldTest, UserEditedTextTakesAnEditThatFits) {
    field->SetValidationMask("###");
    EXPECT_TRUE(field->UserEditedText("18"));
    EXPECT_TRUE(field->UserEditedText("180"));
    EXPECT_EQ(field->Text(), "180");
    EXPECT_EQ(ChangedTexts(), (std::vector<std::string> { "18", "180" }));
}

TEST_F(TextFieldTest, UserEditedTextRefusesAndChangesNothing) {
    const struct {
        const char* name;
        const char* mask;
        bool readOnly;
        std::int64_t maximum;
        const char* typed;
    } rows[] = {
        { "LetterAgainstTheMask", "###", false, 0, "12a" },
        { "FourthDigitAgainstTheMask", "###", false, 0, "1234" },
        { "SignAgainstTheMask", "###", false, 0, "-12" },
        { "ReadOnlyRefusesEvenWhatFits", "###", true, 0, "123" },
        { "ReadOnlyWithoutAMask", "", true, 0, "anything" },
        { "LongerThanTheMaximum", "", false, 2, "123" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Hides the fixture's field, so that no mask, flag or maximum carries over from one row to
        // the next.
        Ref<TextField> field = New<TextField>();
        field->SetText("12");
        field->SetValidationMask(row.mask);
        field->SetReadOnly(row.readOnly);
        field->SetMaximumCharactersAllowed(row.maximum);
        // Attached after the set-up, because SetText("12") changes an empty field and would itself
        // be recorded. The window is shared by the rows, so its list must still be empty after
        // each of them.
        framework_test::Attach(*field, "TextChanged", *window, "FieldChanged");

        EXPECT_FALSE(field->UserEditedText(row.typed));
        EXPECT_EQ(field->Text(), "12");
        EXPECT_TRUE(window->calls.empty());
    }
}

} // namespace
