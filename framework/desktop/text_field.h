#pragma once

#include "framework/desktop/color.h"
#include "framework/desktop/control.h"

namespace framework {

// Whether text fits a validation mask: each '#' takes one decimal digit, any other character
// stands for itself, and the text may be shorter than the mask. An empty mask takes anything.
bool FitsMask(const std::string& mask, const std::string& text);

// A single-line text field. The program sets its text freely; what the user types or pastes
// must fit the validation mask, or the edit is refused and nothing changes.
class TextField : public Control {
    FRAMEWORK_CLASS("TextField")
public:
    TextField() = default;

    const std::string& Text() const { return m_text; }
    // Raises "TextChanged" when the text changes.
    void SetText(std::string text);
    const std::string& ValidationMask() const { return m_validationMask; }
    void SetValidationMask(std::string mask);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    const std::string& Hint() const { return m_hint; }
    void SetHint(std::string hint);
    bool HasBorder() const { return m_hasBorder; }
    void SetHasBorder(bool hasBorder);
    bool Password() const { return m_password; }
    void SetPassword(bool password);
    std::int64_t MaximumCharactersAllowed() const { return m_maximumCharacters; }
    void SetMaximumCharactersAllowed(std::int64_t maximum);

    const Ref<ColorGroup>& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Ref<ColorGroup> color);
    const Ref<ColorGroup>& TextColor() const { return m_textColor; }
    void SetTextColor(Ref<ColorGroup> color);

    // The user typed, pasted, cut or undid to make text. False, and nothing changes, when the
    // mask refuses it.
    bool UserEditedText(const std::string& text);

private:
    std::string m_text;
    std::string m_validationMask;
    bool m_readOnly = false;
    std::string m_hint;
    bool m_hasBorder = true;
    bool m_password = false;
    std::int64_t m_maximumCharacters = 0;
    Ref<ColorGroup> m_backgroundColor;
    Ref<ColorGroup> m_textColor;
};

} // namespace framework
