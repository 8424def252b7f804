/*
 * Keeps a combo box's rows, selected row and text in step, whether the program or the user changes
 * them. Both ways end in SetText, the one place that raises "TextChanged", and it does so when
 * SetAndRefresh returns true.
 */
#include "framework/desktop/combo_box.h"

#include "framework/desktop/font_properties.h"

namespace framework {

const Class& ComboBox::StaticClass() {
    return ClassBuilder<ComboBox>::Obtain(
        Control::StaticClass(), [](ClassBuilder<ComboBox>& builder) {
            builder.Property<std::string>("Hint", &ComboBox::Hint, &ComboBox::SetHint)
                .Property<std::string>(
                    "InitialValue", &ComboBox::InitialValue, &ComboBox::SetInitialValue)
                .Property<std::int64_t>(
                    "SelectedRowIndex", &ComboBox::SelectedRowIndex, &ComboBox::SetSelectedRowIndex)
                .KeptProperty<bool>("AllowFocusRing")
                .Property<std::string>("Text", &ComboBox::Text, &ComboBox::SetText)
                .Property<bool>("AllowAutoComplete", &ComboBox::AllowAutoComplete,
                    &ComboBox::SetAllowAutoComplete);
            DescribeFontProperties(builder);
        });
}

std::string ComboBox::InitialValue() const {
    std::string joined;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        joined += (i ? "\r" : "") + m_items[i];
    return joined;
}

void ComboBox::SetInitialValue(std::string items) {
    std::vector<std::string> split;
    if (!items.empty()) {
        std::size_t start = 0;
        // "A\rB" gives "A" within the loop and "B" after it. A trailing separator yields a last
        // empty row, while an empty string yields no rows.
        for (std::size_t cr; (cr = items.find('\r', start)) != std::string::npos; start = cr + 1)
            split.push_back(items.substr(start, cr - start));
        split.push_back(items.substr(start));
    }
    // When the rows are replaced, the old index no longer stands for the same row, so the
    // selection is dropped; the text stays.
    if (SetAndRefresh(m_items, std::move(split)))
        m_selectedRow = -1;
}

void ComboBox::SetSelectedRowIndex(std::int64_t row) {
    RequireMainThread();
    bool inList = row >= 0 && static_cast<std::uint64_t>(row) < m_items.size();
    // A row outside the list, such as 3 of 3, becomes -1 and leaves the text as it was. The index
    // is set before SetText, so a "TextChanged" handler reads the new row.
    m_selectedRow = inList ? row : -1;
    if (inList)
        SetText(m_items[static_cast<std::size_t>(row)]);
    Changed();
}

void ComboBox::SetText(std::string text) {
    if (SetAndRefresh(m_text, std::move(text)))
        RaiseControlEvent("TextChanged");
}

void ComboBox::SetHint(std::string hint) {
    SetAndRefresh(m_hint, std::move(hint));
}
void ComboBox::SetAllowAutoComplete(bool allow) {
    SetAndRefresh(m_allowAutoComplete, allow);
}

// Typed text selects the first row equal to it, case included, and otherwise none; with duplicate
// rows the earliest wins. The row is settled before SetText raises the event.
void ComboBox::UserEditedText(const std::string& text) {
    RequireMainThread();
    m_selectedRow = -1;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == text) {
            m_selectedRow = static_cast<std::int64_t>(i);
            break;
        }
    }
    SetText(text);
}

void ComboBox::UserSelectedRow(std::int64_t row) {
    SetSelectedRowIndex(row);
}

} // namespace framework
