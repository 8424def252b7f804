/*
 * Follows windows on the headless platform from creation through construction to closing or
 * release, and checks the controls they hold by name. Creating the object does not open it:
 * Constructor raises the events, and once it succeeds the window is found through
 * ImplicitInstance, OpenWindows and the platform's list of shown windows. Those are shared by the
 * whole process, so the checks on them count on no window being open when a test starts. Reference
 * and live counts show who still holds a window.
 */
#include "framework/desktop/headless_platform.h"
#include "framework/desktop/label.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"
#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"
#include "raise_capture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using framework::ImplicitInstance;
using framework::New;
using framework::Object;
using framework::Ref;
using framework::TheHeadlessPlatform;
using framework::Window;
using framework_test::RaisedClassName;

// Registers its construction and closing events, each logging its name.
class EventWindow : public Window {
    FRAMEWORK_CLASS("Tests.EventWindow")
public:
    void Layout() { log.push_back("Layout"); }
    void CreateControls() { log.push_back("CreateControls"); }
    void Opening() { log.push_back("Opening"); }
    void Closing() { log.push_back("Closing"); }

    std::vector<std::string> log;
};

const framework::Class& EventWindow::StaticClass() {
    using Builder = framework::ClassBuilder<EventWindow>;
    return Builder::Obtain(Window::StaticClass(), [](Builder& builder) {
        // Registered out of order: the construction's order must not come from here.
        builder.Event("Opening", &EventWindow::Opening)
            .Event("Closing", &EventWindow::Closing)
            .Event("CreateControls", &EventWindow::CreateControls)
            .Event("Layout", &EventWindow::Layout);
    });
}

// Its CreateControls event raises, so its construction never finishes.
class FailingWindow : public Window {
    FRAMEWORK_CLASS("Tests.FailingWindow")
public:
    void CreateControls() { framework::Raise<framework::RuntimeException>("no controls"); }
    void Opening() { opened = true; }
    // Set by the Opening handler, so it shows whether construction went on past the event that
    // raised.
    bool opened = false;
};

const framework::Class& FailingWindow::StaticClass() {
    using Builder = framework::ClassBuilder<FailingWindow>;
    return Builder::Obtain(Window::StaticClass(), [](Builder& builder) {
        builder.Event("CreateControls", &FailingWindow::CreateControls)
            .Event("Opening", &FailingWindow::Opening);
    });
}

// Compares addresses, so it finds this very window and not another of the same class.
bool IsShown(const Window* window) {
    const auto& shown = TheHeadlessPlatform().ShownWindows();
    return std::find(shown.begin(), shown.end(), window) != shown.end();
}

TEST(WindowTest, ConstructionRaisesItsEventsInOrderThenOpensAndShowsTheWindow) {
    // Made through the class record instead of New, which takes the record's factory along in the
    // test. The cast gives back the type that has the log.
    auto window = framework::KindCast<EventWindow>(EventWindow::StaticClass().CreateObject());
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(ImplicitInstance("Tests.EventWindow"));

    window->Constructor();

    EXPECT_EQ(window->log, (std::vector<std::string> { "Layout", "CreateControls", "Opening" }));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(ImplicitInstance("Tests.EventWindow").get(), window.get());
    EXPECT_TRUE(IsShown(window.get()));
    // Exactly one, as this window is the only one opened here.
    EXPECT_EQ(framework::OpenWindows().size(), 1u);
}

// The whole registered name has to match: "EventWindow" without its "Tests." prefix finds nothing.
// Nor does the name of a class that has no open window.
TEST(WindowTest, ImplicitInstanceMatchesTheRegisteredClassNameExactly) {
    Ref<EventWindow> window = New<EventWindow>();
    window->Constructor();
    EXPECT_EQ(ImplicitInstance("Tests.EventWindow").get(), window.get());
    EXPECT_FALSE(ImplicitInstance("EventWindow"));
    EXPECT_FALSE(ImplicitInstance("DesktopWindow"));
    EXPECT_FALSE(ImplicitInstance("Tests.FailingWindow"));
}

TEST(WindowTest, AConstructionThatRaisesLeavesNoOpenWindow) {
    // Compared as a difference, so objects that live outside this test do not matter. The inner
    // block drops the test's own reference before the count is read again.
    const auto liveBefore = Object::LiveCount();
    {
        Ref<FailingWindow> window = New<FailingWindow>();
        EXPECT_EQ(RaisedClassName([&] { window->Constructor(); }), "RuntimeException");
        EXPECT_FALSE(window->opened);
        EXPECT_FALSE(window->IsOpen());
        EXPECT_FALSE(ImplicitInstance("Tests.FailingWindow"));
        EXPECT_FALSE(IsShown(window.get()));
        EXPECT_TRUE(framework::OpenWindows().empty());
        // The one reference left is the test's own, so the failed construction has given back
        // whatever it took.
        EXPECT_EQ(window->RefCount(), 1);
    }
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST(WindowTest, CloseRaisesClosingOnceAndTheWindowIsNoLongerKept) {
    Ref<EventWindow> window = New<EventWindow>();
    window->Constructor();
    // Kept as a starting value, so windows closed earlier do not upset the check for one more.
    const std::size_t closedBefore = TheHeadlessPlatform().ClosedWindowCount();

    window->Close();
    // The second call must do nothing: the log gets a single "Closing" and the platform counts a
    // single closed window.
    window->Close();

    EXPECT_EQ(window->log,
        (std::vector<std::string> { "Layout", "CreateControls", "Opening", "Closing" }));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(ImplicitInstance("Tests.EventWindow"));
    EXPECT_FALSE(IsShown(window.get()));
    EXPECT_EQ(TheHeadlessPlatform().ClosedWindowCount(), closedBefore + 1);
    // An open window is kept alive by the runtime as well; after closing, only the test's
    // reference remains.
    EXPECT_EQ(window->RefCount(), 1);
}

TEST(WindowTest, TheFinalisersReleaseAWindowLeftOpen) {
    const auto liveBefore = Object::LiveCount();
    // The temporary reference ends with this statement. From here on the window lives only because
    // it is open, which is why the live count is still one higher.
    New<EventWindow>()->Constructor();
    EXPECT_EQ(Object::LiveCount(), liveBefore + 1);
    // Releases the open window without a call to Close, and the live count returns to where it
    // began.
    framework::runtime::RunFinalisers();
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

// Names match by exact case, so "Altura" does not find "altura". An unknown or empty name gives an
// empty reference instead of raising.
TEST(WindowControlsTest, RegisteredControlsAreFoundByNameInRegistrationOrder) {
    Ref<Window> window = New<Window>();
    Ref<framework::TextField> height = New<framework::TextField>();
    Ref<framework::Label> result = New<framework::Label>();
    window->RegisterControl("altura", height);
    window->RegisterControl("imc", result);

    EXPECT_EQ(window->FindControl("altura").get(), height.get());
    EXPECT_EQ(window->FindControl("imc").get(), result.get());
    EXPECT_FALSE(window->FindControl("peso"));
    EXPECT_FALSE(window->FindControl(""));
    EXPECT_FALSE(window->FindControl("Altura"));
    const auto controls = window->Controls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].get(), height.get());
    EXPECT_EQ(controls[1].get(), result.get());
}

TEST(WindowControlsTest, RegisteringUnderATakenNameRaisesAndKeepsTheFirst) {
    Ref<Window> window = New<Window>();
    Ref<framework::TextField> first = New<framework::TextField>();
    Ref<framework::TextField> second = New<framework::TextField>();
    window->RegisterControl("altura", first);

    EXPECT_EQ(
        RaisedClassName([&] { window->RegisterControl("altura", second); }), "RuntimeException");
    EXPECT_EQ(window->FindControl("altura").get(), first.get());
    EXPECT_EQ(window->Controls().size(), 1u);
    // The window took no reference to the refused control, so the name is checked before anything
    // is kept.
    EXPECT_EQ(second->RefCount(), 1);
}

} // namespace
