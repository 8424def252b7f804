#pragma once

#include "framework/runtime/class.h"
#include "framework/runtime/exceptions.h"

namespace framework {

// The kind-testing cast: nothing stays nothing, an object of the kind passes through, and an
// object of another kind raises IllegalCastException.
template <typename T> Ref<T> KindCast(const Ref<Object>& object) {
    if (!object)
        return nullptr;
    if (auto* converted = dynamic_cast<T*>(object.get()))
        return Ref<T>(converted);
    Raise<IllegalCastException>(object->GetClass().Name() + " is not a " + T::kClassName);
}

} // namespace framework
