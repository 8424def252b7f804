/*
 * Keeps a text field's state and decides which edits by the user are accepted. An edit passes the
 * read-only, length and mask checks in UserEditedText and then goes on to SetText, which stores
 * it, refreshes the view and raises "TextChanged". Text set by the program enters at SetText and
 * so skips those checks.
 */
#include "framework/desktop/text_field.h"

#include "framework/desktop/font_properties.h"

namespace framework {

const Class& TextField::StaticClass() {
    return ClassBuilder<TextField>::Obtain(
        Control::StaticClass(), [](ClassBuilder<TextField>& builder) {
            builder.Property<bool>("HasBorder", &TextField::HasBorder, &TextField::SetHasBorder)
                .KeptProperty<std::string>("Format")
                .Property<bool>("Password", &TextField::Password, &TextField::SetPassword)
                .KeptProperty<bool>("AllowFocusRing")
                .Property<std::string>("Hint", &TextField::Hint, &TextField::SetHint)
                .Property<std::string>("Text", &TextField::Text, &TextField::SetText)
                .KeptProperty<bool>("AllowTabs")
                .KeptProperty<std::int64_t>("TextAlignment")
                .KeptProperty<bool>("AllowSpellChecking")
                .Property<std::int64_t>("MaximumCharactersAllowed",
                    &TextField::MaximumCharactersAllowed, &TextField::SetMaximumCharactersAllowed)
                .Property<std::string>(
                    "ValidationMask", &TextField::ValidationMask, &TextField::SetValidationMask)
                .Property<bool>("ReadOnly", &TextField::ReadOnly, &TextField::SetReadOnly);
            DescribeFontProperties(builder);
        });
}

// A '#' in the mask takes one digit, and any other character must appear as itself. Text shorter
// than the mask fits, so that it can be typed step by step: with "##/##", "12/3" fits, but "1/"
// fails because position 1 needs a digit.
bool FitsMask(const std::string& mask, const std::string& text) {
    if (mask.empty())
        return true;
    // This also keeps mask[i] within range in the loop below.
    if (text.size() > mask.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool fits = mask[i] == '#' ? (text[i] >= '0' && text[i] <= '9') : text[i] == mask[i];
        if (!fits)
            return false;
    }
    return true;
}

// The event follows only a real change, so a handler that sets the same text again does not start
// another round. The view has been refreshed by the time handlers run.
void TextField::SetText(std::string text) {
    if (SetAndRefresh(m_text, std::move(text)))
        RaiseControlEvent("TextChanged");
}

// The text already in the field is not checked against the new mask; the next edit by the user is.
void TextField::SetValidationMask(std::string mask) {
    SetAndRefresh(m_validationMask, std::move(mask));
}
void TextField::SetReadOnly(bool readOnly) {
    SetAndRefresh(m_readOnly, readOnly);
}
void TextField::SetHint(std::string hint) {
    SetAndRefresh(m_hint, std::move(hint));
}
void TextField::SetHasBorder(bool hasBorder) {
    SetAndRefresh(m_hasBorder, hasBorder);
}
void TextField::SetPassword(bool password) {
    SetAndRefresh(m_password, password);
}
void TextField::SetMaximumCharactersAllowed(std::int64_t maximum) {
    SetAndRefresh(m_maximumCharacters, maximum);
}
void TextField::SetBackgroundColor(Ref<ColorGroup> color) {
    SetAndRefresh(m_backgroundColor, std::move(color));
}
void TextField::SetTextColor(Ref<ColorGroup> color) {
    SetAndRefresh(m_textColor, std::move(color));
}

// False means that the edit was refused and the field still has its old text. Text equal to the
// current one returns true but raises no event.
bool TextField::UserEditedText(const std::string& text) {
    RequireMainThread();
    // A maximum of zero or less means no limit. Testing the sign first matters, since a negative
    // number cast to size_t would become huge. With a maximum of 5, a size of 5 passes and 6 is
    // refused.
    bool tooLong
        = m_maximumCharacters > 0 && text.size() > static_cast<std::size_t>(m_maximumCharacters);
    if (m_readOnly || tooLong || !FitsMask(m_validationMask, text))
        return false;
    SetText(text);
    return true;
}

} // namespace framework
