#pragma once

#include "framework/runtime/cast.h"
#include "framework/runtime/class.h"

namespace framework {

// Allocates a new object of T's registered class, as the framework's allocation does for any class.
template <typename T> Ref<T> CreateObject() {
    return KindCast<T>(T::StaticClass().CreateObject());
}

} // namespace framework
