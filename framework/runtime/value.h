#pragma once

#include "framework/runtime/ref.h"

#include <cstdint>
#include <string>
#include <variant>

namespace framework {

// What crosses a method invoker or a delegate: nothing, a Boolean, a 64-bit integer, a double,
// a text or an object.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>>;

} // namespace framework
