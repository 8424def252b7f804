/*
 * Exercises the accessor that builds the main menu bar on first request and hands out the same one
 * afterwards. An allocation hook counts what a build creates, or raises in the middle of one to
 * show that a failed build leaves nothing behind and can be repeated. The remaining tests compare
 * the finished tree with a table, check the class's method places against its base, and request
 * the bar from a second thread. SetUp starts the runtime alone, so no application object exists
 * here.
 */
#include "framework/runtime/class.h"
#include "framework/runtime/exceptions.h"
#include "shell/main_menu_bar.h"
#include "support/headless_program.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lomvera {
namespace {

using namespace framework;

class MainMenuBarTest : public testing::HeadlessProgram {
protected:
    void SetUp() override { StartRuntime(); }
    void TearDown() override {
        // The hooks capture locals of the test body, which are gone by now, so the hook is cleared
        // before the finalisers run.
        ClassRegistry::SetAllocationHookForTesting(nullptr);
        HeadlessProgram::TearDown();
    }
    static int CountAllocations(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// The hook is set before the first request because that request does the building; a second build
// would double the counts.
TEST_F(MainMenuBarTest, EveryRequestGetsTheOneBarBuiltOnce) {
    std::vector<std::string> allocated;
    ClassRegistry::SetAllocationHookForTesting(
        [&](const Class& cls) { allocated.push_back(cls.Name()); });

    Ref<lomvera::MainMenuBar> first = ::MainMenuBar();
    Ref<lomvera::MainMenuBar> second = ::MainMenuBar();

    EXPECT_EQ(first, second);
    EXPECT_EQ(CountAllocations(allocated, "MainMenuBar.MainMenuBar"), 1);
    // Three menus on the bar plus the eight entries under Edit, separators included. FileQuit is
    // counted apart, under its own class.
    EXPECT_EQ(CountAllocations(allocated, "MenuItem"), 11);
    EXPECT_EQ(CountAllocations(allocated, "QuitMenuItem"), 1);
    // The slot and the two requests hold it; dropping the requests leaves the slot's.
    EXPECT_EQ(first->RefCount(), 3);
    second.reset();
    EXPECT_EQ(first->RefCount(), 2);
}

TEST_F(MainMenuBarTest, AFailedFirstBuildLeavesNothingAndTheNextBuildsAnew) {
    // Taken after SetUp, so objects the runtime already holds are part of the baseline.
    const std::int64_t liveBefore = Object::LiveCount();
    int menuItems = 0;
    ClassRegistry::SetAllocationHookForTesting([&](const Class& cls) {
        // The equality makes the hook fire once. The counter stops at 5 in the failed build and
        // the next build goes on from 6, so it succeeds with the hook still installed.
        if (cls.Name() == "MenuItem" && ++menuItems == 5)
            Raise<RuntimeException>("interrupted");
    });

    EXPECT_THROW((void)::MainMenuBar(), Raised);
    // The partly built bar and the items attached to it are gone.
    EXPECT_EQ(Object::LiveCount(), liveBefore);

    Ref<lomvera::MainMenuBar> bar = ::MainMenuBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Count(), 3u);
    EXPECT_TRUE(bar->FindItem("EditSelectAll"));
    EXPECT_EQ(::MainMenuBar(), bar);
}

TEST_F(MainMenuBarTest, BuildsTheMenuTreeAsListed) {
    struct Row {
        const char* parent; // nullptr: on the bar
        const char* name;
        const char* kind;
        const char* text;
        std::optional<std::string> shortcut; // nullopt: never assigned
    };
    // Rows stand in walking order, each menu directly followed by its entries. An empty shortcut
    // and nullopt are different results: the first was assigned as an empty string, while the
    // separators never had one assigned.
    const Row expected[] = {
        { nullptr, "FileMenu", "MenuItem", "&File", "" },
        { "FileMenu", "FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q" },
        { nullptr, "EditMenu", "MenuItem", "&Edit", "" },
        { "EditMenu", "EditUndo", "MenuItem", "&Undo", "Cmd+Z" },
        { "EditMenu", "EditSeparator1", "MenuItem", "-", std::nullopt },
        { "EditMenu", "EditCut", "MenuItem", "Cu&t", "Cmd+X" },
        { "EditMenu", "EditCopy", "MenuItem", "&Copy", "Cmd+C" },
        { "EditMenu", "EditPaste", "MenuItem", "&Paste", "Cmd+V" },
        { "EditMenu", "EditClear", "MenuItem", "&Delete", "" },
        { "EditMenu", "EditSeparator2", "MenuItem", "-", std::nullopt },
        { "EditMenu", "EditSelectAll", "MenuItem", "Select &All", "Cmd+A" },
        { nullptr, "HelpMenu", "MenuItem", "&Help", "" },
    };

    Ref<lomvera::MainMenuBar> bar = ::MainMenuBar();
    // Walk the tree in order and compare it row by row, so order and placement count too.
    std::vector<std::pair<std::string, Ref<MenuItem>>> walked;
    // The walk goes two levels deep, the bar's menus and their entries, and records an empty
    // parent name for what sits directly on the bar.
    for (std::size_t i = 0; i < bar->Count(); ++i) {
        Ref<MenuItem> top = bar->ItemAt(i);
        walked.emplace_back("", top);
        for (std::size_t j = 0; j < top->Count(); ++j)
            walked.emplace_back(top->Name(), top->ItemAt(j));
    }
    // Has to stop the test on a mismatch, since the loop below indexes the table by the walk's
    // length.
    ASSERT_EQ(walked.size(), std::size(expected));
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const Row& row = expected[i];
        const auto& [parent, item] = walked[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parent, row.parent ? row.parent : "");
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(item->GetClass().Name(), row.kind);
        EXPECT_EQ(item->Text(), row.text);
        EXPECT_EQ(item->Shortcut(), row.shortcut);
        EXPECT_TRUE(item->AutoEnabled());
        EXPECT_TRUE(item->Visible());
        // Lookup by name from the bar must reach both levels and give the very item the walk met,
        // not an equal one.
        EXPECT_EQ(bar->FindItem(row.name), item);
    }
    EXPECT_EQ(bar->Child("HelpMenu")->Count(), 0u);
}

TEST_F(MainMenuBarTest, IsRegisteredWithItsBuildingMethodsAfterTheBase) {
    const Class& cls = lomvera::MainMenuBar::StaticClass();
    const Class& base = MenuBar::StaticClass();
    EXPECT_EQ(cls.Name(), "MainMenuBar.MainMenuBar");
    EXPECT_EQ(cls.Base(), &base);

    // Constructor takes the place of the base's default constructor.
    ASSERT_TRUE(cls.FindMethod("Constructor") && base.FindMethod("Constructor"));
    // An equal place means an override: a call through the base's table position reaches this
    // constructor.
    EXPECT_EQ(cls.FindMethod("Constructor")->place, base.FindMethod("Constructor")->place);
    const char* own[] = { "Untitled0", "Untitled1", "Untitled2" };
    for (std::size_t i = 0; i < std::size(own); ++i) {
        SCOPED_TRACE(own[i]);
        const MethodEntry* method = cls.FindMethod(own[i]);
        ASSERT_TRUE(method);
        // New methods follow directly after the base's table: with a base size of n, Untitled0 is
        // at n, Untitled1 at n + 1 and Untitled2 at n + 2.
        EXPECT_EQ(method->place, base.MethodTableSize() + i);
        EXPECT_EQ(method->signature, "()");
        EXPECT_TRUE(method->attributes.empty());
    }
    // Three more and not four, because Constructor replaces the base's entry.
    EXPECT_EQ(cls.Methods().size(), base.Methods().size() + 3);
    EXPECT_TRUE(cls.Events().empty());
}

TEST_F(MainMenuBarTest, BuildingOffTheMainThreadRaisesThreadAccess) {
    std::string raised;
    // The exception is caught inside the thread, as one leaving a thread's function would
    // terminate the process. Only the class name is carried out, and join() makes it readable here
    // without a lock.
    std::thread([&] {
        try {
            (void)::MainMenuBar();
        } catch (const Raised& exception) {
            raised = exception.Thrown()->GetClass().Name();
        }
    }).join();

    EXPECT_EQ(raised, "ThreadAccessException");
    // Nothing was kept: the main thread still gets a complete bar of its own.
    EXPECT_EQ(::MainMenuBar()->Count(), 3u);
}

} // namespace
} // namespace lomvera
