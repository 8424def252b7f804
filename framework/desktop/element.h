#pragma once

#include "framework/runtime/class.h"
#include "framework/runtime/ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace framework {

// What a realisation attaches to a model object to show it. The model calls Refresh after every
// change of its state; the view reads what it needs back from the model.
class View {
public:
    View() noexcept;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();
    virtual void Refresh() = 0;

    // How many views exist right now; after the finalisers, none.
    static std::int64_t LiveCount() noexcept;
};

// The common base of windows and controls: the view link, and the stored properties that the
// framework keeps as given without acting on them (Lock*, TabPanelIndex, font keys, ...).
class UIElement : public Object {
    FRAMEWORK_CLASS("UIElement")
public:
    void AttachView(View* view) { m_view = view; }
    void DetachView(View* view) {
        if (m_view == view)
            m_view = nullptr;
    }
    View* AttachedView() const { return m_view; }

    void Keep(const std::string& key, const PropertyValue& value);
    PropertyValue Kept(const std::string& key) const;

protected:
    UIElement() = default;
    // Every setter calls this: it enforces the main-thread rule and updates the view.
    void Changed();
    // Stores value and refreshes the view, unless nothing changes.
    template <typename V> bool SetAndRefresh(V& field, V value) {
        RequireMainThread();
        if (field == value)
            return false;
        field = std::move(value);
        Changed();
        return true;
    }
    static void RequireMainThread();

private:
    View* m_view = nullptr;
    std::map<std::string, PropertyValue> m_kept;
};

} // namespace framework
