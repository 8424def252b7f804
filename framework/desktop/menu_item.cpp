/*
 * Builds and searches menu trees and registers their three classes. A parent holds strong
 * references to its children in display order, and the searches walk them in that order. The
 * setters and tree methods demand the main thread but refresh no view, since a menu item has no
 * link to one.
 */
#include "framework/desktop/menu_item.h"

#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

namespace framework {

namespace {
template <typename T> void DescribeMenuItem(ClassBuilder<T>& builder) {
    // The five members are virtual, so a call through one of these pointers reaches a subclass's
    // override, such as QuitMenuItem::Choose.
    builder.Method("Constructor", &MenuItem::Constructor)
        .Method("Append", &MenuItem::Append)
        .Method("Child", &MenuItem::Child)
        .Method("FindItem", &MenuItem::FindItem)
        .Method("Choose", &MenuItem::Choose);
}
} // namespace

const Class& MenuItem::StaticClass() {
    return ClassBuilder<MenuItem>::Obtain(Object::StaticClass(), &DescribeMenuItem<MenuItem>);
}

const Class& QuitMenuItem::StaticClass() {
    return ClassBuilder<QuitMenuItem>::Obtain(
        MenuItem::StaticClass(), [](ClassBuilder<QuitMenuItem>&) {});
}

const Class& MenuBar::StaticClass() {
    return ClassBuilder<MenuBar>::Obtain(MenuItem::StaticClass(), [](ClassBuilder<MenuBar>&) {});
}

void MenuItem::SetName(std::string name) {
    runtime::RequireMainThread();
    m_name = std::move(name);
}

void MenuItem::SetText(std::string text) {
    runtime::RequireMainThread();
    m_text = std::move(text);
}

// Once this has run the item has a shortcut, even if the text is empty; no method takes it away
// again.
void MenuItem::SetShortcut(std::string shortcut) {
    runtime::RequireMainThread();
    m_shortcut = std::move(shortcut);
}

void MenuItem::SetAutoEnabled(bool autoEnabled) {
    runtime::RequireMainThread();
    m_autoEnabled = autoEnabled;
}

void MenuItem::SetVisible(bool visible) {
    runtime::RequireMainThread();
    m_visible = visible;
}

void MenuItem::Append(Ref<MenuItem> item) {
    runtime::RequireMainThread();
    // Refusing an empty reference here lets Child and FindItem use each child without a null test.
    if (!item)
        Raise<NilObjectException>("appending nothing to menu " + m_name);
    // Names may repeat among the children. The tree must stay free of cycles, because FindItem
    // descends without remembering where it has been.
    m_children.push_back(std::move(item));
}

std::size_t MenuItem::Count() const {
    runtime::RequireMainThread();
    return m_children.size();
}

Ref<MenuItem> MenuItem::ItemAt(std::size_t index) const {
    runtime::RequireMainThread();
    // An index past the end gives an empty reference rather than raising.
    return index < m_children.size() ? m_children[index] : nullptr;
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const {
    runtime::RequireMainThread();
    for (const auto& child : m_children) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

Ref<MenuItem> MenuItem::FindItem(const std::string& name) const {
    runtime::RequireMainThread();
    for (const auto& child : m_children) {
        if (child->Name() == name)
            return child;
        // A child's whole subtree is searched before its next sibling. If the first menu contains
        // an item "Copy" and the second menu is itself named "Copy", the item inside the first is
        // returned.
        if (auto found = child->FindItem(name))
            return found;
    }
    return nullptr;
}

void QuitMenuItem::Choose() {
    runtime::Quit(0);
}

} // namespace framework
