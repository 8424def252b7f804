/*
 * Compares the window's layout with tables written out by hand, then follows what construction
 * does with it. Each property list is checked twice: as stored in the resources, where order
 * counts, and as read back from the live window or control. Further tests cover what those lists
 * leave out, namely colours, the menu bar, the logo and the connected handlers. The rest watch the
 * course of construction: the stored texts are applied without running a handler, Opening computes
 * once, and a failure midway leaves what was built before it.
 */
#include "calculator/logo.h"
#include "calculator/window1.h"
#include "framework/desktop/property_list.h"
#include "framework/runtime/class.h"
#include "framework/runtime/create.h"
#include "resources/window1_properties.h"
#include "shell/main_menu_bar.h"
#include "support/headless_program.h"

#include <limits>
#include <string>
#include <vector>

namespace lomvera {
namespace {

using namespace framework;
using Entries = std::vector<std::pair<std::string, PropertyValue>>;

// Hands PropertyValue a std::string; a bare const char* can convert to bool instead.
std::string Text(const char* text) {
    return text;
}
// Spells out the 64-bit type, since a zero in these lists may also be a float or a byte.
std::int64_t Integer(std::int64_t value) {
    return value;
}

// Only what differs between controls of one kind; ExpectedList supplies the values they share.
struct ControlRow {
    const char* name;
    const char* kind;
    std::int64_t left, top, width, height;
    const char* text; // Text, Caption or InitialValue; nullptr for the canvas
};

// Creation order is tab order: TabIndex is the row's index.
const ControlRow kControls[] = {
    { "altura", "TextField", 67, 43, 80, 22, "180" },
    { "peso", "TextField", 67, 85, 80, 22, "80" },
    { "Label1", "Label", 11, 45, 44, 20, "Altura" },
    { "Label2", "Label", 11, 87, 58, 20, "Peso" },
    { "Label3", "Label", 151, 43, 114, 20, "em centímetros" },
    { "Label4", "Label", 151, 85, 114, 20, "em quilogramas" },
    { "ComboBox1", "ComboBox", 67, 128, 99, 20, "Masculino\rFeminino" },
    { "Label5", "Label", 11, 128, 58, 20, "Sexo" },
    { "Label6", "Label", 11, 170, 75, 20, "Peso ideal:" },
    { "pesoideal", "Label", 98, 170, 100, 20, "Untitled" },
    { "Label8", "Label", 11, 202, 75, 20, "IMC:" },
    { "imc", "Label", 67, 202, 419, 54, "Untitled" },
    { "Canvas1", "Canvas", 277, 40, 200, 67, nullptr },
    { "Button1", "PushButton", 277, 119, 80, 20, "YouTube" },
};

// The whole stored list a control of that row should have, written out key by key.
Entries ExpectedList(const ControlRow& row, std::int64_t tabIndex) {
    // These fourteen entries come first for every kind. The lists are compared as vectors, so a
    // key in the wrong position fails just as a wrong value does.
    Entries list = {
        { "Name", Text(row.name) },
        { "Index", Integer(-2147483648LL) },
        { "Left", row.left },
        { "Top", row.top },
        { "Width", row.width },
        { "Height", row.height },
        { "LockLeft", true },
        { "LockTop", true },
        { "LockRight", false },
        { "LockBottom", false },
        { "TabIndex", tabIndex },
        { "TabPanelIndex", Integer(0) },
        { "TabStop", true },
        { "AllowAutoDeactivate", true },
    };
    // A std::string, so that the comparisons below look at the characters and not at addresses.
    const std::string kind = row.kind;
    Entries rest;
    if (kind == "TextField") {
        // The font keys cannot be shared between the kinds, because their order differs: here
        // FontName precedes Bold, in a Label it follows Italic.
        rest = { { "HasBorder", true }, { "Enabled", true }, { "Format", Text("") },
            { "Tooltip", Text("") }, { "Password", false }, { "Transparent", false },
            { "AllowFocusRing", true }, { "Visible", true }, { "FontName", Text("System") },
            { "FontSize", 0.0f }, { "FontUnit", std::uint8_t(0) }, { "Bold", false },
            { "Italic", false }, { "Underline", false }, { "Hint", Text("") },
            { "Text", Text(row.text) }, { "AllowTabs", false }, { "TextAlignment", Integer(0) },
            { "AllowSpellChecking", false }, { "MaximumCharactersAllowed", Integer(0) },
            { "ValidationMask", Text("###") }, { "ReadOnly", false } };
    } else if (kind == "Label") {
        // imc is the one label that may wrap, and at 54 the only one higher than 20.
        rest = { { "Enabled", true }, { "Tooltip", Text("") },
            { "Multiline", std::string(row.name) == "imc" }, { "Selectable", false },
            { "TextAlignment", Integer(0) }, { "Transparent", false }, { "Text", Text(row.text) },
            { "Visible", true }, { "Bold", false }, { "Italic", false },
            { "FontName", Text("System") }, { "Underline", false }, { "FontSize", 0.0f },
            { "FontUnit", std::uint8_t(0) } };
    } else if (kind == "ComboBox") {
        // The row's text becomes InitialValue here, with both items in one string separated by a
        // carriage return.
        rest = { { "Enabled", true }, { "Tooltip", Text("") }, { "Hint", Text("") },
            { "InitialValue", Text(row.text) }, { "SelectedRowIndex", Integer(0) },
            { "Transparent", false }, { "AllowFocusRing", true }, { "Visible", true },
            { "Bold", false }, { "Italic", false }, { "FontName", Text("System") },
            { "FontSize", 0.0f }, { "FontUnit", std::uint8_t(0) }, { "Underline", false },
            { "AllowAutoComplete", false } };
    } else if (kind == "Canvas") {
        // row.text is null for this kind and must not be passed to Text(), since a std::string
        // cannot be made from a null pointer.
        rest = { { "Enabled", true }, { "Tooltip", Text("") }, { "AllowFocusRing", true },
            { "Visible", true }, { "AllowFocus", false }, { "AllowTabs", false },
            { "Transparent", true }, { "InitialParent", Text("") } };
    } else {
        // Takes every kind not named above, so a new kind of control needs a branch of its own
        // before this one.
        rest = { { "MacButtonStyle", Integer(0) }, { "Cancel", false },
            { "Caption", Text(row.text) }, { "Default", false }, { "Enabled", true },
            { "Tooltip", Text("") }, { "Transparent", false }, { "Visible", true },
            { "FontName", Text("System") }, { "FontSize", 0.0f }, { "FontUnit", std::uint8_t(0) },
            { "Bold", false }, { "Italic", false }, { "Underline", false } };
    }
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

class WindowContentTest : public testing::HeadlessProgram {
protected:
    void TearDown() override {
        // A hook that raises would otherwise still be in force when the next test creates its
        // controls.
        ClassRegistry::SetAllocationHookForTesting(nullptr);
        HeadlessProgram::TearDown();
    }
};

TEST_F(WindowContentTest, TheWindowGetsItsStoredListInOrder) {
    const Entries expected = {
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
    };
    // Equal only if both have the same keys and values in the same order and nothing more.
    EXPECT_EQ(resources::Window1Properties().entries, expected);

    Ref<Window1> window = OpenWindow();
    // Read back from the open window, which shows that the values were applied and not just
    // stored.
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ReadProperty(*window, key), value);
    }
}

TEST_F(WindowContentTest, EachControlGetsItsStoredListInOrder) {
    Ref<Window1> window = OpenWindow();
    const std::vector<Ref<Control>> controls = window->Controls();
    // Fatal on a mismatch, because the loop indexes controls by row.
    ASSERT_EQ(controls.size(), std::size(kControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const ControlRow& row = kControls[i];
        SCOPED_TRACE(row.name);
        // The row's index is the expected TabIndex: Canvas1 is at index 12 and so must store 12.
        const Entries expected = ExpectedList(row, static_cast<std::int64_t>(i));
        EXPECT_EQ(resources::Window1ControlProperties(row.name).entries, expected);

        // Registered in creation order, of its kind, with every stored value applied.
        const Ref<Control>& control = controls[i];
        EXPECT_EQ(control->GetClass().Name(), row.kind);
        EXPECT_EQ(window->FindControl(row.name), Ref<Object>(control));
        // Opening computes the results and writes them into these two labels, so "Untitled"
        // survives only in the stored list, compared above. Their other properties are still read
        // back.
        const bool rewrittenByOpening
            = std::string(row.name) == "pesoideal" || std::string(row.name) == "imc";
        for (const auto& [key, value] : expected) {
            if (key == "Text" && rewrittenByOpening)
                continue;
            SCOPED_TRACE(key);
            EXPECT_EQ(ReadProperty(*control, key), value);
        }
    }
    // The numbering of the labels skips 7; a name without a control finds nothing.
    EXPECT_FALSE(window->FindControl("Label7"));
}

TEST_F(WindowContentTest, TheComboBoxOffersBothItemsWithTheFirstSelected) {
    Ref<Window1> window = OpenWindow();
    Ref<ComboBox> sex = window->ComboBox1();
    // The stored "Masculino\rFeminino" is split at the carriage return, and SelectedRowIndex 0
    // then makes the first item the text.
    EXPECT_EQ(sex->Items(), (std::vector<std::string> { "Masculino", "Feminino" }));
    EXPECT_EQ(sex->SelectedRowIndex(), 0);
    EXPECT_EQ(sex->Text(), "Masculino");
}

TEST_F(WindowContentTest, ColoursAreHandedOverAsColourGroups) {
    Ref<Window1> window = OpenWindow();
    const Color white = Color::FromRGBA(255, 255, 255, 0);
    const Color black = Color::FromRGBA(0, 0, 0, 0);
    ASSERT_TRUE(window->BackgroundColor());
    EXPECT_EQ(window->BackgroundColor()->Value(), white);
    // The window has a colour group even though it is told not to use one: the flag and the colour
    // are independent.
    EXPECT_FALSE(window->HasBackgroundColor());
    for (const char* name : { "altura", "peso" }) {
        SCOPED_TRACE(name);
        Ref<TextField> field = KindCast<TextField>(window->FindControl(name));
        // Both groups are dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(field->BackgroundColor() && field->TextColor());
        EXPECT_EQ(field->BackgroundColor()->Value(), white);
        EXPECT_EQ(field->TextColor()->Value(), black);
    }
    for (const char* name : { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
             "pesoideal", "Label8", "imc" }) {
        SCOPED_TRACE(name);
        Ref<Label> label = KindCast<Label>(window->FindControl(name));
        ASSERT_TRUE(label->TextColor());
        EXPECT_EQ(label->TextColor()->Value(), black);
    }
}

TEST_F(WindowContentTest, TheWindowsMenuBarIsTheApplications) {
    Ref<Window1> window = OpenWindow();
    ASSERT_TRUE(window->GetMenuBar());
    // The same object and not a copy with equal items, so a change to the bar is seen through
    // both.
    EXPECT_EQ(window->GetMenuBar(), CurrentApplication()->GetMenuBar());
    EXPECT_EQ(window->GetMenuBar(), Ref<MenuBar>(::MainMenuBar()));
}

// Counts what construction calls, without changing what it does.
class ObservedWindow : public Window1 {
public:
    // The overrides count first and then pass on to Window1, so the observed window behaves as the
    // real one. They are reached only if the connected handlers call through virtual functions.
    void altura_TextChanged(Ref<TextField> field) override {
        ++handlerCalls;
        Window1::altura_TextChanged(field);
    }
    void peso_TextChanged(Ref<TextField> field) override {
        ++handlerCalls;
        Window1::peso_TextChanged(field);
    }
    void ComboBox1_TextChanged(Ref<ComboBox> comboBox) override {
        ++handlerCalls;
        Window1::ComboBox1_TextChanged(comboBox);
    }
    void Event_Opening() override {
        // Read before the base runs, because its Opening overwrites both labels with the results.
        resultsWhenOpening = { pesoideal()->Text(), imc()->Text() };
        Window1::Event_Opening();
    }
    // Counts every computation, whether Opening or a text handler asked for it.
    void calcula() override {
        ++computations;
        Window1::calcula();
    }

    int handlerCalls = 0;
    int computations = 0;
    std::pair<std::string, std::string> resultsWhenOpening;
};

TEST_F(WindowContentTest, ConstructionRunsNoHandlerAndOpeningComputesOnce) {
    // Both start-up calls are made by hand here, because OpenWindow would give a plain Window1 and
    // not the observed one.
    StartRuntime();
    _EarlyStartup();
    auto window = New<ObservedWindow>();
    window->Constructor();

    // The stored texts, such as "180" and "80", were applied by now, yet none of them counted as a
    // change made by the user or the program.
    EXPECT_EQ(window->handlerCalls, 0);
    // The single computation comes from Opening.
    EXPECT_EQ(window->computations, 1);
    EXPECT_EQ(window->resultsWhenOpening,
        std::make_pair(std::string("Untitled"), std::string("Untitled")));

    // The handlers are connected, and the overrides are the ones connected.
    window->peso()->SetText("81");
    // Changing peso from "80" to "81" runs one handler, which computes once more: handlerCalls
    // goes from 0 to 1 and computations from 1 to 2.
    EXPECT_EQ(window->handlerCalls, 1);
    EXPECT_EQ(window->computations, 2);
}

TEST_F(WindowContentTest, TheLogoIsLoadedOnceAndShownOnTheCanvas) {
    // Has to come before OpenWindow, since the canvas asks for the picture while the window is
    // being built.
    Platform().AddPictureResource("logo_ovrik200", 200, 67);
    Ref<Window1> window = OpenWindow();

    Ref<Picture> backdrop = window->Canvas1()->Backdrop();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->Width(), 200);
    EXPECT_EQ(backdrop->Height(), 67);
    // Two more requests return the very picture the canvas shows, and the load count below stays
    // at 1.
    EXPECT_EQ(logo_ovrik200(), backdrop);
    EXPECT_EQ(logo_ovrik200(), backdrop);
    EXPECT_EQ(Platform().PictureLoadCount("logo_ovrik200"), 1u);
}

TEST_F(WindowContentTest, AMissingLogoLeavesTheCanvasEmptyButComplete) {
    // No picture resource was added, so the request made during construction finds none.
    Ref<Window1> window = OpenWindow();
    Ref<Canvas> canvas = window->Canvas1();

    EXPECT_FALSE(canvas->Backdrop());
    // Position, handler and the button created after the canvas show that construction carried on
    // past the missing picture.
    EXPECT_EQ(canvas->Left(), 277);
    EXPECT_EQ(canvas->HandlerCount("DoubleClick"), 1u);
    EXPECT_TRUE(window->Button1());
    // Nothing was cached, so each request tries the resource again.
    EXPECT_EQ(Platform().PictureLoadCount("logo_ovrik200"), 1u);
    EXPECT_FALSE(logo_ovrik200());
    EXPECT_FALSE(logo_ovrik200());
    // One attempt during construction and one for each of the two calls above make three.
    EXPECT_EQ(Platform().PictureLoadCount("logo_ovrik200"), 3u);
}

TEST_F(WindowContentTest, AFailureMidwayKeepsTheEarlierControlsAndCreatesNoLaterOne) {
    StartRuntime();
    _EarlyStartup();
    // ComboBox1 is the seventh control and the only one of its kind, so exactly six exist when
    // this raises.
    ClassRegistry::SetAllocationHookForTesting([](const Class& cls) {
        if (cls.Name() == "ComboBox")
            Raise<RuntimeException>("out of combo boxes");
    });
    // Creating and constructing are separate steps here, so the test still holds the window after
    // Constructor has raised and can look at what was built.
    auto window = CreateObject<Window1>();

    EXPECT_THROW(window->Constructor(), Raised);

    for (const char* name : { "altura", "peso", "Label1", "Label2", "Label3", "Label4" }) {
        SCOPED_TRACE(name);
        Ref<Control> control = KindCast<Control>(window->FindControl(name));
        // Fatal, because the control is dereferenced next.
        ASSERT_TRUE(control);
        EXPECT_EQ(control->Name(), name);
    }
    // The handler was already connected when the combo box failed; it does not wait until all
    // controls exist.
    EXPECT_EQ(window->altura()->HandlerCount("TextChanged"), 1u);
    for (const char* name :
        { "ComboBox1", "Label5", "Label6", "pesoideal", "Label8", "imc", "Canvas1", "Button1" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(window->FindControl(name));
    }
    // The failure also kept the window from being opened.
    EXPECT_FALSE(window->IsOpen());
}

} // namespace
} // namespace lomvera
