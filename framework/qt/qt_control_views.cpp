#include "framework/qt/qt_control_views.h"

#include "framework/desktop/canvas.h"
#include "framework/desktop/combo_box.h"
#include "framework/desktop/label.h"
#include "framework/desktop/push_button.h"
#include "framework/desktop/text_field.h"
#include "framework/qt/qt_colors.h"
#include "framework/qt/qt_platform.h"
#include "framework/runtime/runtime.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <map>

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

// What every control's widget shares: geometry, enabled, visible and tooltip from the model, and
// the View link, which ends with the widget.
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
        this->setObjectName(ToQString(m_model->Name()));
        this->setGeometry(Clamped(m_model->Left()), Clamped(m_model->Top()),
            Clamped(m_model->Width()), Clamped(m_model->Height()));
        this->setEnabled(m_model->Enabled());
        this->setVisible(m_model->Visible());
        this->setToolTip(ToQString(m_model->Tooltip()));
    }
    void SetColour(QPalette::ColorRole role, const Ref<ColorGroup>& colour) {
        if (!colour)
            return;
        // Setting a palette costs a style pass even when nothing changes, and every keystroke
        // refreshes the result labels: only a new colour is applied.
        const QColor wanted = ToQColor(colour->Value());
        QColor& applied = m_appliedColours[role];
        if (applied == wanted)
            return;
        QPalette palette = this->palette();
        palette.setColor(role, wanted);
        this->setPalette(palette);
        applied = wanted;
    }

    Ref<Model> m_model;
    std::map<QPalette::ColorRole, QColor> m_appliedColours;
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

class TextFieldView : public ControlView<QLineEdit, TextField> {
public:
    TextFieldView(TextField& field, QWidget* parent)
        : ControlView(field, parent) {
        setValidator(new MaskValidator(field, this));
        // textEdited comes for the user's edits only (typing, paste, cut, delete, undo).
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            Ref<TextField> model = m_model;
            runtime::Dispatch([model, text] { model->UserEditedText(ToStdString(text)); });
            // A refused edit changed nothing in the model: put its text back.
            if (ToStdString(this->text()) != m_model->Text())
                Refresh();
        });
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        const QString text = ToQString(m_model->Text());
        if (this->text() != text)
            setText(text);
        setReadOnly(m_model->ReadOnly());
        setFrame(m_model->HasBorder());
        setEchoMode(m_model->Password() ? QLineEdit::Password : QLineEdit::Normal);
        setPlaceholderText(ToQString(m_model->Hint()));
        SetColour(QPalette::Base, m_model->BackgroundColor());
        SetColour(QPalette::Text, m_model->TextColor());
    }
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
        setText(ToQString(m_model->Text()));
        setWordWrap(m_model->Multiline());
        setAlignment(
            m_model->Multiline() ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        setTextInteractionFlags(
            m_model->Selectable() ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
        SetColour(QPalette::WindowText, m_model->TextColor());
    }
};

class ComboBoxView : public ControlView<QComboBox, ComboBox> {
public:
    ComboBoxView(ComboBox& comboBox, QWidget* parent)
        : ControlView(comboBox, parent) {
        setEditable(true);
        // Enter must not add what was typed to the list: the items are the model's.
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            Ref<ComboBox> model = m_model;
            runtime::Dispatch([model, text] { model->UserEditedText(ToStdString(text)); });
        });
        connect(this, qOverload<int>(&QComboBox::activated), this, [this](int row) {
            Ref<ComboBox> model = m_model;
            runtime::Dispatch([model, row] { model->UserSelectedRow(row); });
        });
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        QSignalBlocker blocker(this);
        QStringList items;
        for (const std::string& item : m_model->Items())
            items << ToQString(item);
        QStringList shown;
        for (int i = 0; i < count(); ++i)
            shown << itemText(i);
        if (shown != items) {
            clear();
            addItems(items);
        }
        if (m_model->SelectedRowIndex() >= 0 && m_model->SelectedRowIndex() < count())
            setCurrentIndex(static_cast<int>(m_model->SelectedRowIndex()));
        const QString text = ToQString(m_model->Text());
        if (currentText() != text)
            setEditText(text);
        if (!m_model->AllowAutoComplete())
            setCompleter(nullptr);
        lineEdit()->setPlaceholderText(ToQString(m_model->Hint()));
    }
};

class CanvasView : public ControlView<QWidget, Canvas> {
public:
    CanvasView(Canvas& canvas, QWidget* parent)
        : ControlView(canvas, parent) {
        Refresh();
    }
    void Refresh() override {
        RefreshCommon();
        setFocusPolicy(m_model->AllowFocus() ? Qt::StrongFocus : Qt::NoFocus);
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
        const QPoint at = event->position().toPoint();
        Ref<Canvas> model = m_model;
        runtime::Dispatch([model, at] { model->UserDoubleClicked(at.x(), at.y()); });
    }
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
        setText(ToQString(m_model->Caption()));
        setDefault(m_model->Default());
    }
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
