/*
 * Registers the properties that controls share, and carries a control's events to its handlers.
 * The setters hand their value to SetAndRefresh, which demands the main thread, ignores a value
 * equal to the current one, and otherwise stores it and refreshes the attached view. Handlers sit
 * in one list of event names and delegates: AddHandler extends it, and RaiseControlEvent walks it
 * in order of attachment.
 */
#include "framework/desktop/control.h"

#include "framework/runtime/class_builder.h"

#include <iterator>

namespace framework {

const Class& Control::StaticClass() {
    return ClassBuilder<Control>::Obtain(
        UIElement::StaticClass(), [](ClassBuilder<Control>& builder) {
            builder.Method("Constructor", &Control::Constructor);
            // Keys added with Property go through the accessors, so setting "Left" can refresh the
            // view. Keys added with KeptProperty have no field or accessor in this class.
            builder.Property<std::string>("Name", &Control::Name, &Control::SetName)
                .KeptProperty<std::int64_t>("Index")
                .Property<std::int64_t>("Left", &Control::Left, &Control::SetLeft)
                .Property<std::int64_t>("Top", &Control::Top, &Control::SetTop)
                .Property<std::int64_t>("Width", &Control::Width, &Control::SetWidth)
                .Property<std::int64_t>("Height", &Control::Height, &Control::SetHeight)
                .KeptProperty<bool>("LockLeft")
                .KeptProperty<bool>("LockTop")
                .KeptProperty<bool>("LockRight")
                .KeptProperty<bool>("LockBottom")
                .Property<std::int64_t>("TabIndex", &Control::TabIndex, &Control::SetTabIndex)
                .KeptProperty<std::int64_t>("TabPanelIndex")
                .Property<bool>("TabStop", &Control::TabStop, &Control::SetTabStop)
                .KeptProperty<bool>("AllowAutoDeactivate")
                .Property<bool>("Enabled", &Control::Enabled, &Control::SetEnabled)
                .Property<std::string>("Tooltip", &Control::Tooltip, &Control::SetTooltip)
                .Property<bool>("Visible", &Control::Visible, &Control::SetVisible)
                .KeptProperty<bool>("Transparent");
        });
}

void Control::SetName(std::string name) {
    SetAndRefresh(m_name, std::move(name));
}
void Control::SetLeft(std::int64_t left) {
    SetAndRefresh(m_left, left);
}
void Control::SetTop(std::int64_t top) {
    SetAndRefresh(m_top, top);
}
void Control::SetWidth(std::int64_t width) {
    SetAndRefresh(m_width, width);
}
void Control::SetHeight(std::int64_t height) {
    SetAndRefresh(m_height, height);
}
void Control::SetTabIndex(std::int64_t tabIndex) {
    SetAndRefresh(m_tabIndex, tabIndex);
}
void Control::SetTabStop(bool tabStop) {
    SetAndRefresh(m_tabStop, tabStop);
}
void Control::SetEnabled(bool enabled) {
    SetAndRefresh(m_enabled, enabled);
}
void Control::SetVisible(bool visible) {
    SetAndRefresh(m_visible, visible);
}
void Control::SetTooltip(std::string tooltip) {
    SetAndRefresh(m_tooltip, std::move(tooltip));
}

// The event name is not checked against any list of known events. Attaching the same handler twice
// makes it run twice.
void Control::AddHandler(std::string event, Delegate handler) {
    RequireMainThread();
    m_handlers.emplace_back(std::move(event), std::move(handler));
}

// Names are compared exactly, including case: with two handlers for "Pressed" and one for
// "pressed", asking for "Pressed" gives 2.
std::size_t Control::HandlerCount(const std::string& event) const {
    std::size_t count = 0;
    for (const auto& [name, handler] : m_handlers)
        count += name == event;
    return count;
}

// An exception from a handler is not caught here: it reaches the caller, and the handlers after it
// are not called.
void Control::RaiseControlEvent(const std::string& event, std::vector<Value> extra) {
    RequireMainThread();
    if (HandlerCount(event) == 0)
        return;
    // The handler may outlive this call's caller's hold on the control.
    std::vector<Value> arguments;
    // One slot for the control and one for each extra, so two extras reserve three.
    arguments.reserve(1 + extra.size());
    arguments.emplace_back(std::in_place_type<Ref<Object>>, this);
    std::move(extra.begin(), extra.end(), std::back_inserter(arguments));
    // Copied, so that a handler that attaches another cannot invalidate the loop.
    auto handlers = m_handlers;
    // A handler attached while this loop runs is absent from the copy, so it first hears the next
    // event.
    for (const auto& [name, handler] : handlers) {
        if (name == event)
            handler.Invoke(arguments);
    }
}

} // namespace framework
