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
#include <functional>
#include <map>

namespace framework::qt {

namespace {

// The text widget that has the focus, the line edit inside an editable combo box included.
QLineEdit* FocusedLineEdit() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* lineEdit = qobject_cast<QLineEdit*>(focus))
        return lineEdit;
    if (auto* comboBox = qobject_cast<QComboBox*>(focus))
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

// Keeps the Edit actions enabled exactly when they apply to the focused field.
class EditActionState : public QObject {
public:
    EditActionState(QMenuBar* bar)
        : QObject(bar) {
        connect(qApp, &QApplication::focusChanged, this, [this] { Follow(FocusedLineEdit()); });
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Update(); });
    }
    void Add(const std::string& name, QAction* action) { m_actions.emplace_back(name, action); }
    void Update() {
        QLineEdit* focused = FocusedLineEdit();
        for (auto& [name, action] : m_actions) {
            const EditCommand& command = EditCommands().at(name);
            action->setEnabled(focused && command.applies(*focused));
        }
    }

private:
    void Follow(QLineEdit* lineEdit) {
        for (auto& connection : m_followed)
            disconnect(connection);
        m_followed.clear();
        if (lineEdit) {
            m_followed.push_back(
                connect(lineEdit, &QLineEdit::selectionChanged, this, [this] { Update(); }));
            m_followed.push_back(
                connect(lineEdit, &QLineEdit::textChanged, this, [this] { Update(); }));
        }
        Update();
    }

    std::vector<std::pair<std::string, QPointer<QAction>>> m_actions;
    std::vector<QMetaObject::Connection> m_followed;
};

void AddItem(QMenu& menu, MenuItem& item, EditActionState& editState) {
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

    auto found = EditCommands().find(item.Name());
    if (found != EditCommands().end()) {
        editState.Add(item.Name(), action);
        const EditCommand& command = found->second;
        QObject::connect(action, &QAction::triggered, action, [&command] {
            if (QLineEdit* focused = FocusedLineEdit(); focused && command.applies(*focused))
                command.run(*focused);
        });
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
    auto* editState = new EditActionState(menuBar);
    for (std::size_t i = 0; i < bar.Count(); ++i) {
        Ref<MenuItem> top = bar.ItemAt(i);
        QMenu* menu = menuBar->addMenu(QString::fromStdString(top->Text()));
        menu->menuAction()->setVisible(top->Visible());
        QObject::connect(
            menu, &QMenu::aboutToShow, editState, [editState] { editState->Update(); });
        for (std::size_t j = 0; j < top->Count(); ++j)
            AddItem(*menu, *top->ItemAt(j), *editState);
    }
    editState->Update();
    return menuBar;
}

} // namespace framework::qt
