/*
 * Checks that a ColorGroup made from an integer or from a Color gives the expected colour back
 * through Value. An integer is read as 0xAARRGGBB, and bits above the low 32 are dropped. The last
 * test ties the two ways together by comparing their results.
 */
#include "framework/desktop/color.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

using framework::Color;
using framework::ColorGroup;

TEST(ColorGroupTest, FromIntegerSplitsTheLow32BitsIntoAlphaRedGreenBlue) {
    const struct {
        const char* name;
        std::uint64_t value;
        int red, green, blue, alpha;
    } rows[] = {
        { "Black", 0, 0, 0, 0, 0 },
        { "White", 0xFFFFFF, 255, 255, 255, 0 },
        { "PureRed", 0xFF0000, 255, 0, 0, 0 },
        { "PureGreen", 0x00FF00, 0, 255, 0, 0 },
        { "PureBlue", 0x0000FF, 0, 0, 255, 0 },
        { "DistinctBytes", 0x80123456, 0x12, 0x34, 0x56, 0x80 },
        { "FullyTransparent", 0xFF000000, 0, 0, 0, 255 },
        { "Bit32IsIgnored", 0x1'00FF0000, 255, 0, 0, 0 },
        { "OnlyHighBitsSet", 0xFFFFFFFF'00000000, 0, 0, 0, 0 },
        { "AllBitsSet", 0xFFFFFFFF'FFFFFFFF, 255, 255, 255, 255 },
    };
    // For example 0x1'00FF0000 loses bit 32 and leaves 0x00FF0000, which is red 255 with the other
    // parts 0. A plain 0xRRGGBB number therefore has alpha 0.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Color color = ColorGroup::FromInteger(row.value)->Value();
        EXPECT_EQ(color.Red(), row.red);
        EXPECT_EQ(color.Green(), row.green);
        EXPECT_EQ(color.Blue(), row.blue);
        EXPECT_EQ(color.Alpha(), row.alpha);
        EXPECT_EQ(color.value, static_cast<std::uint32_t>(row.value & 0xFFFFFFFF));
    }
}

TEST(ColorGroupTest, FromColorKeepsTheColour) {
    const Color colors[]
        = { Color { 0 }, Color { 0x7F102030 }, Color::FromRGBA(1, 2, 3, 4), Color { 0xFFFFFFFF } };
    for (Color color : colors) {
        SCOPED_TRACE(color.value);
        EXPECT_EQ(ColorGroup::FromColor(color)->Value(), color);
    }
}

TEST(ColorGroupTest, ColoursMadeEitherWayAgree) {
    EXPECT_EQ(ColorGroup::FromColor(Color::FromRGBA(255, 255, 255, 0))->Value(),
        ColorGroup::FromInteger(0xFFFFFF)->Value());
    EXPECT_EQ(ColorGroup::FromColor(Color::FromRGBA(0, 0, 0, 0))->Value(),
        ColorGroup::FromInteger(0)->Value());
    // FromRGBA takes alpha last although it is stored in the top byte: 0x12, 0x34, 0x56, 0x80 pack
    // into 0x80123456.
    EXPECT_EQ(ColorGroup::FromColor(Color::FromRGBA(0x12, 0x34, 0x56, 0x80))->Value(),
        ColorGroup::FromInteger(0x80123456)->Value());
}

} // namespace
