#pragma once

#include "framework/runtime/class.h"
#include "framework/runtime/ref.h"

#include <string>
#include <vector>

namespace framework {

// A handler: one method of a target object, taken from the target's method table, so an
// override in a subclass is the one called. The target is held weakly: a control's handler must
// not keep its window alive.
class Delegate {
public:
    // Raises RuntimeException when the target's class has no method of that name.
    static Delegate ToMethod(Object& target, const std::string& methodName);

    // Raises NilObjectException once the target is gone.
    void Invoke(std::span<const Value> arguments) const;
    const std::string& MethodName() const { return m_method->name; }

private:
    Delegate(WeakRef<Object> target, const MethodEntry* method)
        : m_target(std::move(target))
        , m_method(method) { }
    WeakRef<Object> m_target;
    const MethodEntry* m_method;
};

} // namespace framework
