#pragma once

#include "framework/desktop/canvas.h"
#include "framework/desktop/combo_box.h"
#include "framework/desktop/push_button.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace framework_test {

// A window whose handler methods record each call, for attaching to controls' events.
class RecordingWindow : public framework::Window {
    FRAMEWORK_CLASS("Tests.RecordingWindow")
public:
    struct Call {
        std::string handler;
        const framework::Object* control = nullptr;
        std::string text;
        std::int64_t x = 0;
        std::int64_t y = 0;
    };

    RecordingWindow() = default;

    virtual void FieldChanged(framework::Ref<framework::TextField> field);
    virtual void ComboChanged(framework::Ref<framework::ComboBox> comboBox);
    virtual void CanvasDoubleClicked(
        framework::Ref<framework::Canvas> canvas, std::int64_t x, std::int64_t y);
    virtual void ButtonPressed(framework::Ref<framework::PushButton> button);
    virtual void ButtonPressedAgain(framework::Ref<framework::PushButton> button);
    void Unlisted() { }

    std::vector<Call> calls;
};

// Overrides one handler in C++ and registers nothing of its own.
class OverridingWindow : public RecordingWindow {
    FRAMEWORK_CLASS("Tests.OverridingWindow")
public:
    void ButtonPressed(framework::Ref<framework::PushButton> button) override;
};

// Attaches the window's method as the control's handler of event.
void Attach(framework::Control& control, const std::string& event, framework::Window& window,
    const std::string& method);

} // namespace framework_test
