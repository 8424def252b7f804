/*
 * Adds a caption and two role flags to the common control state, and offers the entry point
 * through which a view reports a press.
 */
#pragma once

#include "framework/desktop/control.h"

namespace framework {

class PushButton : public Control {
    FRAMEWORK_CLASS("PushButton")
public:
    PushButton() = default;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption);
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool isCancel);

    // Raises "Pressed".
    void UserPressed();

private:
    std::string m_caption;
    // Independent of m_cancel: setting one leaves the other as it was.
    bool m_default = false;
    bool m_cancel = false;
};

} // namespace framework
