#include "framework/qt/qt_menu_bar.h"

#include "framework/runtime/runtime.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace framework::qt {

namespace {

// The line edit that receives a widget's text editing: itself, or an editable combo box's own.
QLineEdit* LineEditOf(QWidget* widget) {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(widget))
        return lineEdit;
    if (auto* comboBox = qobject_cast<QComboBox*>(widget))
        return comboBox->lineEdit();
    return nullptr;
}

struct EditCommand {
    std::function<void(QLineEdit&)> run;
    std::function<bool(const QLineEdit&)> applies;
};

const std::map<std::string, EditCommand>& EditCommands() {
    static const std::map<std::string, EditCommand> commands = {
        { "EditUndo",
            { [](QLineEdit& e) { e.undo(); },
                [](const QLineEdit& e) { return e.isUndoAvailable() && !e.isReadOnly(); } } },
        { "EditCut",
            { [](QLineEdit& e) { e.cut(); },
                [](const QLineEdit& e) {
                    return e.hasSelectedText() && !e.isReadOnly()
                        && e.echoMode() == QLineEdit::Normal;
                } } },
        { "EditCopy",
            { [](QLineEdit& e) { e.copy(); },
                [](const QLineEdit& e) {
                    return e.hasSelectedText() && e.echoMode() == QLineEdit::Normal;
                } } },
        { "EditPaste",
            { [](QLineEdit& e) { e.paste(); },
                [](const QLineEdit& e) {
                    return !e.isReadOnly() && !QApplication::clipboard()->text().isEmpty();
                } } },
        { "EditClear",
            { [](QLineEdit& e) { e.del(); },
                [](const QLineEdit& e) { return e.hasSelectedText() && !e.isReadOnly(); } } },
        { "EditSelectAll",
            { [](QLineEdit& e) { e.selectAll(); },
                [](const QLineEdit& e) { return !e.text().isEmpty(); } } },
    };
    return commands;
}

// The field that the Edit commands act on: the one with the focus, or the one that had it when
// a menu took the focus (the menu bar from the keyboard, a popup), so that a menu opened with
// Alt+E edits the field the user was in. Nothing when the focus went to something else.
class EditTarget : public QObject {
public:
    explicit EditTarget(QObject* parent)
        : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // A window losing the focus, or a menu borrowing it, leaves the field the target.
            if (!now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
                return;
            m_field = LineEditOf(now);
        });
    }
    QLineEdit* Field() const { return m_field; }

private:
    QPointer<QLineEdit> m_field;
};

// The Edit items' state is worked out for the target field when their menu is about to show,
// and when one is chosen or its shortcut fires; never on a keystroke, since reading the clipboard
// is a round trip to whichever client owns it. While no menu shows, the items stay enabled so
// that their shortcuts reach the check at the moment they fire.
class EditItems : public QObject {
public:
    explicit EditItems(QMenuBar* bar)
        : QObject(bar)
        , m_target(new EditTarget(this)) { }

    void Add(const EditCommand& command, QMenu& menu, QAction* action) {
        if (std::find(m_menus.begin(), m_menus.end(), &menu) == m_menus.end()) {
            m_menus.push_back(&menu);
            connect(&menu, &QMenu::aboutToShow, this, [this] { ShowState(); });
            connect(&menu, &QMenu::aboutToHide, this, [this] { EnableAll(); });
        }
        m_items.emplace_back(&command, action);
        connect(action, &QAction::triggered, this, [this, &command] {
            if (QLineEdit* field = m_target->Field(); field && command.applies(*field))
                command.run(*field);
        });
    }

private:
    void ShowState() {
        QLineEdit* field = m_target->Field();
        for (auto& [command, action] : m_items) {
            if (action)
                action->setEnabled(field && command->applies(*field));
        }
    }
    void EnableAll() {
        for (auto& [command, action] : m_items) {
            if (action)
                action->setEnabled(true);
        }
    }

    EditTarget* m_target;
    std::vector<QMenu*> m_menus; // the menus that hold Edit items
    std::vector<std::pair<const EditCommand*, QPointer<QAction>>> m_items;
};

void AddItem(QMenu& menu, MenuItem& item, EditItems& editItems) {
    if (item.IsSeparator()) {
        menu.addSeparator()->setVisible(item.Visible());
        return;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.Text()));
    action->setVisible(item.Visible());
    if (item.Shortcut() && !item.Shortcut()->empty())
        action->setShortcut(ShortcutFor(*item.Shortcut()));

    if (dynamic_cast<QuitMenuItem*>(&item))
        action->setMenuRole(QAction::QuitRole);
    else
        action->setMenuRole(QAction::NoRole);

    if (auto found = EditCommands().find(item.Name()); found != EditCommands().end()) {
        editItems.Add(found->second, menu, action);
        return;
    }
    Ref<MenuItem> model(&item);
    QObject::connect(action, &QAction::triggered, action,
        [model] { runtime::Dispatch([model] { model->Choose(); }); });
}

} // namespace

QKeySequence ShortcutFor(const std::string& shortcut) {
    QString text = QString::fromStdString(shortcut);
    text.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
    return QKeySequence(text, QKeySequence::PortableText);
}

QMenuBar* BuildMenuBar(MenuBar& bar, QWidget* parent) {
    auto* menuBar = new QMenuBar(parent);
    auto* editItems = new EditItems(menuBar);
    for (std::size_t i = 0; i < bar.Count(); ++i) {
        Ref<MenuItem> top = bar.ItemAt(i);
        QMenu* menu = menuBar->addMenu(QString::fromStdString(top->Text()));
        menu->menuAction()->setVisible(top->Visible());
        for (std::size_t j = 0; j < top->Count(); ++j)
            AddItem(*menu, *top->ItemAt(j), *editItems);
    }
    return menuBar;
}

} // namespace framework::qt
