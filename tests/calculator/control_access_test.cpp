/*
 * Checks that the window's accessors find their controls by name through FindControl and cast them
 * to the expected kind. One test calls each listed accessor on an open window and compares the
 * object, its class name and the reference counts; another calls them on a null window. The
 * remaining test uses a window whose lookup gives other answers. The first two go through the
 * class's method table, so they cover the registration as well.
 */
#include "calculator/window1.h"
#include "framework/runtime/cast.h"
#include "framework/runtime/class.h"
#include "support/headless_program.h"

namespace lomvera {
namespace {

using namespace framework;

class ControlAccessTest : public testing::HeadlessProgram {
protected:
    // Calls an accessor the way the framework's introspection does: through its registered entry.
    static Value Call(Window1* window, const std::string& accessor) {
        const MethodEntry* method = Window1::StaticClass().FindMethod(accessor);
        EXPECT_TRUE(method) << accessor;
        return method->invoker(window, {});
    }
};

// The second column is the class name that the returned object itself must report, not merely a
// base class it can be cast to.
const std::pair<const char*, const char*> kAccessors[] = {
    { "altura", "TextField" },
    { "peso", "TextField" },
    { "Label1", "Label" },
    { "Label2", "Label" },
    { "Label3", "Label" },
    { "Label4", "Label" },
    { "ComboBox1", "ComboBox" },
    { "Label5", "Label" },
    { "Label6", "Label" },
    { "pesoideal", "Label" },
    { "Label8", "Label" },
    { "imc", "Label" },
    { "Canvas1", "Canvas" },
    { "Button1", "PushButton" },
};

TEST_F(ControlAccessTest, EachAccessorReturnsItsControlAndKeepsNoReference) {
    Ref<Window1> window = OpenWindow();
    const std::int64_t windowCount = window->RefCount();
    for (const auto& [accessor, kind] : kAccessors) {
        SCOPED_TRACE(accessor);
        Ref<Control> control = KindCast<Control>(window->FindControl(accessor));
        ASSERT_TRUE(control);
        // This count includes the hold of control itself. The inner block ends before the second
        // reading so that result and found have let go by then; a difference would mean that the
        // accessor kept or lost a reference.
        const std::int64_t before = control->RefCount();
        {
            Value result = Call(window.get(), accessor);
            Ref<Object> found = std::get<Ref<Object>>(result);
            EXPECT_EQ(found, Ref<Object>(control));
            EXPECT_EQ(found->GetClass().Name(), kind);
            EXPECT_EQ(control->Name(), accessor);
            EXPECT_EQ(std::get<Ref<Object>>(Call(window.get(), accessor)), found);
        }
        EXPECT_EQ(control->RefCount(), before);
    }
    EXPECT_EQ(window->RefCount(), windowCount);
}

TEST_F(ControlAccessTest, WithoutAWindowEveryAccessorRaisesNilObject) {
    StartRuntime();
    for (const auto& [accessor, kind] : kAccessors) {
        SCOPED_TRACE(accessor);
        try {
            Call(nullptr, accessor);
            ADD_FAILURE() << "nothing raised";
        } catch (const Raised& raised) {
            EXPECT_EQ(raised.Thrown()->GetClass().Name(), "NilObjectException");
        }
    }
}

// A window whose lookup answers differently: the accessors pass on what it yields, cast.
class RedirectingWindow : public Window1 {
public:
    Ref<Object> FindControl(const std::string& name) const override {
        if (!redirecting)
            return Window1::FindControl(name);
        if (name == "imc")
            return Window1::FindControl("Label8");
        if (name == "altura")
            return Window1::FindControl("Label1");
        if (name == "peso")
            return nullptr;
        return Window1::FindControl(name);
    }
    // Stays off while Constructor runs, so the window is built with the ordinary lookup; the test
    // switches it on afterwards.
    bool redirecting = false;
};

TEST_F(ControlAccessTest, AnOverriddenLookupServesTheAccessors) {
    StartRuntime();
    _EarlyStartup();
    // The subclass has to be created by hand, so the test runs the start-up steps itself instead
    // of calling OpenWindow.
    auto window = New<RedirectingWindow>();
    window->Constructor();
    window->redirecting = true;

    EXPECT_EQ(window->imc()->Name(), "Label8");
    // A null from the lookup comes back as null without raising, whereas a control of the wrong
    // kind, as for altura below, raises.
    EXPECT_FALSE(window->peso());
    try {
        (void)window->altura();
        ADD_FAILURE() << "a label passed as a text field";
    } catch (const Raised& raised) {
        EXPECT_EQ(raised.Thrown()->GetClass().Name(), "IllegalCastException");
    }
    const std::int64_t labelCount = window->Label1()->RefCount();
    // The failing cast must also release the label that the lookup returned, so the label's count
    // has to be the same after the raise.
    EXPECT_THROW((void)window->altura(), Raised);
    EXPECT_EQ(window->Label1()->RefCount(), labelCount);

    // The computation finds no weight field and raises before touching any label.
    const std::string before = window->Label8()->Text();
    // While redirecting, imc yields Label8, so a result written before the failure would show up
    // in that label.
    EXPECT_THROW(window->calcula(), Raised);
    EXPECT_EQ(window->Label8()->Text(), before);
}

} // namespace
} // namespace lomvera
