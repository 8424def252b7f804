/*
 * Describes a button's properties and turns a press by the user into the "Pressed" event. The
 * setters only store state and refresh the view; they raise nothing.
 */
#include "framework/desktop/push_button.h"

#include "framework/desktop/font_properties.h"

namespace framework {

const Class& PushButton::StaticClass() {
    return ClassBuilder<PushButton>::Obtain(
        Control::StaticClass(), [](ClassBuilder<PushButton>& builder) {
            builder.KeptProperty<std::int64_t>("MacButtonStyle")
                .Property<bool>("Cancel", &PushButton::Cancel, &PushButton::SetCancel)
                .Property<std::string>("Caption", &PushButton::Caption, &PushButton::SetCaption)
                .Property<bool>("Default", &PushButton::Default, &PushButton::SetDefault);
            DescribeFontProperties(builder);
        });
}

void PushButton::SetCaption(std::string caption) {
    SetAndRefresh(m_caption, std::move(caption));
}
// Affects this button alone: another button whose flag is set keeps it.
void PushButton::SetDefault(bool isDefault) {
    SetAndRefresh(m_default, isDefault);
}
void PushButton::SetCancel(bool isCancel) {
    SetAndRefresh(m_cancel, isCancel);
}

// No extra values are passed, so a handler receives just the button. The Enabled flag is not
// consulted here.
void PushButton::UserPressed() {
    RaiseControlEvent("Pressed");
}

} // namespace framework
