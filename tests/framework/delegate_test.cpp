/*
 * Checks how a Delegate binds a method of a target object by name and calls it later. The name is
 * looked up when the delegate is made, and the target's own override runs when it is invoked. The
 * delegate holds no reference to its target, so an event raised after the target is gone raises an
 * exception, as does an argument of the wrong class.
 */
#include "framework/desktop/delegate.h"
#include "framework/desktop/push_button.h"
#include "raise_capture.h"
#include "recording_window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using framework::Delegate;
using framework::New;
using framework::Object;
using framework::PushButton;
using framework::Ref;
using framework::Value;
using framework_test::OverridingWindow;
using framework_test::RaisedClassName;
using framework_test::RecordingWindow;

TEST(DelegateTest, ToMethodRaisesForAMethodOutsideTheMethodTable) {
    Ref<RecordingWindow> window = New<RecordingWindow>();
    const struct {
        const char* name;
        const char* method;
    } rows[] = {
        { "UnknownName", "NoSuchHandler" },
        { "EmptyName", "" },
        { "UnplacedMethod", "Unlisted" },
        { "CaseDiffers", "buttonpressed" },
    };
    // A bad name raises as soon as the delegate is made, not at its first call. Names match by
    // exact case: other tests bind ButtonPressed, but buttonpressed is refused.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RaisedClassName([&] { (void)Delegate::ToMethod(*window, row.method); }),
            "RuntimeException");
    }
}

TEST(DelegateTest, InvokeCallsTheTargetsOverride) {
    Ref<OverridingWindow> window = New<OverridingWindow>();
    Ref<PushButton> button = New<PushButton>();
    Delegate handler = Delegate::ToMethod(*window, "ButtonPressed");
    EXPECT_EQ(handler.MethodName(), "ButtonPressed");

    // The button travels as a plain Object reference, so its class has to be checked again on the
    // way into the handler.
    const std::vector<Value> arguments { Ref<Object>(button) };
    handler.Invoke(arguments);

    ASSERT_EQ(window->calls.size(), 1u);
    EXPECT_EQ(window->calls[0].handler, "OverridingWindow.ButtonPressed");
    EXPECT_EQ(window->calls[0].control, button.get());
}

TEST(DelegateTest, DoesNotKeepItsTargetAliveAndRaisesOnceItIsGone) {
    const auto liveBefore = Object::LiveCount();
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<PushButton> button = New<PushButton>();
    framework_test::Attach(*button, "Pressed", *window, "ButtonPressed");
    // Attaching added no count, so the reset below really destroys the window.
    EXPECT_EQ(window->RefCount(), 1);

    window.reset();
    // Both objects were made after liveBefore was taken, so the one extra is the button.
    EXPECT_EQ(Object::LiveCount(), liveBefore + 1);
    EXPECT_EQ(RaisedClassName([&] { button->UserPressed(); }), "NilObjectException");
}

TEST(DelegateTest, ArgumentsOfTheWrongKindRaise) {
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<PushButton> button = New<PushButton>();
    // A field handler attached to a button gets a button where it takes a text field.
    framework_test::Attach(*button, "Pressed", *window, "FieldChanged");
    EXPECT_EQ(RaisedClassName([&] { button->UserPressed(); }), "IllegalCastException");
    // The raise comes before the handler has recorded anything.
    EXPECT_TRUE(window->calls.empty());
}

} // namespace
