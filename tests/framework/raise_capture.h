#pragma once

#include "framework/runtime/class.h"
#include "framework/runtime/exceptions.h"

#include <functional>
#include <string>

namespace framework_test {

// The registered class name of what action raises, or "" when it raises nothing. Tests compare
// exact class names so that a subclass raised in place of the documented class is caught.
inline std::string RaisedClassName(const std::function<void()>& action) {
    try {
        action();
    } catch (const framework::Raised& raised) {
        return raised.Thrown() ? raised.Thrown()->GetClass().Name() : "nothing";
    }
    return "";
}

} // namespace framework_test
