/*
 * Wraps colours in the objects that windows and controls take, from a Color or from a packed
 * integer.
 */
#include "framework/desktop/color.h"

#include "framework/runtime/class_builder.h"
#include "framework/runtime/create.h"

namespace framework {

const Class& ColorGroup::StaticClass() {
    return ClassBuilder<ColorGroup>::Obtain(
        Object::StaticClass(), [](ClassBuilder<ColorGroup>&) {});
}

Ref<ColorGroup> ColorGroup::FromColor(Color color) {
    auto group = CreateObject<ColorGroup>();
    group->m_color = color;
    return group;
}

// For example, 0xFFFFFF gives 255 for red, green and blue and 0 for alpha: opaque white.
Ref<ColorGroup> ColorGroup::FromInteger(std::uint64_t value) {
    return FromColor(
        Color::FromRGBA((value >> 16) & 255, (value >> 8) & 255, value & 255, (value >> 24) & 255));
}

} // namespace framework
