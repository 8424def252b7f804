#include "framework/desktop/property_list.h"
#include "framework/desktop/text_field.h"
#include "raise_capture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using framework::ApplyPropertyList;
using framework::New;
using framework::PropertyList;
using framework::PropertyValue;
using framework::ReadProperty;
using framework::Ref;
using framework::TextField;
using framework_test::RaisedClassName;

PropertyValue Integer(std::int64_t value) {
    return value;
}
PropertyValue Text(const char* value) {
    return std::string(value);
}

TEST(PropertyListTest, AppliesEachKeyInOrderSoALaterKeyWins) {
    Ref<TextField> field = New<TextField>();
    ApplyPropertyList(*field,
        PropertyList { { { "Left", Integer(10) }, { "Text", Text("170") }, { "Left", Integer(20) },
            { "ReadOnly", PropertyValue(true) }, { "Text", Text("180") } } });
    EXPECT_EQ(field->Left(), 20);
    EXPECT_EQ(field->Text(), "180");
    EXPECT_TRUE(field->ReadOnly());
}

TEST(PropertyListTest, ReadPropertyReadsBackWhatWasApplied) {
    const struct {
        const char* key;
        PropertyValue value;
    } rows[] = {
        { "Left", Integer(-5) },
        { "Width", Integer(80) },
        { "Text", Text("72") },
        { "ValidationMask", Text("###") },
        { "HasBorder", PropertyValue(false) },
        { "Format", Text("#.00") },
        { "FontSize", PropertyValue(12.5f) },
        { "FontUnit", PropertyValue(std::uint8_t { 3 }) },
        { "LockRight", PropertyValue(true) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        Ref<TextField> field = New<TextField>();
        ApplyPropertyList(*field, PropertyList { { { row.key, row.value } } });
        EXPECT_EQ(ReadProperty(*field, row.key), row.value);
    }
}

TEST(PropertyListTest, AppliedPropertiesActThroughTheSetter) {
    Ref<TextField> field = New<TextField>();
    ApplyPropertyList(
        *field, PropertyList { { { "ValidationMask", Text("###") }, { "Top", Integer(7) } } });
    EXPECT_EQ(field->ValidationMask(), "###");
    EXPECT_EQ(field->Top(), 7);
    EXPECT_FALSE(field->UserEditedText("abc"));
}

TEST(PropertyListTest, AnUnknownKeyOrAWrongTypeRaisesAndStopsThere) {
    const struct {
        const char* name;
        PropertyValue bad;
        const char* badKey;
    } rows[] = {
        { "UnknownKey", Integer(1), "Nonsense" },
        { "KeyOfAnotherClass", Text("x"), "Caption" },
        { "TextForAnInteger", Text("10"), "Width" },
        { "IntegerForText", Integer(180), "Text" },
        { "IntegerForABoolean", Integer(1), "ReadOnly" },
        { "BooleanForAnInteger", PropertyValue(true), "Width" },
        { "IntegerForASingle", Integer(12), "FontSize" },
        { "IntegerForAnEnumeration", Integer(0), "FontUnit" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<TextField> field = New<TextField>();
        const PropertyList list { { { "Left", Integer(5) }, { row.badKey, row.bad },
            { "Top", Integer(9) } } };
        EXPECT_EQ(RaisedClassName([&] { ApplyPropertyList(*field, list); }), "RuntimeException");
        EXPECT_EQ(field->Left(), 5);
        EXPECT_EQ(field->Top(), 0);
        EXPECT_EQ(field->Width(), 0);
        EXPECT_EQ(field->Text(), "");
        EXPECT_FALSE(field->ReadOnly());
    }
}

TEST(PropertyListTest, ReadPropertyOfAnUnknownKeyRaises) {
    Ref<TextField> field = New<TextField>();
    EXPECT_EQ(RaisedClassName([&] { (void)ReadProperty(*field, "Nonsense"); }), "RuntimeException");
}

} // namespace
