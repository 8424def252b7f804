#pragma once

#include "framework/desktop/property_list.h"

#include <string_view>

namespace lomvera::resources {

// The stored property lists of the calculator window and its fourteen controls, each key in its
// stored order.
const framework::PropertyList& Window1Properties();
// The list of the control registered under name; raises for a name that has none.
const framework::PropertyList& Window1ControlProperties(std::string_view name);

} // namespace lomvera::resources
