#pragma once

#include "framework/runtime/class_builder.h"

#include <cstdint>
#include <string>

namespace framework {

// The font keys that every text-showing control takes. "System" with size 0 is the platform's
// default font, which is what the realisation shows.
template <typename T> void DescribeFontProperties(ClassBuilder<T>& builder) {
    builder.template KeptProperty<std::string>("FontName")
        .template KeptProperty<float>("FontSize")
        .template KeptProperty<std::uint8_t>("FontUnit")
        .template KeptProperty<bool>("Bold")
        .template KeptProperty<bool>("Italic")
        .template KeptProperty<bool>("Underline");
}

} // namespace framework
