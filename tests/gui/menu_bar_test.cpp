/*
 * Runs the program once and compares its whole menu bar with a table written out here, from the
 * menus themselves down to each item's text, shortcut and role. The table is flat, so the test
 * goes through it once per menu, picks out that menu's rows and steps through the real actions
 * beside them. The order of the rows is therefore part of what is checked.
 */
#include "tests/gui/program_run.h"

#include <QMenu>
#include <QMenuBar>

namespace lomvera::gui {
namespace {

struct MenuItemRow {
    const char* menu;
    const char* text; // nullptr: a separator
    const char* shortcut; // "": none
    QAction::MenuRole role;
};

// Every item of every menu, in the order the menus show them. Help has none.
constexpr MenuItemRow kMenuItems[] = {
    { "&File", "&Quit", "Ctrl+Q", QAction::QuitRole },
    { "&Edit", "&Undo", "Ctrl+Z", QAction::NoRole },
    { "&Edit", nullptr, "", QAction::NoRole },
    { "&Edit", "Cu&t", "Ctrl+X", QAction::NoRole },
    { "&Edit", "&Copy", "Ctrl+C", QAction::NoRole },
    { "&Edit", "&Paste", "Ctrl+V", QAction::NoRole },
    { "&Edit", "&Delete", "", QAction::NoRole },
    { "&Edit", nullptr, "", QAction::NoRole },
    { "&Edit", "Select &All", "Ctrl+A", QAction::NoRole },
};

const QStringList kMenus = { "&File", "&Edit", "&Help" };

class MenuBarTest : public ProgramTest { };

TEST_F(MenuBarTest, ShowsFileEditAndHelpWithTheirItemsShortcutsAndRoles) {
    const int exitCode = RunProgram([] {
        auto* bar = qobject_cast<QMenuBar*>(TheWindow().menuWidget());
        ASSERT_NE(nullptr, bar);
        QStringList shownMenus;
        for (QAction* top : bar->actions())
            shownMenus << top->text();
        ASSERT_EQ(kMenus, shownMenus);

        for (const QString& menuText : kMenus) {
            SCOPED_TRACE(menuText.toStdString());
            // The equality asserted above makes an index into kMenus an index into the bar's
            // actions too.
            QMenu* menu = bar->actions().at(kMenus.indexOf(menuText))->menu();
            ASSERT_NE(nullptr, menu);
            EXPECT_TRUE(bar->actions().at(kMenus.indexOf(menuText))->isVisible());
            const QList<QAction*> shown = menu->actions();
            qsizetype position = 0;
            for (const MenuItemRow& row : kMenuItems) {
                if (menuText != row.menu)
                    continue;
                SCOPED_TRACE(row.text ? row.text : "separator");
                // Stops the script before at() would read past the end of a menu shorter than its
                // rows.
                ASSERT_LT(position, shown.size());
                QAction* action = shown.at(position++);
                EXPECT_EQ(row.text == nullptr, action->isSeparator());
                // An empty string makes an empty key sequence, so a row with "" also demands that
                // the item has no shortcut.
                EXPECT_EQ(QKeySequence(QString::fromUtf8(row.shortcut)), action->shortcut());
                // A separator's role means nothing; an item's decides whether macOS moves it.
                if (row.text) {
                    EXPECT_EQ(QString::fromUtf8(row.text), action->text());
                    EXPECT_EQ(row.role, action->menuRole());
                }
                EXPECT_TRUE(action->isVisible());
            }
            // For &Edit the eight rows leave position at 8, and a ninth action would fail here;
            // &Help has no rows, so its menu must exist and be empty.
            EXPECT_EQ(position, shown.size()) << "the menu has items beyond those expected";
        }
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
