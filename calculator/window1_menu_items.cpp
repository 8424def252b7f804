/*
 * Finds the window's menu items by name through its current menu bar, on every call, and keeps
 * none of them. Layout sets that bar, so the accessors belong after it; without a bar they raise a
 * NilObjectException.
 */
#include "calculator/window1.h"
#include "framework/runtime/cast.h"

namespace lomvera {

namespace {

// The one body of the twelve accessors: the item of that name anywhere below the window's bar.
template <typename Kind> Ref<Kind> NamedMenuItem(const Window1& window, const char* name) {
    Ref<framework::MenuBar> bar = window.GetMenuBar();
    if (!bar)
        framework::Raise<framework::NilObjectException>("the window has no menu bar");
    // The missing bar is the one case checked here. What FindItem gives for an unknown name goes
    // through the cast without a further check.
    return framework::KindCast<Kind>(Ref<framework::Object>(bar->FindItem(name)));
}

} // namespace

using framework::MenuItem;

Ref<MenuItem> Window1::HelpMenu() {
    return NamedMenuItem<MenuItem>(*this, "HelpMenu");
}
Ref<MenuItem> Window1::EditMenu() {
    return NamedMenuItem<MenuItem>(*this, "EditMenu");
}
Ref<MenuItem> Window1::EditSelectAll() {
    return NamedMenuItem<MenuItem>(*this, "EditSelectAll");
}
Ref<MenuItem> Window1::EditSeparator2() {
    return NamedMenuItem<MenuItem>(*this, "EditSeparator2");
}
Ref<MenuItem> Window1::EditClear() {
    return NamedMenuItem<MenuItem>(*this, "EditClear");
}
Ref<MenuItem> Window1::EditPaste() {
    return NamedMenuItem<MenuItem>(*this, "EditPaste");
}
Ref<MenuItem> Window1::EditCopy() {
    return NamedMenuItem<MenuItem>(*this, "EditCopy");
}
Ref<MenuItem> Window1::EditCut() {
    return NamedMenuItem<MenuItem>(*this, "EditCut");
}
Ref<MenuItem> Window1::EditSeparator1() {
    return NamedMenuItem<MenuItem>(*this, "EditSeparator1");
}
Ref<MenuItem> Window1::EditUndo() {
    return NamedMenuItem<MenuItem>(*this, "EditUndo");
}
Ref<MenuItem> Window1::FileMenu() {
    return NamedMenuItem<MenuItem>(*this, "FileMenu");
}
// Unlike the other eleven, this asks for a QuitMenuItem, so the item called "FileQuit" has to be
// created as that kind.
Ref<framework::QuitMenuItem> Window1::FileQuit() {
    return NamedMenuItem<framework::QuitMenuItem>(*this, "FileQuit");
}

} // namespace lomvera
