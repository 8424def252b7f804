#pragma once

#include "framework/runtime/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace framework {

// A node of a menu tree: a top menu, a command or a separator (text "-"). The shortcut is kept
// as written ("Cmd+Q"); an item whose shortcut was never assigned reads as no shortcut at all.
class MenuItem : public Object {
    FRAMEWORK_CLASS("MenuItem")
public:
    MenuItem() = default;
    // The default constructor that the framework runs on a new item; it has nothing to do.
    virtual void Constructor() { }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const std::optional<std::string>& Shortcut() const { return m_shortcut; }
    void SetShortcut(std::string shortcut);
    bool AutoEnabled() const { return m_autoEnabled; }
    void SetAutoEnabled(bool autoEnabled);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool IsSeparator() const { return m_text == "-"; }

    // Adds item as the last child.
    virtual void Append(Ref<MenuItem> item);
    std::size_t Count() const;
    Ref<MenuItem> ItemAt(std::size_t index) const;
    // The direct child with that name, or nothing.
    virtual Ref<MenuItem> Child(const std::string& name) const;
    // The item with that name anywhere below this one, depth first, or nothing.
    virtual Ref<MenuItem> FindItem(const std::string& name) const;

    // The user chose this item. A plain item has no action of its own: the realisation does the
    // standard editing for the Edit commands.
    virtual void Choose() { }

private:
    std::string m_name;
    std::string m_text;
    std::optional<std::string> m_shortcut;
    bool m_autoEnabled = false;
    bool m_visible = true;
    std::vector<Ref<MenuItem>> m_children;
};

// The item that ends the application with exit code 0.
class QuitMenuItem : public MenuItem {
    FRAMEWORK_CLASS("QuitMenuItem")
public:
    void Choose() override;
};

// The root of a menu tree; its children are the top menus.
class MenuBar : public MenuItem {
    FRAMEWORK_CLASS("MenuBar")
};

} // namespace framework
