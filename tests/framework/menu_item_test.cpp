/*
 * Checks how menu items nest, how they are looked up by name and what choosing a quit item does. A
 * fixture builds a tree in which the name "Shared" occurs at three depths, so that the object a
 * lookup returns tells a direct-child lookup from a depth-first search. The last two tests do
 * without the tree: one follows a shortcut from unset to set, the other watches the runtime's quit
 * code and puts in a second event loop to separate one quit request from the next.
 */
#include "framework/desktop/menu_item.h"
#include "framework/runtime/class.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/runtime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace runtime = framework::runtime;
using framework::MenuBar;
using framework::MenuItem;
using framework::New;
using framework::QuitMenuItem;
using framework::Ref;

// Naming T gives a subclass, as in Item<QuitMenuItem>("FileQuit"), and the result keeps that type.
template <typename T = MenuItem> Ref<T> Item(const std::string& name) {
    Ref<T> item = New<T>();
    item->SetName(name);
    return item;
}

// MenuBar
//   FileMenu: FileOpen (Recent: Shared), FileQuit
//   EditMenu: EditUndo, Shared, EditSub: EditDeep
//   Shared
class MenuTreeTest : public testing::Test {
protected:
    // The order of Append calls under one parent is the order of its children. FileMenu has to go
    // in before EditMenu and topShared: only then does a depth-first search from bar meet
    // deepShared, four levels down, before the other two items named "Shared".
    void SetUp() override {
        bar->SetName("MainMenuBar");
        fileMenu->Append(fileOpen);
        fileOpen->Append(recent);
        recent->Append(deepShared);
        fileMenu->Append(fileQuit);
        editMenu->Append(Item("EditUndo"));
        editMenu->Append(editShared);
        editMenu->Append(editSub);
        editSub->Append(editDeep);
        bar->Append(fileMenu);
        bar->Append(editMenu);
        bar->Append(topShared);
    }

    // These references stay with the fixture for the whole test, so a lookup result can be
    // compared with the address of the very node it should be.
    Ref<MenuBar> bar = New<MenuBar>();
    Ref<MenuItem> fileMenu = Item("FileMenu");
    Ref<MenuItem> fileOpen = Item("FileOpen");
    Ref<MenuItem> recent = Item("Recent");
    Ref<MenuItem> deepShared = Item("Shared");
    Ref<QuitMenuItem> fileQuit = Item<QuitMenuItem>("FileQuit");
    Ref<MenuItem> editMenu = Item("EditMenu");
    Ref<MenuItem> editShared = Item("Shared");
    Ref<MenuItem> editSub = Item("EditSub");
    Ref<MenuItem> editDeep = Item("EditDeep");
    Ref<MenuItem> topShared = Item("Shared");
};

TEST_F(MenuTreeTest, AppendKeepsTheOrderAndItemAtReadsIt) {
    ASSERT_EQ(bar->Count(), 3u);
    EXPECT_EQ(bar->ItemAt(0).get(), fileMenu.get());
    EXPECT_EQ(bar->ItemAt(1).get(), editMenu.get());
    EXPECT_EQ(bar->ItemAt(2).get(), topShared.get());
    // With three children, 3 is the first index past the end; it gives an empty reference instead
    // of raising.
    EXPECT_FALSE(bar->ItemAt(3));
    EXPECT_EQ(editMenu->Count(), 3u);
    EXPECT_EQ(editDeep->Count(), 0u);
    EXPECT_FALSE(editDeep->ItemAt(0));
}

TEST_F(MenuTreeTest, ChildFindsDirectChildrenOnly) {
    const struct {
        const char* name;
        const MenuItem* parent;
        const char* child;
        const MenuItem* found;
    } rows[] = {
        { "FirstChild", bar.get(), "FileMenu", fileMenu.get() },
        { "LaterChild", fileMenu.get(), "FileQuit", fileQuit.get() },
        { "DirectChildOverDeeperNamesake", bar.get(), "Shared", topShared.get() },
        { "GrandchildIsNotAChild", bar.get(), "FileQuit", nullptr },
        { "ItselfIsNotAChild", fileMenu.get(), "FileMenu", nullptr },
        { "Missing", bar.get(), "HelpMenu", nullptr },
    };
    // Addresses are compared, not names: a returned item named "Shared" could be any of three, and
    // only topShared is right for bar.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.parent->Child(row.child).get(), row.found);
    }
}

TEST_F(MenuTreeTest, FindItemSearchesEverythingBelowDepthFirst) {
    const struct {
        const char* name;
        const MenuItem* root;
        const char* item;
        const MenuItem* found;
    } rows[] = {
        { "DirectChild", bar.get(), "EditMenu", editMenu.get() },
        { "Grandchild", bar.get(), "FileQuit", fileQuit.get() },
        { "ThreeLevelsDown", bar.get(), "EditDeep", editDeep.get() },
        // Depth first: the first top menu's subtree is searched before the later top menus.
        { "DeepInAnEarlierSubtreeBeforeALaterChild", bar.get(), "Shared", deepShared.get() },
        { "FromAnInnerItem", editMenu.get(), "Shared", editShared.get() },
        { "ItselfIsNotBelow", bar.get(), "MainMenuBar", nullptr },
        { "OutsideTheSubtree", editMenu.get(), "FileQuit", nullptr },
        { "Missing", bar.get(), "HelpMenu", nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.root->FindItem(row.item).get(), row.found);
    }
}

TEST(MenuItemTest, AShortcutNeverAssignedIsNoShortcutAndAnEmptyOneIsKept) {
    Ref<MenuItem> item = New<MenuItem>();
    // Unset is nullopt, a different answer from the empty string that is set next.
    EXPECT_EQ(item->Shortcut(), std::nullopt);
    item->SetShortcut("");
    EXPECT_EQ(item->Shortcut(), std::optional<std::string>(""));
    item->SetShortcut("Cmd+Q");
    EXPECT_EQ(item->Shortcut(), std::optional<std::string>("Cmd+Q"));
}

TEST(QuitMenuItemTest, ChooseQuitsWithCodeZeroAndEndsTheLoop) {
    framework::HeadlessEventLoop loop;
    runtime::SetEventLoop(&loop);
    // Leaves 5 as the quit code, so a plain item that wrongly quit would change it, and the 0 read
    // later can only come from the quit item.
    runtime::Quit(5);
    Ref<MenuItem> plain = New<MenuItem>();
    plain->Choose();
    EXPECT_EQ(runtime::QuitCode(), 5);

    // A fresh loop, so the request from Quit(5) above does not count.
    framework::HeadlessEventLoop freshLoop;
    runtime::SetEventLoop(&freshLoop);
    Ref<MenuItem> quit = New<QuitMenuItem>();
    // Called as the framework calls it: through the menu item's method table.
    quit->GetClass().FindMethod("Choose")->invoker(quit.get(), {});
    EXPECT_EQ(runtime::QuitCode(), 0);
    EXPECT_EQ(runtime::Exit(), 0);
    bool ran = false;
    // A loop asked to exit before Run() starts no task, so ran staying false shows that choosing
    // the item reached the loop as well as the quit code.
    freshLoop.Post([&] { ran = true; });
    freshLoop.Run();
    EXPECT_FALSE(ran);
    // Both loops are locals, so the runtime must let go of the pointer before they are destroyed.
    runtime::SetEventLoop(nullptr);
}

} // namespace
