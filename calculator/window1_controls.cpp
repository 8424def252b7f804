/*
 * Gives typed access to the window's controls by looking them up under their registered names on
 * every call, so the window holds no second set of references that could go stale. The names have
 * to equal those in the table that _CreateControls0 registers from. calcula passes the results it
 * uses through Require before touching them.
 */
#include "calculator/window1.h"
#include "framework/runtime/cast.h"

namespace lomvera {

namespace {

// The one body of the fourteen accessors: a fresh lookup by name, passed through the cast.
template <typename Kind> Ref<Kind> NamedControl(const Window1& window, const char* name) {
    // Kind has to suit the class that the control table creates under this name: "imc", for
    // example, is created as a Label and asked for as one.
    return framework::KindCast<Kind>(window.FindControl(name));
}

} // namespace

using namespace framework;

Ref<TextField> Window1::altura() {
    return NamedControl<TextField>(*this, "altura");
}
Ref<TextField> Window1::peso() {
    return NamedControl<TextField>(*this, "peso");
}
Ref<Label> Window1::Label1() {
    return NamedControl<Label>(*this, "Label1");
}
Ref<Label> Window1::Label2() {
    return NamedControl<Label>(*this, "Label2");
}
Ref<Label> Window1::Label3() {
    return NamedControl<Label>(*this, "Label3");
}
Ref<Label> Window1::Label4() {
    return NamedControl<Label>(*this, "Label4");
}
Ref<ComboBox> Window1::ComboBox1() {
    return NamedControl<ComboBox>(*this, "ComboBox1");
}
Ref<Label> Window1::Label5() {
    return NamedControl<Label>(*this, "Label5");
}
Ref<Label> Window1::Label6() {
    return NamedControl<Label>(*this, "Label6");
}
Ref<Label> Window1::pesoideal() {
    return NamedControl<Label>(*this, "pesoideal");
}
Ref<Label> Window1::Label8() {
    return NamedControl<Label>(*this, "Label8");
}
Ref<Label> Window1::imc() {
    return NamedControl<Label>(*this, "imc");
}
Ref<Canvas> Window1::Canvas1() {
    return NamedControl<Canvas>(*this, "Canvas1");
}
Ref<PushButton> Window1::Button1() {
    return NamedControl<PushButton>(*this, "Button1");
}

} // namespace lomvera
