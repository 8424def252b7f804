#pragma once

#include <optional>
#include <utility>

namespace framework::qt {

// The value of one model property as a view last applied it to its widget, so that a refresh
// touches only what changed: a widget's setter can cost a style or layout pass even when it is
// handed the value it has.
template <typename T> class Applied {
public:
    // True, and value recorded as applied, when value differs from the last one applied.
    bool Changes(const T& value) {
        if (m_value && *m_value == value)
            return false;
        m_value = value;
        return true;
    }
    // The widget lost what was applied (it was rebuilt): the next value is applied again.
    void Forget() { m_value.reset(); }

private:
    std::optional<T> m_value;
};

} // namespace framework::qt
