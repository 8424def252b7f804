#pragma once

#include "framework/desktop/color.h"
#include "framework/desktop/control.h"
#include "framework/desktop/element.h"
#include "framework/desktop/menu_item.h"

#include <string>
#include <vector>

namespace framework {

// A desktop window. Its construction raises "Layout", "CreateControls" and "Opening", in that
// order, through the events its class registered; then the framework keeps it as an open window
// and shows it. Controls are registered under a name and found by it.
class Window : public UIElement {
    FRAMEWORK_CLASS("DesktopWindow")
public:
    Window() = default;
    ~Window() override;

    // The base's construction, run once on a new window.
    virtual void Constructor();

    std::int64_t Width() const { return m_width; }
    void SetWidth(std::int64_t width);
    std::int64_t Height() const { return m_height; }
    void SetHeight(std::int64_t height);
    std::int64_t MinimumWidth() const { return m_minimumWidth; }
    void SetMinimumWidth(std::int64_t width);
    std::int64_t MinimumHeight() const { return m_minimumHeight; }
    void SetMinimumHeight(std::int64_t height);
    std::int64_t MaximumWidth() const { return m_maximumWidth; }
    void SetMaximumWidth(std::int64_t width);
    std::int64_t MaximumHeight() const { return m_maximumHeight; }
    void SetMaximumHeight(std::int64_t height);
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string title);
    bool HasCloseButton() const { return m_hasCloseButton; }
    void SetHasCloseButton(bool has);
    bool HasMaximizeButton() const { return m_hasMaximizeButton; }
    void SetHasMaximizeButton(bool has);
    bool HasMinimizeButton() const { return m_hasMinimizeButton; }
    void SetHasMinimizeButton(bool has);
    bool HasFullScreenButton() const { return m_hasFullScreenButton; }
    void SetHasFullScreenButton(bool has);
    bool Resizeable() const { return m_resizeable; }
    void SetResizeable(bool resizeable);
    bool FullScreen() const { return m_fullScreen; }
    void SetFullScreen(bool fullScreen);
    // 2 centres the window on the main screen; other values leave the placement to the system.
    std::int64_t DefaultLocation() const { return m_defaultLocation; }
    void SetDefaultLocation(std::int64_t location);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    // When false, the background colour is kept but the window shows the default background.
    bool HasBackgroundColor() const { return m_hasBackgroundColor; }
    void SetHasBackgroundColor(bool has);

    const Ref<ColorGroup>& BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Ref<ColorGroup> color);
    Ref<MenuBar> GetMenuBar() const;
    void SetMenuBar(Ref<MenuBar> menuBar);

    // The window holds the control from then on. A second control under a taken name raises.
    void RegisterControl(const std::string& name, Ref<Control> control);
    // The control registered under name, or nothing.
    virtual Ref<Object> FindControl(const std::string& name) const;
    // In the order they were registered.
    std::vector<Ref<Control>> Controls() const;

    bool IsOpen() const { return m_open; }
    // Raises "Closing"; then the framework no longer keeps the window and its view goes.
    void Close();

private:
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    std::int64_t m_minimumWidth = 0;
    std::int64_t m_minimumHeight = 0;
    std::int64_t m_maximumWidth = 32000;
    std::int64_t m_maximumHeight = 32000;
    std::string m_title;
    bool m_hasCloseButton = true;
    bool m_hasMaximizeButton = true;
    bool m_hasMinimizeButton = true;
    bool m_hasFullScreenButton = false;
    bool m_resizeable = true;
    bool m_fullScreen = false;
    std::int64_t m_defaultLocation = 0;
    bool m_visible = true;
    bool m_hasBackgroundColor = false;
    Ref<ColorGroup> m_backgroundColor;
    Ref<MenuBar> m_menuBar;
    std::vector<std::pair<std::string, Ref<Control>>> m_controls;
    bool m_open = false;
};

// The open window whose class is registered under className, or nothing.
Ref<Window> ImplicitInstance(const std::string& className);
std::vector<Ref<Window>> OpenWindows();

} // namespace framework
