/*
 * Fills a window's menu bar and makes its Edit commands act on whichever line edit has the focus
 * at that moment. One table gives each command its text, shortcut, action and condition;
 * AddEditMenu turns it into menu actions. The condition is tested both when the menu opens, to set
 * the enabled state, and when a command fires.
 */
#include "bench/bare/bare_menu_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

namespace lomvera::bench {

namespace {

// An editable combo box takes the focus on behalf of its inner line edit, so it is looked through.
// The result is null for a combo box that is not editable, for other widgets and when nothing has
// the focus.
QLineEdit* FocusedLineEdit() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* comboBox = qobject_cast<QComboBox*>(focus))
        return comboBox->lineEdit();
    return qobject_cast<QLineEdit*>(focus);
}

// A null text marks a separator, whose other members are null too and must not be read.
struct EditItem {
    const char* text;
    const char* shortcut; // empty: none
    void (*run)(QLineEdit&);
    bool (*applies)(const QLineEdit&);
};

const EditItem kEditItems[] = {
    { "&Undo", "Ctrl+Z", [](QLineEdit& e) { e.undo(); },
        [](const QLineEdit& e) { return e.isUndoAvailable() && !e.isReadOnly(); } },
    { nullptr, nullptr, nullptr, nullptr },
    { "Cu&t", "Ctrl+X", [](QLineEdit& e) { e.cut(); },
        [](const QLineEdit& e) { return e.hasSelectedText() && !e.isReadOnly(); } },
    { "&Copy", "Ctrl+C", [](QLineEdit& e) { e.copy(); },
        [](const QLineEdit& e) { return e.hasSelectedText(); } },
    { "&Paste", "Ctrl+V", [](QLineEdit& e) { e.paste(); },
        [](const QLineEdit& e) {
            // Only text counts: a clipboard holding just an image leaves Paste disabled.
            return !e.isReadOnly() && !QApplication::clipboard()->text().isEmpty();
        } },
    { "&Delete", "", [](QLineEdit& e) { e.del(); },
        [](const QLineEdit& e) { return e.hasSelectedText() && !e.isReadOnly(); } },
    { nullptr, nullptr, nullptr, nullptr },
    { "Select &All", "Ctrl+A", [](QLineEdit& e) { e.selectAll(); },
        [](const QLineEdit& e) { return !e.text().isEmpty(); } },
};

void AddEditMenu(QMenuBar& bar) {
    QMenu* edit = bar.addMenu("&Edit");
    std::vector<std::pair<QAction*, const EditItem*>> actions;
    for (const EditItem& item : kEditItems) {
        if (!item.text) {
            edit->addSeparator();
            continue;
        }
        QAction* action = edit->addAction(item.text);
        // Tests the first character, so the empty string of Delete sets no shortcut.
        if (*item.shortcut)
            action->setShortcut(QKeySequence(item.shortcut));
        // A shortcut fires without the menu opening, so the command checks again.
        QObject::connect(action, &QAction::triggered, action, [&item] {
            if (QLineEdit* focused = FocusedLineEdit(); focused && item.applies(*focused))
                item.run(*focused);
        });
        // The pointer stays valid after this function returns because the table has static
        // storage; the same holds for the reference captured above.
        actions.emplace_back(action, &item);
    }
    // The list is captured by copy, since the local vector is gone by the time the menu opens.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [actions] {
        QLineEdit* focused = FocusedLineEdit();
        for (const auto& [action, item] : actions)
            action->setEnabled(focused && item->applies(*focused));
    });
}

} // namespace

void AddBareMenuBar(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu("&File");
    QAction* quit = file->addAction("&Quit");
    quit->setShortcut(QKeySequence("Ctrl+Q"));
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, qApp, &QApplication::quit);
    AddEditMenu(*bar);
    bar->addMenu("&Help");
}

} // namespace lomvera::bench
