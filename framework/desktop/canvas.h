#pragma once

#include "framework/desktop/control.h"
#include "framework/desktop/picture.h"

namespace framework {

// A drawing surface that shows its backdrop picture and reports double-clicks.
class Canvas : public Control {
    FRAMEWORK_CLASS("Canvas")
public:
    Canvas() = default;

    const Ref<Picture>& Backdrop() const { return m_backdrop; }
    void SetBackdrop(Ref<Picture> picture);
    bool AllowFocus() const { return m_allowFocus; }
    void SetAllowFocus(bool allowFocus);

    // Raises "DoubleClick" with x and y, measured from the canvas's top-left corner.
    void UserDoubleClicked(std::int64_t x, std::int64_t y);

private:
    Ref<Picture> m_backdrop;
    bool m_allowFocus = false;
};

} // namespace framework
