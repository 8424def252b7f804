#pragma once

#include "framework/desktop/delegate.h"
#include "framework/desktop/element.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace framework {

// The base of the five controls: name, place, tab order, the common flags, and the handlers
// attached to its named events.
class Control : public UIElement {
    FRAMEWORK_CLASS("Control")
public:
    // The default constructor that the framework runs on a new control; it has nothing to do.
    virtual void Constructor() { }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    std::int64_t Left() const { return m_left; }
    void SetLeft(std::int64_t left);
    std::int64_t Top() const { return m_top; }
    void SetTop(std::int64_t top);
    std::int64_t Width() const { return m_width; }
    void SetWidth(std::int64_t width);
    std::int64_t Height() const { return m_height; }
    void SetHeight(std::int64_t height);
    std::int64_t TabIndex() const { return m_tabIndex; }
    void SetTabIndex(std::int64_t tabIndex);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    const std::string& Tooltip() const { return m_tooltip; }
    void SetTooltip(std::string tooltip);

    // Handlers run in the order they were attached.
    void AddHandler(std::string event, Delegate handler);
    std::size_t HandlerCount(const std::string& event) const;

protected:
    Control() = default;
    // Calls every handler of event with this control as first argument, then extra.
    void RaiseControlEvent(const std::string& event, std::vector<Value> extra = {});

private:
    std::string m_name;
    std::int64_t m_left = 0;
    std::int64_t m_top = 0;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    std::int64_t m_tabIndex = 0;
    bool m_tabStop = true;
    bool m_enabled = true;
    bool m_visible = true;
    std::string m_tooltip;
    std::vector<std::pair<std::string, Delegate>> m_handlers;
};

} // namespace framework
