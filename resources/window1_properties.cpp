/*
 * Supplies the stored property lists of one window and its fourteen controls. Each control's list
 * is made by a builder for its kind, which passes position, size and tab index to Common and has
 * Join append the keys of that kind. ControlLists builds them all on the first request and files
 * them by control name. Window1ControlProperties looks a name up there, while Window1Properties
 * returns the window's own list, which is built separately and has none of the controls' shared
 * keys.
 */
#include "resources/window1_properties.h"

#include "framework/runtime/exceptions.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace lomvera::resources {

using framework::PropertyList;
using framework::PropertyValue;

namespace {

using Entries = std::vector<std::pair<std::string, PropertyValue>>;

// Fixes the type at 64 bits, so that a literal such as 0 reaches PropertyValue as std::int64_t and
// not as int.
std::int64_t Integer(std::int64_t value) {
    return value;
}
// Makes a std::string of the literal, so that PropertyValue is not handed a bare pointer. The
// argument must not be null.
std::string Text(const char* value) {
    return value;
}

// Every control's list opens with the same fourteen keys.
Entries Common(const char* name, std::int64_t left, std::int64_t top, std::int64_t width,
    std::int64_t height, std::int64_t tabIndex) {
    // The caller chooses only the name, the rectangle and the tab index. The rest is the same for
    // every control, including the locks, which are on for left and top and off for right and
    // bottom.
    return {
        { "Name", Text(name) },
        { "Index", Integer(std::numeric_limits<std::int32_t>::min()) },
        { "Left", left },
        { "Top", top },
        { "Width", width },
        { "Height", height },
        { "LockLeft", true },
        { "LockTop", true },
        { "LockRight", false },
        { "LockBottom", false },
        { "TabIndex", tabIndex },
        { "TabPanelIndex", Integer(0) },
        { "TabStop", true },
        { "AllowAutoDeactivate", true },
    };
}

// Takes common by value so that it can grow in place and be moved into the result. Keys are not
// checked for duplicates: one present in both parts would be listed twice, so rest should hold
// only keys that Common lacks.
PropertyList Join(Entries common, const Entries& rest) {
    common.insert(common.end(), rest.begin(), rest.end());
    return { std::move(common) };
}

PropertyList TextFieldList(
    const char* name, std::int64_t top, std::int64_t tabIndex, const char* text) {
    // Text fields share one column and size, left 67 and 80 by 22, so only the top tells them
    // apart: altura covers 43 to 65, and peso starts at 85.
    return Join(Common(name, 67, top, 80, 22, tabIndex),
        {
            { "HasBorder", true },
            { "Enabled", true },
            { "Format", Text("") },
            { "Tooltip", Text("") },
            { "Password", false },
            { "Transparent", false },
            { "AllowFocusRing", true },
            { "Visible", true },
            { "FontName", Text("System") },
            { "FontSize", 0.0f },
            { "FontUnit", std::uint8_t(0) },
            { "Bold", false },
            { "Italic", false },
            { "Underline", false },
            { "Hint", Text("") },
            { "Text", Text(text) },
            { "AllowTabs", false },
            { "TextAlignment", Integer(0) },
            { "AllowSpellChecking", false },
            { "MaximumCharactersAllowed", Integer(0) },
            { "ValidationMask", Text("###") },
            { "ReadOnly", false },
        });
}

PropertyList LabelList(const char* name, std::int64_t left, std::int64_t top, std::int64_t width,
    std::int64_t height, std::int64_t tabIndex, const char* text, bool multiline = false) {
    // Labels vary in position and size, so the whole rectangle comes from the caller. Multiline is
    // off unless asked for; of the labels here, only imc turns it on.
    return Join(Common(name, left, top, width, height, tabIndex),
        {
            { "Enabled", true },
            { "Tooltip", Text("") },
            { "Multiline", multiline },
            { "Selectable", false },
            { "TextAlignment", Integer(0) },
            { "Transparent", false },
            { "Text", Text(text) },
            { "Visible", true },
            { "Bold", false },
            { "Italic", false },
            { "FontName", Text("System") },
            { "Underline", false },
            { "FontSize", 0.0f },
            { "FontUnit", std::uint8_t(0) },
        });
}

PropertyList ComboBoxList() {
    // The left edge of 67 lines the box up with the text fields above it. Its two choices travel
    // as a single text with a carriage return between them, so a new choice needs the same
    // separator.
    return Join(Common("ComboBox1", 67, 128, 99, 20, 6),
        {
            { "Enabled", true },
            { "Tooltip", Text("") },
            { "Hint", Text("") },
            { "InitialValue", Text("Masculino\rFeminino") },
            { "SelectedRowIndex", Integer(0) },
            { "Transparent", false },
            { "AllowFocusRing", true },
            { "Visible", true },
            { "Bold", false },
            { "Italic", false },
            { "FontName", Text("System") },
            { "FontSize", 0.0f },
            { "FontUnit", std::uint8_t(0) },
            { "Underline", false },
            { "AllowAutoComplete", false },
        });
}

PropertyList CanvasList() {
    // The canvas ends at 40 + 67 = 107, which leaves 12 units above the button at 119. Both start
    // at 277, so moving one means moving the other to keep them aligned.
    return Join(Common("Canvas1", 277, 40, 200, 67, 12),
        {
            { "Enabled", true },
            { "Tooltip", Text("") },
            { "AllowFocusRing", true },
            { "Visible", true },
            { "AllowFocus", false },
            { "AllowTabs", false },
            { "Transparent", true },
            { "InitialParent", Text("") },
        });
}

PropertyList PushButtonList() {
    return Join(Common("Button1", 277, 119, 80, 20, 13),
        {
            { "MacButtonStyle", Integer(0) },
            { "Cancel", false },
            { "Caption", Text("YouTube") },
            { "Default", false },
            { "Enabled", true },
            { "Tooltip", Text("") },
            { "Transparent", false },
            { "Visible", true },
            { "FontName", Text("System") },
            { "FontSize", 0.0f },
            { "FontUnit", std::uint8_t(0) },
            { "Bold", false },
            { "Italic", false },
            { "Underline", false },
        });
}

// std::less<> lets find take a string_view without building a std::string first. The map orders
// its keys by bytes, so "Button1" comes before "altura"; the order on screen is carried by
// TabIndex, which runs from 0 to 13 without gaps.
const std::map<std::string, PropertyList, std::less<>>& ControlLists() {
    // Allocated once and never deleted, so references handed out stay valid even while other
    // statics are destroyed at exit. Each name is written twice, as the key and as the Name
    // property, and the two must be kept the same.
    static const auto* lists = new std::map<std::string, PropertyList, std::less<>> {
        { "altura", TextFieldList("altura", 43, 0, "180") },
        { "peso", TextFieldList("peso", 85, 1, "80") },
        { "Label1", LabelList("Label1", 11, 45, 44, 20, 2, "Altura") },
        { "Label2", LabelList("Label2", 11, 87, 58, 20, 3, "Peso") },
        { "Label3", LabelList("Label3", 151, 43, 114, 20, 4, "em centímetros") },
        { "Label4", LabelList("Label4", 151, 85, 114, 20, 5, "em quilogramas") },
        { "ComboBox1", ComboBoxList() },
        { "Label5", LabelList("Label5", 11, 128, 58, 20, 7, "Sexo") },
        { "Label6", LabelList("Label6", 11, 170, 75, 20, 8, "Peso ideal:") },
        { "pesoideal", LabelList("pesoideal", 98, 170, 100, 20, 9, "Untitled") },
        { "Label8", LabelList("Label8", 11, 202, 75, 20, 10, "IMC:") },
        { "imc", LabelList("imc", 67, 202, 419, 54, 11, "Untitled", true) },
        { "Canvas1", CanvasList() },
        { "Button1", PushButtonList() },
    };
    return *lists;
}

} // namespace

const PropertyList& Window1Properties() {
    // The size bounds the layout: the imc label ends at 67 + 419 = 486 across and 202 + 54 = 256
    // down, which leaves a margin of 20 on both sides of 506 by 276. A larger label needs a larger
    // window.
    static const auto* list = new PropertyList { {
        { "Width", Integer(506) },
        { "Height", Integer(276) },
        { "MinimumWidth", Integer(64) },
        { "MinimumHeight", Integer(64) },
        { "MaximumWidth", Integer(32000) },
        { "MaximumHeight", Integer(32000) },
        { "Type", Integer(0) },
        { "Title", Text("Lomvera") },
        { "HasCloseButton", true },
        { "HasMaximizeButton", false },
        { "HasMinimizeButton", false },
        { "HasFullScreenButton", false },
        { "Resizeable", false },
        { "FullScreen", false },
        { "DefaultLocation", Integer(2) },
        { "Visible", true },
        { "HasBackgroundColor", false },
    } };
    return *list;
}

const PropertyList& Window1ControlProperties(std::string_view name) {
    const auto& lists = ControlLists();
    // The match is exact and case-sensitive: "altura" is found, "Altura" is not.
    auto found = lists.find(name);
    if (found == lists.end())
        framework::Raise<framework::RuntimeException>(
            "no stored properties for " + std::string(name));
    return found->second;
}

} // namespace lomvera::resources
