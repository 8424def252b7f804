#pragma once

#include "framework/runtime/ref.h"

#include <cstdint>

namespace framework {

// 0xAARRGGBB, where the alpha byte counts transparency: 0 is opaque, 255 fully transparent.
struct Color {
    std::uint32_t value = 0;

    static constexpr Color FromRGBA(
        std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
        return { std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8
            | blue };
    }
    constexpr std::uint8_t Red() const { return (value >> 16) & 255; }
    constexpr std::uint8_t Green() const { return (value >> 8) & 255; }
    constexpr std::uint8_t Blue() const { return value & 255; }
    constexpr std::uint8_t Alpha() const { return (value >> 24) & 255; }
    friend constexpr bool operator==(Color, Color) = default;
};

// The colour object that windows and controls are given. Made from a colour, it keeps it; made
// from an unsigned 64-bit integer, it splits the low 32 bits into its four bytes.
class ColorGroup : public Object {
    FRAMEWORK_CLASS("ColorGroup")
public:
    ColorGroup() = default;
    [[nodiscard]] static Ref<ColorGroup> FromColor(Color color);
    [[nodiscard]] static Ref<ColorGroup> FromInteger(std::uint64_t value);
    Color Value() const { return m_color; }

private:
    Color m_color;
};

} // namespace framework
