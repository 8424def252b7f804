/*
 * Looks up a target's method by name once, then calls it through the stored table entry while the
 * target lives.
 */
#include "framework/desktop/delegate.h"

#include "framework/runtime/exceptions.h"

namespace framework {

Delegate Delegate::ToMethod(Object& target, const std::string& methodName) {
    const MethodEntry* method = target.GetClass().FindMethod(methodName);
    // An entry whose place is empty counts as a missing method too.
    if (!method || !method->place)
        Raise<RuntimeException>(target.GetClass().Name() + " has no method " + methodName);
    return Delegate(WeakRef<Object>(&target), method);
}

void Delegate::Invoke(std::span<const Value> arguments) const {
    // This strong reference lasts until the call returns, so the target cannot be destroyed in the
    // middle of its own method.
    Ref<Object> target = m_target.Lock();
    if (!target)
        Raise<NilObjectException>("the handler's window is gone");
    m_method->invoker(target.get(), arguments);
}

} // namespace framework
