/*
 * Checks that properties can be set and read by key. ApplyPropertyList takes key and value pairs
 * in order and sets each on a control or window, ReadProperty fetches a value back by key, and the
 * typed getters confirm that the object itself changed. A bad entry must raise and end the list
 * there, with the earlier entries still in force. The table tests make a new text field for each
 * row, so nothing carries over between cases.
 */
#include "framework/desktop/color.h"
#include "framework/desktop/menu_item.h"
#include "framework/desktop/property_list.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"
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

// Fixes the stored type as std::int64_t, whatever type the literal has. The kind matters to the
// tests: Integer(12) is refused for FontSize, while 12.5f is accepted.
PropertyValue Integer(std::int64_t value) {
    return value;
}
// Goes through std::string because a pointer to characters also converts to bool, which a
// PropertyValue can hold as well.
PropertyValue Text(const char* value) {
    return std::string(value);
}

TEST(PropertyListTest, AppliesEachKeyInOrderSoALaterKeyWins) {
    Ref<TextField> field = New<TextField>();
    // A repeated key is allowed. Left is given 10 and then 20, Text "170" and then "180", with
    // other keys in between, and the last value of each is what remains.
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
    // Each value has the kind its property takes: Left a 64-bit integer, FontSize a float,
    // FontUnit a std::uint8_t. What is read back must equal what was applied, the negative Left
    // included.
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
    // The mask "###" turns down "abc", so setting it by key has put it into force and not merely
    // stored its text.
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
        // The bad entry sits between two good ones. Left keeps its 5 because nothing is rolled
        // back, and Top stays 0 because the entries after the failure are not reached.
        const PropertyList list { { { "Left", Integer(5) }, { row.badKey, row.bad },
            { "Top", Integer(9) } } };
        EXPECT_EQ(RaisedClassName([&] { ApplyPropertyList(*field, list); }), "RuntimeException");
        EXPECT_EQ(field->Left(), 5);
        EXPECT_EQ(field->Top(), 0);
        // Width, Text and ReadOnly are the targets of the wrongly typed rows. Their defaults must
        // survive, so the text "10" does not become a width of 10.
        EXPECT_EQ(field->Width(), 0);
        EXPECT_EQ(field->Text(), "");
        EXPECT_FALSE(field->ReadOnly());
    }
}

// A window's menu bar and background colour are properties of its class too: set and read back
// through the table, of the kind they must be.
TEST(PropertyListTest, AWindowsMenuBarAndBackgroundColourAreObjectProperties) {
    Ref<framework::Window> window = New<framework::Window>();
    Ref<framework::MenuBar> bar = New<framework::MenuBar>();
    Ref<framework::ColorGroup> white = framework::ColorGroup::FromInteger(0xFFFFFF);
    // Object properties travel as Ref<Object>, so each typed reference is widened before it goes
    // into the list.
    ApplyPropertyList(*window,
        PropertyList { { { "MenuBar", PropertyValue(Ref<framework::Object>(bar)) },
            { "BackgroundColor", PropertyValue(Ref<framework::Object>(white)) } } });
    EXPECT_EQ(window->GetMenuBar(), bar);
    EXPECT_EQ(window->BackgroundColor(), white);
    EXPECT_EQ(ReadProperty(*window, "MenuBar"), PropertyValue(Ref<framework::Object>(bar)));
    EXPECT_EQ(
        ReadProperty(*window, "BackgroundColor"), PropertyValue(Ref<framework::Object>(white)));

    // A colour group is an object, so it passes as a kind of value and fails only on its class.
    // The integer further down is no object at all, hence the different exception.
    EXPECT_EQ(RaisedClassName([&] {
        ApplyPropertyList(*window,
            PropertyList { { { "MenuBar", PropertyValue(Ref<framework::Object>(white)) } } });
    }),
        "IllegalCastException");
    EXPECT_EQ(RaisedClassName([&] {
        ApplyPropertyList(*window, PropertyList { { { "BackgroundColor", Integer(0) } } });
    }),
        "RuntimeException");
    // The refused colour group has not displaced or cleared the earlier bar.
    EXPECT_EQ(window->GetMenuBar(), bar);
}

TEST(PropertyListTest, ReadPropertyOfAnUnknownKeyRaises) {
    Ref<TextField> field = New<TextField>();
    // Reading an unknown key raises just as applying one does; there is no empty value to check
    // for.
    EXPECT_EQ(RaisedClassName([&] { (void)ReadProperty(*field, "Nonsense"); }), "RuntimeException");
}

} // namespace
