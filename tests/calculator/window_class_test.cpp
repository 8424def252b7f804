/*
 * Pins down how Window1 appears to the runtime and how long its implicit instance lives. The first
 * tests read the class description: methods, signatures, places, attributes and events, and the
 * answers to the event query. The later ones call the global function Window1, which creates the
 * window at the first call and hands out the same one afterwards, and check who keeps it alive and
 * what is left when its construction fails. Allocation hooks serve to count windows and to provoke
 * that failure.
 */
#include "calculator/window1.h"
#include "framework/runtime/class.h"
#include "framework/runtime/create.h"
#include "support/headless_program.h"

#include <string>
#include <vector>

namespace lomvera {
namespace {

using namespace framework;

class WindowClassTest : public testing::HeadlessProgram {
protected:
    void TearDown() override {
        // The hook is shared by the whole process and may hold a lambda that refers to a finished
        // test's locals, so it must be gone before anything else allocates.
        ClassRegistry::SetAllocationHookForTesting(nullptr);
        HeadlessProgram::TearDown();
    }
};

TEST_F(WindowClassTest, ListsItsOwnOperationsAfterTheBaseInMethodTableOrder) {
    struct Row {
        const char* name;
        const char* signature;
    };
    // The order of the rows is part of the test: a row's index determines both its position in
    // Methods() and its place.
    const Row own[] = {
        { "Layout", "()" },
        { "CreateControls", "()" },
        { "_CreateControls0", "()" },
        { "altura", "() -> TextField" },
        { "peso", "() -> TextField" },
        { "Label1", "() -> Label" },
        { "Label2", "() -> Label" },
        { "Label3", "() -> Label" },
        { "Label4", "() -> Label" },
        { "ComboBox1", "() -> ComboBox" },
        { "Label5", "() -> Label" },
        { "Label6", "() -> Label" },
        { "pesoideal", "() -> Label" },
        { "Label8", "() -> Label" },
        { "imc", "() -> Label" },
        { "Canvas1", "() -> Canvas" },
        { "Button1", "() -> PushButton" },
        { "altura_TextChanged", "(TextField)" },
        { "peso_TextChanged", "(TextField)" },
        { "ComboBox1_TextChanged", "(ComboBox)" },
        { "Canvas1_DoubleClick", "(Canvas, Int64, Int64)" },
        { "Button1_Pressed", "(PushButton)" },
        { "HelpMenu", "() -> MenuItem" },
        { "EditMenu", "() -> MenuItem" },
        { "EditSelectAll", "() -> MenuItem" },
        { "EditSeparator2", "() -> MenuItem" },
        { "EditClear", "() -> MenuItem" },
        { "EditPaste", "() -> MenuItem" },
        { "EditCopy", "() -> MenuItem" },
        { "EditCut", "() -> MenuItem" },
        { "EditSeparator1", "() -> MenuItem" },
        { "EditUndo", "() -> MenuItem" },
        { "FileMenu", "() -> MenuItem" },
        { "FileQuit", "() -> QuitMenuItem" },
        { "Event_Opening", "()" },
        { "Event_Closing", "()" },
        { "calcula", "()" },
    };
    const Class& cls = Window1::StaticClass();
    const Class& base = Window::StaticClass();
    // The extra one is IsEventImplemented, checked last: 37 rows make 38 more methods than the
    // base has. Fatal on a mismatch, because the loops below index by these sizes.
    ASSERT_EQ(cls.Methods().size(), base.Methods().size() + std::size(own) + 1);
    for (std::size_t i = 0; i < base.Methods().size(); ++i)
        EXPECT_EQ(cls.Methods()[i].name, base.Methods()[i].name);
    for (std::size_t i = 0; i < std::size(own); ++i) {
        const MethodEntry& method = cls.Methods()[base.Methods().size() + i];
        SCOPED_TRACE(own[i].name);
        EXPECT_EQ(method.name, own[i].name);
        EXPECT_EQ(method.signature, own[i].signature);
        // Places continue where the base's method table ends, which is counted apart from its list
        // of methods: altura, at index 3, gets MethodTableSize() + 3.
        EXPECT_EQ(method.place, base.MethodTableSize() + i);
        const bool hidden = std::string(own[i].name) == "_CreateControls0";
        EXPECT_EQ(method.attributes,
            (hidden ? std::map<std::string, std::string> { { "Hidden", "" } }
                    : std::map<std::string, std::string> {}));
    }
    const MethodEntry& query = cls.Methods().back();
    EXPECT_EQ(query.name, "IsEventImplemented");
    EXPECT_EQ(query.signature, "(String) -> Boolean");
    // Listed among the methods but without a place in the method table, which is why it is not a
    // row above.
    EXPECT_FALSE(query.place);
}

TEST_F(WindowClassTest, IsRegisteredAsADesktopWindowWithFourEvents) {
    const Class& cls = Window1::StaticClass();
    EXPECT_EQ(cls.Name(), "Window1.Window1");
    EXPECT_EQ(cls.Base(), &Window::StaticClass());
    EXPECT_TRUE(cls.Interfaces().empty());
    EXPECT_EQ(
        cls.Attributes(), (std::map<std::string, std::string> { { "DefaultEvent", "Opening" } }));
    std::vector<std::string> events;
    for (const auto& event : cls.Events())
        events.push_back(event.event);
    EXPECT_EQ(
        events, (std::vector<std::string> { "Layout", "CreateControls", "Opening", "Closing" }));
}

TEST_F(WindowClassTest, AnswersTheEventQueryUnderItsOwnShortName) {
    StartRuntime();
    // Constructor is not called, so the answers cannot depend on any control having been created.
    auto window = CreateObject<Window1>();
    // An unknown name is answered with false, just like an event the window does not implement; it
    // does not raise.
    const std::pair<const char*, bool> answers[] = {
        { "Layout", true },
        { "CreateControls", true },
        { "Opening", true },
        { "Closing", true },
        { "CancelClosing", false },
        { "Activated", false },
        { "NotAnEventAtAll", false },
    };
    for (const auto& [event, implemented] : answers) {
        SCOPED_TRACE(event);
        EXPECT_EQ(window->IsEventImplemented(event), implemented);
        // Asked with the short name, although the class is registered as "Window1.Window1".
        EXPECT_EQ(runtime::IsUserEventImplemented(*window, "Window1", event, true), implemented);
    }
}

TEST_F(WindowClassTest, TheImplicitInstanceIsCreatedOnceAndReturnedUntouched) {
    int windowsAllocated = 0;
    // Called for allocations of every class; the comparison adds 1 for the window and 0 for
    // anything else.
    ClassRegistry::SetAllocationHookForTesting(
        [&](const Class& cls) { windowsAllocated += cls.Name() == "Window1.Window1"; });

    Ref<Window1> first = OpenWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(windowsAllocated, 1);
    // Opening writes this label, so a second construction would replace the text.
    first->imc()->SetText("left as it was");

    // The leading colons pick the global function; plain Window1 is the class here.
    Ref<Window1> second = ::Window1();
    EXPECT_EQ(second, first);
    EXPECT_EQ(windowsAllocated, 1);
    // No construction event ran again.
    EXPECT_EQ(second->imc()->Text(), "left as it was");
    EXPECT_EQ(Platform().ShownWindows().size(), 1u);
}

TEST_F(WindowClassTest, ReleasingTheWindowLeavesItOpenWithTheFramework) {
    WeakRef<Window1> weak;
    {
        Ref<Window1> window = OpenWindow();
        weak = WeakRef<Window1>(window.get());
        // One reference is the local one, the other the framework's, which alone keeps the window
        // after the block.
        EXPECT_EQ(window->RefCount(), 2);
    }
    Ref<Window1> stillThere = weak.Lock();
    ASSERT_TRUE(stillThere);
    EXPECT_TRUE(stillThere->IsOpen());
    EXPECT_EQ(ImplicitInstance("Window1.Window1"), Ref<Window>(stillThere));
}

TEST_F(WindowClassTest, AWindowWhoseConstructionFailsIsNeitherKeptNorReturned) {
    StartRuntime();
    _EarlyStartup();
    // Button1 is the last of the fourteen controls, so the failure strikes when thirteen already
    // exist and have to be released again.
    ClassRegistry::SetAllocationHookForTesting([](const Class& cls) {
        if (cls.Name() == "PushButton")
            Raise<RuntimeException>("no button today");
    });
    // Counted after the start-up calls, so that objects they create do not show up as a
    // difference.
    const std::int64_t liveBefore = Object::LiveCount();

    EXPECT_THROW((void)::Window1(), Raised);

    EXPECT_FALSE(ImplicitInstance("Window1.Window1"));
    EXPECT_TRUE(Platform().ShownWindows().empty());
    // The raised exception is an object as well; it is released by now because EXPECT_THROW has
    // left its handler.
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

} // namespace
} // namespace lomvera
