#pragma once

#include "framework/runtime/class.h"

#include <string>
#include <utility>
#include <vector>

namespace framework {

// A stored property list: keys with typed values, applied one after the other in stored order.
struct PropertyList {
    std::vector<std::pair<std::string, PropertyValue>> entries;
};

// Sets each key through the object's class property table. An unknown key or a value of the
// wrong type raises RuntimeException before anything further is applied.
void ApplyPropertyList(Object& object, const PropertyList& list);

// Reads a property back through the same table; raises for an unknown key.
PropertyValue ReadProperty(const Object& object, const std::string& key);

} // namespace framework
