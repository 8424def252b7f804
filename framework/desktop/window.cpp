/*
 * Registers the desktop window class with the runtime and carries a window from construction to
 * closing. Constructor raises the opening events, enters the window in a process-wide list of
 * references and has the platform show it; Close undoes this in reverse, telling the platform
 * first and dropping the list's reference last. ImplicitInstance and OpenWindows read the same
 * list, so a window is found from the end of its Constructor until Close has finished. The
 * property setters go through SetAndRefresh, and named controls are kept in a vector in the order
 * they were registered.
 */
#include "framework/desktop/window.h"

#include "framework/desktop/platform.h"
#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

#include <algorithm>

namespace framework {

namespace {

// The framework's hold on open windows; released by the finalisers at the latest.
std::vector<Ref<Window>>& OpenWindowList() {
    // Built on first use, so the finaliser is registered once. The vector itself is never deleted:
    // a call that comes after the finalisers finds an empty list and not a destroyed one. Swapping
    // with a temporary empties the list before the references are released, so code run by a
    // window's destructor no longer sees the windows there.
    static auto* windows = [] {
        auto* list = new std::vector<Ref<Window>>;
        runtime::AtFinalisation([list] { std::vector<Ref<Window>>().swap(*list); });
        return list;
    }();
    return *windows;
}

} // namespace

const Class& Window::StaticClass() {
    // The strings are the names the class is registered under and must stay as they are for
    // whatever looks members up by name. "Type" is the one property given no getter or setter of
    // Window here.
    return ClassBuilder<Window>::Obtain(
        UIElement::StaticClass(), [](ClassBuilder<Window>& builder) {
            builder.Method("Constructor", &Window::Constructor)
                .Method("FindControl", &Window::FindControl)
                .Method("Close", &Window::Close)
                .Attribute("DefaultEvent", "Opening")
                .Property<std::int64_t>("Width", &Window::Width, &Window::SetWidth)
                .Property<std::int64_t>("Height", &Window::Height, &Window::SetHeight)
                .Property<std::int64_t>(
                    "MinimumWidth", &Window::MinimumWidth, &Window::SetMinimumWidth)
                .Property<std::int64_t>(
                    "MinimumHeight", &Window::MinimumHeight, &Window::SetMinimumHeight)
                .Property<std::int64_t>(
                    "MaximumWidth", &Window::MaximumWidth, &Window::SetMaximumWidth)
                .Property<std::int64_t>(
                    "MaximumHeight", &Window::MaximumHeight, &Window::SetMaximumHeight)
                .KeptProperty<std::int64_t>("Type")
                .Property<std::string>("Title", &Window::Title, &Window::SetTitle)
                .Property<bool>(
                    "HasCloseButton", &Window::HasCloseButton, &Window::SetHasCloseButton)
                .Property<bool>(
                    "HasMaximizeButton", &Window::HasMaximizeButton, &Window::SetHasMaximizeButton)
                .Property<bool>(
                    "HasMinimizeButton", &Window::HasMinimizeButton, &Window::SetHasMinimizeButton)
                .Property<bool>("HasFullScreenButton", &Window::HasFullScreenButton,
                    &Window::SetHasFullScreenButton)
                .Property<bool>("Resizeable", &Window::Resizeable, &Window::SetResizeable)
                .Property<bool>("FullScreen", &Window::FullScreen, &Window::SetFullScreen)
                .Property<std::int64_t>(
                    "DefaultLocation", &Window::DefaultLocation, &Window::SetDefaultLocation)
                .Property<bool>("Visible", &Window::Visible, &Window::SetVisible)
                .Property<bool>("HasBackgroundColor", &Window::HasBackgroundColor,
                    &Window::SetHasBackgroundColor)
                .ObjectProperty<ColorGroup>(
                    "BackgroundColor", &Window::BackgroundColor, &Window::SetBackgroundColor)
                .ObjectProperty<MenuBar>("MenuBar", &Window::GetMenuBar, &Window::SetMenuBar);
        });
}

Window::~Window() = default;

// The three events run while m_open is still false and the window is not yet listed, so
// ImplicitInstance cannot find it from their handlers. If an event raises an exception, the window
// is neither listed nor shown.
void Window::Constructor() {
    runtime::RequireMainThread();
    runtime::RaiseEvent(*this, "Layout");
    runtime::RaiseEvent(*this, "CreateControls");
    runtime::RaiseEvent(*this, "Opening");
    m_open = true;
    OpenWindowList().push_back(Ref<Window>(this));
    // Read only after "Opening", so a handler that sets Visible to false keeps the window from
    // being shown here.
    if (m_visible)
        CurrentPlatform().ShowWindow(*this);
}

// This setter and those below pass the value on as given and compare it with no other property: a
// width of 100 under a minimum width of 300 is not adjusted here.
void Window::SetWidth(std::int64_t width) {
    SetAndRefresh(m_width, width);
}
void Window::SetHeight(std::int64_t height) {
    SetAndRefresh(m_height, height);
}
void Window::SetMinimumWidth(std::int64_t width) {
    SetAndRefresh(m_minimumWidth, width);
}
void Window::SetMinimumHeight(std::int64_t height) {
    SetAndRefresh(m_minimumHeight, height);
}
void Window::SetMaximumWidth(std::int64_t width) {
    SetAndRefresh(m_maximumWidth, width);
}
void Window::SetMaximumHeight(std::int64_t height) {
    SetAndRefresh(m_maximumHeight, height);
}
void Window::SetTitle(std::string title) {
    SetAndRefresh(m_title, std::move(title));
}
void Window::SetHasCloseButton(bool has) {
    SetAndRefresh(m_hasCloseButton, has);
}
void Window::SetHasMaximizeButton(bool has) {
    SetAndRefresh(m_hasMaximizeButton, has);
}
void Window::SetHasMinimizeButton(bool has) {
    SetAndRefresh(m_hasMinimizeButton, has);
}
void Window::SetHasFullScreenButton(bool has) {
    SetAndRefresh(m_hasFullScreenButton, has);
}
void Window::SetResizeable(bool resizeable) {
    SetAndRefresh(m_resizeable, resizeable);
}
void Window::SetFullScreen(bool fullScreen) {
    SetAndRefresh(m_fullScreen, fullScreen);
}
void Window::SetDefaultLocation(std::int64_t location) {
    SetAndRefresh(m_defaultLocation, location);
}
// Leaves m_open and the list of open windows alone: a hidden window still counts as open and still
// needs Close.
void Window::SetVisible(bool visible) {
    SetAndRefresh(m_visible, visible);
}
void Window::SetHasBackgroundColor(bool has) {
    SetAndRefresh(m_hasBackgroundColor, has);
}
void Window::SetBackgroundColor(Ref<ColorGroup> color) {
    SetAndRefresh(m_backgroundColor, std::move(color));
}

Ref<MenuBar> Window::GetMenuBar() const {
    runtime::RequireMainThread();
    return m_menuBar;
}

void Window::SetMenuBar(Ref<MenuBar> menuBar) {
    SetAndRefresh(m_menuBar, std::move(menuBar));
}

// Both checks come before the insertion, so a refused control leaves the list as it was. The name
// check calls the virtual FindControl, so an override in a derived class also has a say in which
// names are taken.
void Window::RegisterControl(const std::string& name, Ref<Control> control) {
    runtime::RequireMainThread();
    if (!control)
        Raise<NilObjectException>("registering nothing as control " + name);
    if (FindControl(name))
        Raise<RuntimeException>("a control named " + name + " is registered already");
    m_controls.emplace_back(name, std::move(control));
    Changed();
}

Ref<Object> Window::FindControl(const std::string& name) const {
    runtime::RequireMainThread();
    // Names are compared exactly, so "Save" and "save" are two controls.
    for (const auto& [registered, control] : m_controls) {
        if (registered == name)
            return control;
    }
    return nullptr;
}

// The returned vector is a copy with its own references, so the caller can walk it while controls
// are being registered.
std::vector<Ref<Control>> Window::Controls() const {
    std::vector<Ref<Control>> controls;
    for (const auto& entry : m_controls)
        controls.push_back(entry.second);
    return controls;
}

void Window::Close() {
    runtime::RequireMainThread();
    // A window that never finished its Constructor, or is closed already, raises no "Closing".
    if (!m_open)
        return;
    // The list may hold the last reference. Without this one, the erase below could destroy the
    // window while its own method is running.
    Ref<Window> keepAlive(this);
    runtime::RaiseEvent(*this, "Closing");
    // Cleared before the platform call, so that a Close arriving from there returns at once.
    m_open = false;
    CurrentPlatform().CloseWindow(*this);
    auto& windows = OpenWindowList();
    windows.erase(std::remove(windows.begin(), windows.end(), keepAlive), windows.end());
}

// Compares the window's own class name, so a derived window is not found under its base's name.
// With two open windows of one class, the one opened first is returned.
Ref<Window> ImplicitInstance(const std::string& className) {
    runtime::RequireMainThread();
    for (const auto& window : OpenWindowList()) {
        if (window->GetClass().Name() == className)
            return window;
    }
    return nullptr;
}

// Returns a copy: the caller can close windows while looping over it, though Close erases from the
// list itself.
std::vector<Ref<Window>> OpenWindows() {
    return OpenWindowList();
}

} // namespace framework
