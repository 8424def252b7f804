/*
 * Holds the text, flags and colour of a text display on top of the common control state. The
 * getters read plain fields, and the view picks up changes after a setter has run.
 */
#pragma once

#include "framework/desktop/color.h"
#include "framework/desktop/control.h"

namespace framework {

class Label : public Control {
    FRAMEWORK_CLASS("Label")
public:
    Label() = default;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool multiline);
    bool Selectable() const { return m_selectable; }
    void SetSelectable(bool selectable);
    const Ref<ColorGroup>& TextColor() const { return m_textColor; }
    void SetTextColor(Ref<ColorGroup> color);

private:
    std::string m_text;
    bool m_multiline = false;
    bool m_selectable = false;
    // Empty until a colour is assigned.
    Ref<ColorGroup> m_textColor;
};

} // namespace framework
