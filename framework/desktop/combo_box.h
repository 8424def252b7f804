#pragma once

#include "framework/desktop/control.h"

#include <vector>

namespace framework {

// An editable combo box: a list of items and a text that the user may also type. Every change
// of the text, typed or by picking a row, raises "TextChanged".
class ComboBox : public Control {
    FRAMEWORK_CLASS("ComboBox")
public:
    ComboBox() = default;

    // The items, written as one text with a carriage return between two items.
    std::string InitialValue() const;
    void SetInitialValue(std::string items);
    const std::vector<std::string>& Items() const { return m_items; }
    // -1 when the text is not one picked from the list.
    std::int64_t SelectedRowIndex() const { return m_selectedRow; }
    // Takes the row's item as the text; an index outside the list selects nothing.
    void SetSelectedRowIndex(std::int64_t row);
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const std::string& Hint() const { return m_hint; }
    void SetHint(std::string hint);
    bool AllowAutoComplete() const { return m_allowAutoComplete; }
    void SetAllowAutoComplete(bool allow);

    // The user typed, pasted or deleted to make text.
    void UserEditedText(const std::string& text);
    // The user picked a row from the list.
    void UserSelectedRow(std::int64_t row);

private:
    std::vector<std::string> m_items;
    std::int64_t m_selectedRow = -1;
    std::string m_text;
    std::string m_hint;
    bool m_allowAutoComplete = false;
};

} // namespace framework
