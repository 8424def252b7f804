/*
 * Looks up the items of the calculator's menu bar through the accessors of Window1 and compares
 * them with what the bar itself returns by name. A table of expected items drives two of the tests
 * through the class's method table, one with the bar in place and one after it was taken away. The
 * third puts up a bar of its own to show what becomes of an item of the wrong kind and of one that
 * is absent.
 */
#include "calculator/window1.h"
#include "framework/runtime/class.h"
#include "framework/runtime/create.h"
#include "support/headless_program.h"

#include <set>

namespace lomvera {
namespace {

using namespace framework;

// accessor serves twice: as the method's name in the class and as the item's name on the bar.
struct Row {
    const char* accessor;
    const char* kind;
    const char* text;
    const char* parent; // nullptr: on the bar
};

// In method-table order: the menus from last to first, each followed by its items backwards.
const Row kItems[] = {
    { "HelpMenu", "MenuItem", "&Help", nullptr },
    { "EditMenu", "MenuItem", "&Edit", nullptr },
    { "EditSelectAll", "MenuItem", "Select &All", "EditMenu" },
    { "EditSeparator2", "MenuItem", "-", "EditMenu" },
    { "EditClear", "MenuItem", "&Delete", "EditMenu" },
    { "EditPaste", "MenuItem", "&Paste", "EditMenu" },
    { "EditCopy", "MenuItem", "&Copy", "EditMenu" },
    { "EditCut", "MenuItem", "Cu&t", "EditMenu" },
    { "EditSeparator1", "MenuItem", "-", "EditMenu" },
    { "EditUndo", "MenuItem", "&Undo", "EditMenu" },
    { "FileMenu", "MenuItem", "&File", nullptr },
    { "FileQuit", "QuitMenuItem", "&Quit", "FileMenu" },
};

class MenuItemAccessTest : public testing::HeadlessProgram {
protected:
    static Value Call(Window1& window, const std::string& accessor) {
        // The entry found is dereferenced unchecked, so accessor must name a method of the class.
        return Window1::StaticClass().FindMethod(accessor)->invoker(&window, {});
    }
};

TEST_F(MenuItemAccessTest, EachAccessorFindsItsItemByNameAnywhereBelowTheBar) {
    Ref<Window1> window = OpenWindow();
    Ref<MenuBar> bar = window->GetMenuBar();
    const std::int64_t barCount = bar->RefCount();
    std::set<Object*> distinct;
    for (const Row& row : kItems) {
        SCOPED_TRACE(row.accessor);
        Ref<MenuItem> expected
            = row.parent ? bar->Child(row.parent)->Child(row.accessor) : bar->Child(row.accessor);
        ASSERT_TRUE(expected);
        // Taken while expected holds its reference; found is gone at the end of the block, so an
        // equal count afterwards shows that the accessor leaked none.
        const std::int64_t itemCount = expected->RefCount();
        {
            Ref<Object> found = std::get<Ref<Object>>(Call(*window, row.accessor));
            EXPECT_EQ(found, Ref<Object>(expected));
            EXPECT_EQ(found->GetClass().Name(), row.kind);
            EXPECT_EQ(expected->Text(), row.text);
            // Raw pointers, so that the set adds no references to the counts compared below.
            distinct.insert(found.get());
        }
        EXPECT_EQ(expected->RefCount(), itemCount);
    }
    // Both separators read "-" yet are two items: the lookup goes by name.
    EXPECT_EQ(distinct.size(), std::size(kItems));
    EXPECT_EQ(window->HelpMenu()->Count(), 0u);
    EXPECT_EQ(window->FileQuit()->Text(), "&Quit");
    EXPECT_EQ(bar->RefCount(), barCount);
}

TEST_F(MenuItemAccessTest, AWindowWithoutAMenuBarRaisesNilObject) {
    Ref<Window1> window = OpenWindow();
    window->SetMenuBar(nullptr);
    for (const Row& row : kItems) {
        SCOPED_TRACE(row.accessor);
        try {
            Call(*window, row.accessor);
            // Reached only when nothing was raised; the failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "an item was returned";
        } catch (const Raised& raised) {
            EXPECT_EQ(raised.Thrown()->GetClass().Name(), "NilObjectException");
        }
    }
}

TEST_F(MenuItemAccessTest, APlainItemNamedFileQuitIsNeverReturnedAsTheQuitItem) {
    Ref<Window1> window = OpenWindow();
    auto bar = CreateObject<MenuBar>();
    auto plain = CreateObject<MenuItem>();
    plain->SetName("FileQuit");
    bar->Append(plain);
    window->SetMenuBar(bar);

    // The name matches but a plain MenuItem is no QuitMenuItem, and that raises; a name that is
    // not on the bar merely gives null.
    EXPECT_THROW((void)window->FileQuit(), Raised);
    EXPECT_EQ(window->EditCopy(), nullptr);
}

} // namespace
} // namespace lomvera
