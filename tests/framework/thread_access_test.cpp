/*
 * Calls user-interface setters from a second thread and checks that each raises
 * ThreadAccessException and leaves its object as it was. The objects are made on the test's own
 * thread after the runtime is initialised. Since every call must fail without effect, the rows can
 * share them.
 */
#include "framework/desktop/combo_box.h"
#include "framework/desktop/menu_item.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"
#include "framework/runtime/runtime.h"
#include "raise_capture.h"
#include "recording_window.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

using framework::New;
using framework::Ref;
using framework_test::RaisedClassName;

// The exception is turned into its class name inside the worker, because one that left the
// thread's function would end the process.
std::string RaisedOnAnotherThread(const std::function<void()>& action) {
    // Stays in place if the worker never stores a result, so the failed comparison shows that
    // instead of a class name.
    std::string raised = "not run";
    std::thread worker([&] { raised = RaisedClassName(action); });
    // Must come before the result is read: it orders the worker's write before the read and keeps
    // the captured references valid while the worker runs.
    worker.join();
    return raised;
}

TEST(ThreadAccessTest, UserInterfaceSettersRaiseOffTheMainThreadAndChangeNothing) {
    // As the program's entry does, before anything else touches the runtime.
    framework::runtime::Initialise(0, nullptr, nullptr);

    Ref<framework_test::RecordingWindow> window = New<framework_test::RecordingWindow>();
    Ref<framework::MenuItem> item = New<framework::MenuItem>();
    Ref<framework::TextField> field = New<framework::TextField>();
    Ref<framework::ComboBox> comboBox = New<framework::ComboBox>();
    // Gives the box two rows, so that index 1 names a real row and the thread is what makes the
    // selection fail.
    comboBox->SetInitialValue("Masculino\rFeminino");
    framework_test::Attach(*field, "TextChanged", *window, "FieldChanged");

    const struct {
        const char* name;
        std::function<void()> action;
        // Tells whether the refused call left a trace. The text field rows also look at the
        // window's calls, since an event raised before the refusal would show there.
        std::function<bool()> unchanged;
    } rows[] = {
        { "MenuItemSetText", [&] { item->SetText("Sair"); }, [&] { return item->Text().empty(); } },
        { "MenuItemSetShortcut", [&] { item->SetShortcut("Ctrl+Q"); },
            [&] { return !item->Shortcut(); } },
        { "MenuItemAppend", [&] { item->Append(New<framework::MenuItem>()); },
            [&] { return item->Count() == 0; } },
        { "TextFieldSetText", [&] { field->SetText("180"); },
            [&] { return field->Text().empty() && window->calls.empty(); } },
        { "TextFieldUserEditedText", [&] { field->UserEditedText("180"); },
            [&] { return field->Text().empty() && window->calls.empty(); } },
        { "ControlSetLeft", [&] { field->SetLeft(10); }, [&] { return field->Left() == 0; } },
        { "ComboBoxSelectRow", [&] { comboBox->SetSelectedRowIndex(1); },
            [&] { return comboBox->SelectedRowIndex() == -1 && comboBox->Text().empty(); } },
        { "WindowSetTitle", [&] { window->SetTitle("Lomvera"); },
            [&] { return window->Title().empty(); } },
        { "WindowRegisterControl", [&] { window->RegisterControl("altura", field); },
            [&] { return !window->FindControl("altura"); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RaisedOnAnotherThread(row.action), "ThreadAccessException");
        EXPECT_TRUE(row.unchanged());
    }
}

} // namespace
