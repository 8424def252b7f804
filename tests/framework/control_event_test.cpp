/*
 * Checks that user actions on a Canvas or PushButton reach the handlers attached for that event,
 * with the control and any point as arguments. Attach binds an event name to a window's method by
 * name, and the RecordingWindow stores each call in the order it arrives. The tests read that list
 * back, and also cover a control that has no handlers.
 */
#include "framework/desktop/canvas.h"
#include "framework/desktop/push_button.h"
#include "recording_window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using framework::Canvas;
using framework::New;
using framework::PushButton;
using framework::Ref;
using framework_test::Attach;
using framework_test::RecordingWindow;

std::vector<std::string> HandlersCalled(const RecordingWindow& window) {
    std::vector<std::string> handlers;
    for (const auto& call : window.calls)
        handlers.push_back(call.handler);
    return handlers;
}

TEST(CanvasTest, UserDoubleClickedPassesTheCanvasAndThePoint) {
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<Canvas> canvas = New<Canvas>();
    Attach(*canvas, "DoubleClick", *window, "CanvasDoubleClicked");

    canvas->UserDoubleClicked(12, 34);
    // A point with a negative coordinate must arrive unchanged, not clamped to zero.
    canvas->UserDoubleClicked(0, -1);

    // Stops the test here if a call is missing, since the lines below index into the list.
    ASSERT_EQ(window->calls.size(), 2u);
    EXPECT_EQ(window->calls[0].control, canvas.get());
    EXPECT_EQ(window->calls[0].x, 12);
    EXPECT_EQ(window->calls[0].y, 34);
    EXPECT_EQ(window->calls[1].control, canvas.get());
    EXPECT_EQ(window->calls[1].x, 0);
    EXPECT_EQ(window->calls[1].y, -1);
}

TEST(PushButtonTest, UserPressedRaisesPressedWithTheButton) {
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<PushButton> button = New<PushButton>();
    Attach(*button, "Pressed", *window, "ButtonPressed");

    button->UserPressed();

    ASSERT_EQ(window->calls.size(), 1u);
    EXPECT_EQ(window->calls[0].handler, "ButtonPressed");
    EXPECT_EQ(window->calls[0].control, button.get());
}

TEST(ControlHandlerTest, HandlersRunInAttachOrderAndOnlyForTheirEvent) {
    Ref<RecordingWindow> window = New<RecordingWindow>();
    Ref<PushButton> button = New<PushButton>();
    // The longer name is attached first, so the expected order cannot come from sorting the
    // handlers by name.
    Attach(*button, "Pressed", *window, "ButtonPressedAgain");
    // Bound to another event, this must not run on a press; if it did, ButtonPressed would be
    // recorded twice.
    Attach(*button, "DoubleClick", *window, "ButtonPressed");
    Attach(*button, "Pressed", *window, "ButtonPressed");
    EXPECT_EQ(button->HandlerCount("Pressed"), 2u);
    EXPECT_EQ(button->HandlerCount("DoubleClick"), 1u);
    EXPECT_EQ(button->HandlerCount("TextChanged"), 0u);

    button->UserPressed();

    EXPECT_EQ(HandlersCalled(*window),
        (std::vector<std::string> { "ButtonPressedAgain", "ButtonPressed" }));
}

TEST(ControlHandlerTest, AnEventWithoutHandlersDoesNothing) {
    Ref<PushButton> button = New<PushButton>();
    Ref<Canvas> canvas = New<Canvas>();
    EXPECT_NO_THROW(button->UserPressed());
    EXPECT_NO_THROW(canvas->UserDoubleClicked(1, 2));
    // Raising the event may hold the button for a while, but must have let go of it by now.
    EXPECT_EQ(button->RefCount(), 1);
}

} // namespace
