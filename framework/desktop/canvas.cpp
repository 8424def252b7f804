/*
 * Describes the canvas's properties and turns a double-click reported by the platform side into
 * the program's "DoubleClick" event.
 */
#include "framework/desktop/canvas.h"

#include "framework/runtime/class_builder.h"

namespace framework {

const Class& Canvas::StaticClass() {
    return ClassBuilder<Canvas>::Obtain(Control::StaticClass(), [](ClassBuilder<Canvas>& builder) {
        builder.KeptProperty<bool>("AllowFocusRing")
            .Property<bool>("AllowFocus", &Canvas::AllowFocus, &Canvas::SetAllowFocus)
            .KeptProperty<bool>("AllowTabs")
            .KeptProperty<std::string>("InitialParent");
    });
}

void Canvas::SetBackdrop(Ref<Picture> picture) {
    SetAndRefresh(m_backdrop, std::move(picture));
}
void Canvas::SetAllowFocus(bool allowFocus) {
    SetAndRefresh(m_allowFocus, allowFocus);
}

// The coordinates follow in the order x, y, which is how a handler such as Canvas1_DoubleClick
// takes them after the canvas itself.
void Canvas::UserDoubleClicked(std::int64_t x, std::int64_t y) {
    RaiseControlEvent("DoubleClick", { x, y });
}

} // namespace framework
