/*
 * Describes a label's properties and stores its state through SetAndRefresh, so that assigning an
 * equal value causes no refresh. A label raises no event when its text changes.
 */
#include "framework/desktop/label.h"

#include "framework/desktop/font_properties.h"

namespace framework {

const Class& Label::StaticClass() {
    return ClassBuilder<Label>::Obtain(Control::StaticClass(), [](ClassBuilder<Label>& builder) {
        builder.Property<bool>("Multiline", &Label::Multiline, &Label::SetMultiline)
            .Property<bool>("Selectable", &Label::Selectable, &Label::SetSelectable)
            .KeptProperty<std::int64_t>("TextAlignment")
            .Property<std::string>("Text", &Label::Text, &Label::SetText);
        // The font keys join the same table, after the label's own.
        DescribeFontProperties(builder);
    });
}

void Label::SetText(std::string text) {
    SetAndRefresh(m_text, std::move(text));
}
void Label::SetMultiline(bool multiline) {
    SetAndRefresh(m_multiline, multiline);
}
void Label::SetSelectable(bool selectable) {
    SetAndRefresh(m_selectable, selectable);
}
// The colour has no entry in the property table above; it is set by calling this.
void Label::SetTextColor(Ref<ColorGroup> color) {
    SetAndRefresh(m_textColor, std::move(color));
}

} // namespace framework
