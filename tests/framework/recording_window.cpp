/*
 * Gives tests a window whose handlers log what reaches them. Each recording handler appends one
 * Call to calls, so a test can read back which handler ran, for which control and in what order.
 * The handlers are registered by name in the window's class, and Attach connects a control's event
 * to one of them through that name.
 */
#include "recording_window.h"

#include "framework/runtime/class_builder.h"

namespace framework_test {

using framework::Ref;

const framework::Class& RecordingWindow::StaticClass() {
    using Builder = framework::ClassBuilder<RecordingWindow>;
    return Builder::Obtain(framework::Window::StaticClass(), [](Builder& builder) {
        builder.Method("FieldChanged", &RecordingWindow::FieldChanged)
            .Method("ComboChanged", &RecordingWindow::ComboChanged)
            .Method("CanvasDoubleClicked", &RecordingWindow::CanvasDoubleClicked)
            .Method("ButtonPressed", &RecordingWindow::ButtonPressed)
            .Method("ButtonPressedAgain", &RecordingWindow::ButtonPressedAgain)
            .UnplacedMethod("Unlisted", &RecordingWindow::Unlisted);
    });
}

const framework::Class& OverridingWindow::StaticClass() {
    using Builder = framework::ClassBuilder<OverridingWindow>;
    // Registers no entries: with RecordingWindow's class as base, its ButtonPressed entry is the
    // one found, and the virtual call leads from there to the override below.
    return Builder::Obtain(RecordingWindow::StaticClass(), [](Builder&) {});
}

void RecordingWindow::FieldChanged(Ref<framework::TextField> field) {
    // A null field is logged as well, with empty text. The stored pointer does not keep the
    // control alive, so it serves for comparing addresses.
    calls.push_back({ "FieldChanged", field.get(), field ? field->Text() : "", 0, 0 });
}

void RecordingWindow::ComboChanged(Ref<framework::ComboBox> comboBox) {
    calls.push_back({ "ComboChanged", comboBox.get(), comboBox ? comboBox->Text() : "", 0, 0 });
}

void RecordingWindow::CanvasDoubleClicked(
    Ref<framework::Canvas> canvas, std::int64_t x, std::int64_t y) {
    calls.push_back({ "CanvasDoubleClicked", canvas.get(), "", x, y });
}

void RecordingWindow::ButtonPressed(Ref<framework::PushButton> button) {
    calls.push_back({ "ButtonPressed", button.get(), "", 0, 0 });
}

void RecordingWindow::ButtonPressedAgain(Ref<framework::PushButton> button) {
    calls.push_back({ "ButtonPressedAgain", button.get(), "", 0, 0 });
}

void OverridingWindow::ButtonPressed(Ref<framework::PushButton> button) {
    // The prefix shows which version ran; the base would log plain "ButtonPressed".
    calls.push_back({ "OverridingWindow.ButtonPressed", button.get(), "", 0, 0 });
}

void Attach(framework::Control& control, const std::string& event, framework::Window& window,
    const std::string& method) {
    control.AddHandler(event, framework::Delegate::ToMethod(window, method));
}

} // namespace framework_test
