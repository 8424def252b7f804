#include "framework/qt/qt_control_views.h"

#include "framework/desktop/canvas.h"
#include "framework/desktop/combo_box.h"
#include "framework/desktop/label.h"
#include "framework/desktop/push_button.h"
#include "framework/desktop/text_field.h"
#include "framework/qt/applied.h"
#include "framework/qt/qt_colors.h"
#include "framework/qt/qt_platform.h"
#include "framework/runtime/runtime.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace framework::qt {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ToStdString(const QString& text) {
    return text.toStdString();
}

int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The menu bar taking the keyboard (Alt, F10, a menu's mnemonic) does not count as leaving the
// field: like a popup, it keeps the selection that the Edit commands are about to act on. When the
// focus then goes on from the menus to another control, the field has been left after all, and
// the kept selection goes, as a native field's does; back in the field itself, it stays.
class SelectionKeptForMenus {
public:
    SelectionKeptForMenus(QWidget& owner, QLineEdit& field)
        : m_owner(owner)
        , m_field(field) { }
    ~SelectionKeptForMenus() { QObject::disconnect(m_watch); }
    SelectionKeptForMenus(const SelectionKeptForMenus&) = delete;
    SelectionKeptForMenus& operator=(const SelectionKeptForMenus&) = delete;

    // The event to hand to Qt's own focusOutEvent in place of event.
    QFocusEvent FocusOut(const QFocusEvent& event) {
        if (event.reason() != Qt::MenuBarFocusReason)
            return QFocusEvent(event.type(), event.reason());
        QObject::disconnect(m_watch);
        m_watch = QObject::connect(qApp, &QApplication::focusChanged, &m_field,
            [this](QWidget*, QWidget* now) { FocusMovedTo(now); });
        return QFocusEvent(event.type(), Qt::PopupFocusReason);
    }

private:
    void FocusMovedTo(QWidget* now) {
        // Within the menus, or away from the window for a while: the field may still be edited.
        if (!now || qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
            return;
        QObject::disconnect(m_watch);
        if (now != &m_owner && now != &m_field)
            m_field.deselect();
    }

    QWidget& m_owner;
    QLineEdit& m_field;
    QMetaObject::Connection m_watch;
};

// What every control's widget shares: geometry, enabled, visible and tooltip from the model, and
// the View link, which ends with the widget. Each property reaches the widget only when it differs
// from what was applied last, so a keystroke costs the one label text that changed.
template <typename Widget, typename Model> class ControlView : public Widget, public View {
public:
    ControlView(Model& model, QWidget* parent)
        : Widget(parent)
        , m_model(&model) {
        model.AttachView(this);
    }
    ~ControlView() override { m_model->DetachView(this); }

protected:
    void RefreshCommon() {
        if (m_name.Changes(m_model->Name()))
            this->setObjectName(ToQString(m_model->Name()));
        const std::array<std::int64_t, 4> geometry
            = { m_model->Left(), m_model->Top(), m_model->Width(), m_model->Height() };
        if (m_geometry.Changes(geometry))
            this->setGeometry(Clamped(geometry[0]), Clamped(geometry[1]), Clamped(geometry[2]),
                Clamped(geometry[3]));
        if (m_enabled.Changes(m_model->Enabled()))
            this->setEnabled(m_model->Enabled());
        if (m_visible.Changes(m_model->Visible()))
            this->setVisible(m_model->Visible());
        if (m_tooltip.Changes(m_model->Tooltip()))
            this->setToolTip(ToQString(m_model->Tooltip()));
    }
    void SetColour(QPalette::ColorRole role, const Ref<ColorGroup>& colour) {
        if (!colour || !m_colours[role].Changes(colour->Value().value))
            return;
        QPalette palette = this->palette();
        palette.setColor(role, ToQColor(colour->Value()));
        this->setPalette(palette);
    }

    Ref<Model> m_model;

private:
    Applied<std::string> m_name;
    Applied<std::array<std::int64_t, 4>> m_geometry;
    Applied<bool> m_enabled;
    Applied<bool> m_visible;
    Applied<std::string> m_tooltip;
    std::map<QPalette::ColorRole, Applied<std::uint32_t>> m_colours;
};

// The validation mask, as the model reads it: a keystroke or paste that would not fit is refused.
class MaskValidator : public QValidator {
public:
    MaskValidator(const TextField& field, QObject* parent)
        : QValidator(parent)
        , m_field(field) { }
    State validate(QString& input, int&) const override {
        return FitsMask(m_field.ValidationMask(), ToStdString(input)) ? Acceptable : Invalid;
    }

private:
    const TextField& m_field;
};

// Hands every change of a line edit's text to the model, whatever made it: typing, paste, undo,
// or a setText from the accessibility interface, which no validator sees. The texts that the view
// itself puts there on the model's behalf are not handed back.
class TextFollower {
public:
    explicit TextFollower(QLineEdit& lineEdit)
        : m_lineEdit(lineEdit) { }

    // What the line edit shows, as the model last heard of it or told it.
    const std::string& ShownText() const { return m_shown; }

    // Shows the model's text.
    void Show(const std::string& text) {
        Pushing([&] {
            if (m_lineEdit.text() != ToQString(text))
                m_lineEdit.setText(ToQString(text));
        });
    }
    // Runs change, which may alter the line edit's text, on the model's behalf.
    template <typename Change> void Pushing(Change change) {
        m_pushing = true;
        change();
        m_pushing = false;
        m_shown = ToStdString(m_lineEdit.text());
    }

    // The line edit's text became text: hands it to take, unless the view is pushing it.
    template <typename Take> void Follow(const QString& text, Take take) {
        if (m_pushing)
            return;
        m_shown = ToStdString(text);
        runtime::Dispatch([&] { take(m_shown); });
    }

private:
    QLineEdit& m_lineEdit;
    std::string m_shown;
    bool m_pushing = false;
};

class TextFieldView : public ControlView<QLineEdit, TextField> {
public:
    TextFieldView(TextField& field, QWidget* parent)
        : ControlView(field, parent) {
        setValidator(new MaskValidator(field, this));
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            Ref<TextField> model = m_model;
            m_follower.Follow(
                text, [&](const std::string& typed) { model->UserEditedText(typed); });
            // A refused text changed nothing in the model: the field shows the model's again.
            if (m_model->Text() != m_follower.ShownText())
                m_follower.Show(m_model->Text());
        });
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        if (m_model->Text() != m_follower.ShownText())
            m_follower.Show(m_model->Text());
        if (m_readOnly.Changes(m_model->ReadOnly()))
            setReadOnly(m_model->ReadOnly());
        if (m_frame.Changes(m_model->HasBorder()))
            setFrame(m_model->HasBorder());
        if (m_password.Changes(m_model->Password()))
            setEchoMode(m_model->Password() ? QLineEdit::Password : QLineEdit::Normal);
        if (m_hint.Changes(m_model->Hint()))
            setPlaceholderText(ToQString(m_model->Hint()));
        SetColour(QPalette::Base, m_model->BackgroundColor());
        SetColour(QPalette::Text, m_model->TextColor());
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QFocusEvent kept = m_keptSelection.FocusOut(*event);
        QLineEdit::focusOutEvent(&kept);
    }

private:
    TextFollower m_follower { *this };
    SelectionKeptForMenus m_keptSelection { *this, *this };
    Applied<bool> m_readOnly;
    Applied<bool> m_frame;
    Applied<bool> m_password;
    Applied<std::string> m_hint;
};

class LabelView : public ControlView<QLabel, Label> {
public:
    LabelView(Label& label, QWidget* parent)
        : ControlView(label, parent) {
        setTextFormat(Qt::PlainText);
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        if (m_text.Changes(m_model->Text()))
            setText(ToQString(m_model->Text()));
        if (m_multiline.Changes(m_model->Multiline())) {
            setWordWrap(m_model->Multiline());
            setAlignment(m_model->Multiline() ? Qt::AlignLeft | Qt::AlignTop
                                              : Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (m_selectable.Changes(m_model->Selectable()))
            setTextInteractionFlags(
                m_model->Selectable() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
        SetColour(QPalette::WindowText, m_model->TextColor());
    }

private:
    Applied<std::string> m_text;
    Applied<bool> m_multiline;
    Applied<bool> m_selectable;
};

class ComboBoxView : public ControlView<QComboBox, ComboBox> {
public:
    ComboBoxView(ComboBox& comboBox, QWidget* parent)
        : ControlView(comboBox, parent) {
        setEditable(true);
        // Enter must not add what was typed to the list: the items are the model's.
        setInsertPolicy(QComboBox::NoInsert);
        // Typing, picking a row and setCurrentIndex all change the line edit's text.
        m_follower.emplace(*lineEdit());
        m_keptSelection.emplace(*this, *lineEdit());
        connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
            Ref<ComboBox> model = m_model;
            m_follower->Follow(
                text, [&](const std::string& typed) { model->UserEditedText(typed); });
        });
        // A row picked whose text is shown already changes no text, but still selects the row.
        connect(this, qOverload<int>(&QComboBox::activated), this, [this](int row) {
            Ref<ComboBox> model = m_model;
            runtime::Dispatch([model, row] { model->UserSelectedRow(row); });
        });
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        if (m_items.Changes(m_model->Items())) {
            QStringList items;
            for (const std::string& item : m_model->Items())
                items << ToQString(item);
            m_follower->Pushing([&] {
                clear();
                addItems(items);
            });
            // Adding items selected a row of Qt's choosing.
            m_row.Forget();
        }
        const std::int64_t row = m_model->SelectedRowIndex();
        if (m_row.Changes(row) && row >= 0 && row < count())
            m_follower->Pushing([&] { setCurrentIndex(static_cast<int>(row)); });
        if (m_model->Text() != m_follower->ShownText())
            m_follower->Show(m_model->Text());
        if (m_autoComplete.Changes(m_model->AllowAutoComplete()) && !m_model->AllowAutoComplete())
            setCompleter(nullptr);
        if (m_hint.Changes(m_model->Hint()))
            lineEdit()->setPlaceholderText(ToQString(m_model->Hint()));
    }

protected:
    // The combo box hands its focus events on to its line edit.
    void focusOutEvent(QFocusEvent* event) override {
        QFocusEvent kept = m_keptSelection->FocusOut(*event);
        QComboBox::focusOutEvent(&kept);
    }

private:
    // The line edit exists once the combo box is editable.
    std::optional<TextFollower> m_follower;
    std::optional<SelectionKeptForMenus> m_keptSelection;
    Applied<std::vector<std::string>> m_items;
    Applied<std::int64_t> m_row;
    Applied<bool> m_autoComplete;
    Applied<std::string> m_hint;
};

class CanvasView : public ControlView<QWidget, Canvas> {
public:
    CanvasView(Canvas& canvas, QWidget* parent)
        : ControlView(canvas, parent) {
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        if (m_allowFocus.Changes(m_model->AllowFocus()))
            setFocusPolicy(m_model->AllowFocus() ? Qt::StrongFocus : Qt::NoFocus);
        if (m_backdrop.Changes(m_model->Backdrop().get()))
            update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Ref<Picture>& backdrop = m_model->Backdrop();
        if (!backdrop)
            return;
        if (auto* data = dynamic_cast<const QtPictureData*>(backdrop->Data())) {
            QPainter painter(this);
            painter.drawImage(QPoint(0, 0), data->Image());
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // A double-click is the primary button's; the others' second press is only a press.
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseDoubleClickEvent(event);
        const QPoint at = event->position().toPoint();
        Ref<Canvas> model = m_model;
        runtime::Dispatch([model, at] { model->UserDoubleClicked(at.x(), at.y()); });
    }

private:
    Applied<bool> m_allowFocus;
    Applied<const Picture*> m_backdrop;
};

class PushButtonView : public ControlView<QPushButton, PushButton> {
public:
    PushButtonView(PushButton& button, QWidget* parent)
        : ControlView(button, parent) {
        connect(this, &QPushButton::clicked, this, [this] {
            Ref<PushButton> model = m_model;
            runtime::Dispatch([model] { model->UserPressed(); });
        });
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        if (m_caption.Changes(m_model->Caption()))
            setText(ToQString(m_model->Caption()));
        if (m_default.Changes(m_model->Default()))
            setDefault(m_model->Default());
    }

private:
    Applied<std::string> m_caption;
    Applied<bool> m_default;
};

QWidget* CreateView(Control& control, QWidget* parent) {
    if (auto* field = dynamic_cast<TextField*>(&control))
        return new TextFieldView(*field, parent);
    if (auto* label = dynamic_cast<Label*>(&control))
        return new LabelView(*label, parent);
    if (auto* comboBox = dynamic_cast<ComboBox*>(&control))
        return new ComboBoxView(*comboBox, parent);
    if (auto* canvas = dynamic_cast<Canvas*>(&control))
        return new CanvasView(*canvas, parent);
    if (auto* button = dynamic_cast<PushButton*>(&control))
        return new PushButtonView(*button, parent);
    return nullptr;
}

} // namespace

std::vector<QWidget*> CreateControlViews(Window& window, QWidget* parent) {
    std::vector<std::pair<std::int64_t, QWidget*>> focusable;
    for (const Ref<Control>& control : window.Controls()) {
        QWidget* widget = CreateView(*control, parent);
        if (widget && control->TabStop() && widget->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(control->TabIndex(), widget);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> order;
    for (const auto& entry : focusable)
        order.push_back(entry.second);
    return order;
}

} // namespace framework::qt
