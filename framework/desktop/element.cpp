/*
 * Connects model objects to their views and holds the property values that are merely kept.
 * Setters in the subclasses end in Changed, which refreshes the view if one is attached; Keep and
 * Kept work on a map by key instead.
 */
#include "framework/desktop/element.h"

#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

namespace framework {

namespace {
std::int64_t liveViews = 0;
} // namespace

View::View() noexcept {
    ++liveViews;
}
View::~View() {
    --liveViews;
}
std::int64_t View::LiveCount() noexcept {
    return liveViews;
}

const Class& UIElement::StaticClass() {
    return ClassBuilder<UIElement>::Obtain(Object::StaticClass(), [](ClassBuilder<UIElement>&) {});
}

void UIElement::Keep(const std::string& key, const PropertyValue& value) {
    RequireMainThread();
    // Replaces any earlier value for the key. Changed is not called, so the view is not refreshed.
    m_kept[key] = value;
}

PropertyValue UIElement::Kept(const std::string& key) const {
    auto found = m_kept.find(key);
    if (found == m_kept.end()) {
        const PropertyEntry* entry = GetClass().FindProperty(key);
        // A key never stored reads as the zero value of its declared type: "Bold" gives false,
        // "FontSize" gives 0.0. A key the class does not declare reads as integer 0 rather than
        // raising.
        switch (entry ? entry->type : PropertyType::Integer) {
        case PropertyType::Boolean:
            return false;
        case PropertyType::Text:
            return std::string();
        case PropertyType::Single:
            return 0.0f;
        case PropertyType::Enumeration:
            return std::uint8_t(0);
        case PropertyType::Integer:
            return std::int64_t(0);
        case PropertyType::Object:
            return Ref<Object>();
        }
    }
    return found->second;
}

void UIElement::Changed() {
    RequireMainThread();
    if (m_view)
        m_view->Refresh();
}

void UIElement::RequireMainThread() {
    runtime::RequireMainThread();
}

} // namespace framework
