/*
 * Builds the menu bar from three constant tables and hands out one shared instance of it. The
 * constructor calls one building method per top menu, and each passes its table to BuildItems,
 * which creates, fills in and attaches the items row by row. The free function MainMenuBar keeps
 * the finished bar in a slot, which a finaliser registered at start-up empties.
 */
#include "shell/main_menu_bar.h"

#include "framework/runtime/class_builder.h"
#include "framework/runtime/create.h"
#include "framework/runtime/runtime.h"

#include <span>

namespace lomvera {

using framework::MenuItem;
using framework::Ref;

namespace {

Ref<MainMenuBar> _implicitInstance;

enum class Kind { Item, Quit };

struct MenuItemRow {
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut; // nullptr: never assigned
    const char* parent; // nullptr: a top menu on the bar
};

// A top menu's row must stand above the rows that name it as parent, because the table is walked
// from the top: FileQuit finds FileMenu only since that row has already been appended to the bar.
constexpr MenuItemRow kFileMenu[] = {
    { "FileMenu", Kind::Item, "&File", "", nullptr },
    { "FileQuit", Kind::Quit, "&Quit", "Cmd+Q", "FileMenu" },
};

constexpr MenuItemRow kEditMenu[] = {
    { "EditMenu", Kind::Item, "&Edit", "", nullptr },
    { "EditUndo", Kind::Item, "&Undo", "Cmd+Z", "EditMenu" },
    { "EditSeparator1", Kind::Item, "-", nullptr, "EditMenu" },
    { "EditCut", Kind::Item, "Cu&t", "Cmd+X", "EditMenu" },
    { "EditCopy", Kind::Item, "&Copy", "Cmd+C", "EditMenu" },
    { "EditPaste", Kind::Item, "&Paste", "Cmd+V", "EditMenu" },
    { "EditClear", Kind::Item, "&Delete", "", "EditMenu" },
    { "EditSeparator2", Kind::Item, "-", nullptr, "EditMenu" },
    { "EditSelectAll", Kind::Item, "Select &All", "Cmd+A", "EditMenu" },
};

constexpr MenuItemRow kHelpMenu[] = {
    { "HelpMenu", Kind::Item, "&Help", "", nullptr },
};

// Each item is complete before it is attached, and a top menu is attached before its first item
// is built. The parent is looked up afresh for every item.
void BuildItems(MainMenuBar& bar, std::span<const MenuItemRow> rows) {
    for (const MenuItemRow& row : rows) {
        Ref<MenuItem> item = row.kind == Kind::Quit
            ? Ref<MenuItem>(framework::CreateObject<framework::QuitMenuItem>())
            : framework::CreateObject<MenuItem>();
        item->Constructor();
        item->SetName(row.name);
        item->SetAutoEnabled(true);
        item->SetText(row.text);
        item->SetVisible(true);
        // The test is for null, not for emptiness: EditClear's "" is still assigned, while the two
        // separators skip the call.
        if (row.shortcut)
            item->SetShortcut(row.shortcut);

        if (!row.parent) {
            bar.Append(item);
            continue;
        }
        // Only what is already on the bar can be found, so a misspelt or later parent gives null
        // and the raise below abandons the construction.
        Ref<MenuItem> menu = bar.Child(row.parent);
        if (!menu)
            framework::Raise<framework::NilObjectException>(
                std::string("no menu named ") + row.parent);
        menu->Append(item);
    }
}

} // namespace

const framework::Class& MainMenuBar::StaticClass() {
    using Builder = framework::ClassBuilder<MainMenuBar>;
    return Builder::Obtain(framework::MenuBar::StaticClass(), [](Builder& builder) {
        builder.ReplaceMethod("Constructor", &MainMenuBar::Constructor)
            .Method("Untitled0", &MainMenuBar::Untitled0)
            .Method("Untitled1", &MainMenuBar::Untitled1)
            .Method("Untitled2", &MainMenuBar::Untitled2);
    });
}

void MainMenuBar::Constructor() {
    // Each call appends its top menu to the bar, so the order of the calls is the order of the
    // menus.
    Untitled0();
    Untitled1();
    Untitled2();
}

void MainMenuBar::Untitled0() {
    BuildItems(*this, kFileMenu);
}
void MainMenuBar::Untitled1() {
    BuildItems(*this, kEditMenu);
}
void MainMenuBar::Untitled2() {
    BuildItems(*this, kHelpMenu);
}

void InitialiseMainMenuBarSlot() {
    // The slot holds the bar until the program ends, which for the framework is its finalisers.
    framework::runtime::AtFinalisation([] { _implicitInstance.reset(); });
}

} // namespace lomvera

framework::Ref<lomvera::MainMenuBar> MainMenuBar() {
    using lomvera::_implicitInstance;
    if (_implicitInstance)
        return _implicitInstance;
    auto bar = framework::CreateObject<lomvera::MainMenuBar>();
    bar->Constructor();
    // Stored only once the constructor has returned; stored earlier, a bar whose construction
    // failed would be handed out by the next request.
    _implicitInstance = bar;
    return bar;
}
