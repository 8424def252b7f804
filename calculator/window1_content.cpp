#include "calculator/logo.h"
#include "calculator/window1.h"
#include "framework/desktop/property_list.h"
#include "framework/runtime/cast.h"
#include "resources/window1_properties.h"
#include "shell/main_menu_bar.h"

namespace lomvera {

using namespace framework;

namespace {

enum class Colours { None, Field, Label };

struct ControlRow {
    const char* name;
    const Class& (*kind)();
    Colours colours;
    const char* event; // nullptr: no handler
    const char* handler;
};

// Creation order, which is also the tab order.
const ControlRow kControls[] = {
    { "altura", &TextField::StaticClass, Colours::Field, "TextChanged", "altura_TextChanged" },
    { "peso", &TextField::StaticClass, Colours::Field, "TextChanged", "peso_TextChanged" },
    { "Label1", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Label2", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Label3", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Label4", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "ComboBox1", &ComboBox::StaticClass, Colours::None, "TextChanged", "ComboBox1_TextChanged" },
    { "Label5", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Label6", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "pesoideal", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Label8", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "imc", &Label::StaticClass, Colours::Label, nullptr, nullptr },
    { "Canvas1", &Canvas::StaticClass, Colours::None, "DoubleClick", "Canvas1_DoubleClick" },
    { "Button1", &PushButton::StaticClass, Colours::None, "Pressed", "Button1_Pressed" },
};

constexpr Color kWhite = Color::FromRGBA(255, 255, 255, 0);
constexpr std::uint64_t kWhiteValue = 0xFFFFFF;
constexpr std::uint64_t kBlackValue = 0;

// The control just registered under name. A lookup that finds nothing raises rather than
// handing on a null control.
template <typename Kind> Ref<Kind> Registered(const Window& window, const char* name) {
    Ref<Kind> control = KindCast<Kind>(window.FindControl(name));
    if (!control)
        Raise<NilObjectException>(std::string("no control registered as ") + name);
    return control;
}

} // namespace

void Window1::Layout() {
    SetBackgroundColor(ColorGroup::FromColor(kWhite));
    SetMenuBar(::MainMenuBar());
    ApplyPropertyList(*this, resources::Window1Properties());
}

void Window1::CreateControls() {
    _CreateControls0();
}

// Each control is finished, up to its handler, before the next is created. After registration
// the window holds the control, and every step looks it up again by name.
void Window1::_CreateControls0() {
    for (const ControlRow& row : kControls) {
        {
            Ref<Control> control = KindCast<Control>(row.kind().CreateObject());
            control->Constructor();
            RegisterControl(row.name, control);
        }

        if (row.colours == Colours::Field) {
            Registered<TextField>(*this, row.name)
                ->SetBackgroundColor(ColorGroup::FromInteger(kWhiteValue));
            Registered<TextField>(*this, row.name)
                ->SetTextColor(ColorGroup::FromInteger(kBlackValue));
        } else if (row.colours == Colours::Label) {
            Registered<Label>(*this, row.name)->SetTextColor(ColorGroup::FromInteger(kBlackValue));
        }

        if (&row.kind() == &Canvas::StaticClass())
            Registered<Canvas>(*this, row.name)->SetBackdrop(logo_ovrik200());

        ApplyPropertyList(
            *Registered<Control>(*this, row.name), resources::Window1ControlProperties(row.name));

        // Last: connected after the stored texts and selection are set, so those reach no handler.
        if (row.handler)
            Registered<Control>(*this, row.name)
                ->AddHandler(row.event, Delegate::ToMethod(*this, row.handler));
    }
}

} // namespace lomvera
