/*
 * Checks how a ComboBox splits its initial value into rows and keeps its selected row, its text
 * and its TextChanged event in step. Changes come from the program through the setters or from the
 * user through the User methods. The fixture attaches a RecordingWindow, whose list of calls shows
 * which changes raised the event and with what text.
 */
#include "framework/desktop/combo_box.h"
#include "recording_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using framework::ComboBox;
using framework::New;
using framework::Ref;
using framework_test::RecordingWindow;

using Items = std::vector<std::string>;

// An empty value gives no items rather than one empty item, while two returns in a row do give an
// empty item between them.
TEST(ComboBoxItemsTest, InitialValueSplitsAtCarriageReturns) {
    const struct {
        const char* name;
        std::string initialValue;
        Items items;
    } rows[] = {
        { "TwoItems", "Masculino\rFeminino", { "Masculino", "Feminino" } },
        { "Empty", "", {} },
        { "OneItem", "Masculino", { "Masculino" } },
        { "EmptyItemBetweenTwoReturns", "a\r\rb", { "a", "", "b" } },
        { "LineFeedIsNotASeparator", "a\nb", { "a\nb" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<ComboBox> comboBox = New<ComboBox>();
        comboBox->SetInitialValue(row.initialValue);
        EXPECT_EQ(comboBox->Items(), row.items);
        EXPECT_EQ(comboBox->InitialValue(), row.initialValue);
    }
}

// Masculino / Feminino with the TextChanged handler recording into a window.
class ComboBoxTest : public testing::Test {
protected:
    // The initial value is set before the handler is attached, so the recorded calls come only
    // from what the test does afterwards.
    void SetUp() override {
        comboBox->SetInitialValue("Masculino\rFeminino");
        framework_test::Attach(*comboBox, "TextChanged", *window, "ComboChanged");
    }

    Items ChangedTexts() const {
        Items texts;
        for (const auto& call : window->calls) {
            // Each recorded call must also name this combo box as its sender, so tests that
            // compare only the texts still check it.
            EXPECT_EQ(call.control, comboBox.get());
            texts.push_back(call.text);
        }
        return texts;
    }

    // Declared before the combo box and so destroyed after it, because an attached handler does
    // not keep its window alive.
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<ComboBox> comboBox = New<ComboBox>();
};

TEST_F(ComboBoxTest, NothingIsSelectedAtFirst) {
    EXPECT_EQ(comboBox->SelectedRowIndex(), -1);
    EXPECT_EQ(comboBox->Text(), "");
}

TEST_F(ComboBoxTest, SelectingARowTakesItsTextAndRaisesTextChanged) {
    comboBox->SetSelectedRowIndex(1);
    EXPECT_EQ(comboBox->SelectedRowIndex(), 1);
    EXPECT_EQ(comboBox->Text(), "Feminino");
    comboBox->UserSelectedRow(0);
    EXPECT_EQ(comboBox->SelectedRowIndex(), 0);
    EXPECT_EQ(comboBox->Text(), "Masculino");
    EXPECT_EQ(ChangedTexts(), (Items { "Feminino", "Masculino" }));
}

TEST_F(ComboBoxTest, ARowOutsideTheListSelectsNothingAndKeepsTheText) {
    // With two items, 2 is the first row past the end. The extremes catch a narrowing of the
    // index: cut to 32 bits, the smallest value would become 0 and wrongly select the first row.
    const std::int64_t rows[] = { -1, 2, 100, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max() };
    for (std::int64_t row : rows) {
        SCOPED_TRACE(row);
        // Each pass starts again from row 0, so the text to be kept is known. Clearing the calls
        // then drops any event this selection raised.
        comboBox->SetSelectedRowIndex(0);
        window->calls.clear();
        comboBox->SetSelectedRowIndex(row);
        EXPECT_EQ(comboBox->SelectedRowIndex(), -1);
        EXPECT_EQ(comboBox->Text(), "Masculino");
        EXPECT_TRUE(window->calls.empty());
    }
}

TEST_F(ComboBoxTest, UserEditedTextSetsTheTextAndFindsItsRow) {
    const struct {
        const char* name;
        const char* typed;
        std::int64_t row;
    } rows[] = {
        { "TypedAnItem", "Feminino", 1 },
        { "TypedSomethingElse", "Outro", -1 },
        { "TypedAnItemInOtherCase", "masculino", -1 },
        { "TypedTheFirstItem", "Masculino", 0 },
    };
    // The combo box is not reset between rows. Every typed text differs from the one before it, so
    // each row expects exactly one event; the match with an item is exact, including case.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window->calls.clear();
        comboBox->UserEditedText(row.typed);
        EXPECT_EQ(comboBox->Text(), row.typed);
        EXPECT_EQ(comboBox->SelectedRowIndex(), row.row);
        EXPECT_EQ(ChangedTexts(), (Items { row.typed }));
    }
}

TEST_F(ComboBoxTest, SetTextRaisesTextChangedOnlyWhenTheTextChanges) {
    comboBox->SetText("Outro");
    comboBox->SetText("Outro");
    // The second SetText finds the text already there and adds no call.
    EXPECT_EQ(ChangedTexts(), (Items { "Outro" }));
}

} // namespace
