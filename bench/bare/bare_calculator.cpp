/*
 * Builds a fixed-size window with a height field, a weight field and an editable sex box, and
 * keeps two result labels in step with them. The constructor creates the controls through the
 * Place helpers, runs Recompute once, and only then connects the change signals to it. From there
 * each change goes through Recompute, which rereads all three inputs and rewrites both labels.
 * ShowCentred relies on the size that the constructor fixed.
 */
#include "bench/bare/bare_calculator.h"

#include "bench/bare/bare_menu_bar.h"
#include "bench/support/inline_results.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace lomvera::bench {

namespace {

constexpr int kWidth = 506;
constexpr int kHeight = 276;

// The logo, from the resource the program compiles in, painted as the program's canvas does.
class Logo : public QWidget {
public:
    explicit Logo(QWidget* parent)
        : QWidget(parent)
        , m_image(":/logo_ovrik200.png") { }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_image);
    }

private:
    // Loaded once with the widget, so a repaint only draws it, unscaled. A null image draws
    // nothing.
    QImage m_image;
};

struct Caption {
    const char* name;
    QRect geometry;
    const char* text;
};

const Caption kCaptions[] = {
    { "Label1", { 11, 45, 44, 20 }, "Altura" },
    { "Label2", { 11, 87, 58, 20 }, "Peso" },
    { "Label3", { 151, 43, 114, 20 }, "em centímetros" },
    { "Label4", { 151, 85, 114, 20 }, "em quilogramas" },
    { "Label5", { 11, 128, 58, 20 }, "Sexo" },
    { "Label6", { 11, 170, 75, 20 }, "Peso ideal:" },
    { "Label8", { 11, 202, 75, 20 }, "IMC:" },
};

// The parent goes last, after any extra arguments, as in QLineEdit(text, parent). It owns the new
// widget, so callers may drop the returned pointer.
template <typename Widget, typename... Arguments>
Widget* Place(QWidget* parent, const char* name, const QRect& geometry, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// Plain text keeps Qt from guessing whether a string is rich text, and the UTF-8 decoding carries
// accents as in "em centímetros".
QLabel* PlaceLabel(QWidget* parent, const char* name, const QRect& geometry, const char* text) {
    auto* label = Place<QLabel>(parent, name, geometry, QString::fromUtf8(text));
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// The pattern also accepts an empty field, so Recompute can be handed empty text. A line edit does
// not own its validator, hence the field as the validator's parent.
QLineEdit* PlaceField(QWidget* parent, const char* name, int top, const char* text) {
    auto* field = Place<QLineEdit>(parent, name, QRect(67, top, 80, 22), text);
    // The program's mask "###": up to three digits, and nothing else.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), field));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

} // namespace

BareCalculator::BareCalculator() {
    setObjectName("Window1");
    setWindowTitle("Lomvera");
    // CustomizeWindowHint drops the default decorations, leaving a title and a close button but no
    // minimize or maximize.
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    AddBareMenuBar(*this);
    auto* content = new QWidget(this);
    content->setObjectName("content");
    setCentralWidget(content);

    // Creation order is the tab order, as in the program.
    m_height = PlaceField(content, "altura", 43, "180");
    m_weight = PlaceField(content, "peso", 85, "80");
    for (const Caption& caption : kCaptions)
        PlaceLabel(content, caption.name, caption.geometry, caption.text);
    m_sex = Place<QComboBox>(content, "ComboBox1", QRect(67, 128, 99, 20));
    m_sex->setEditable(true);
    m_sex->setInsertPolicy(QComboBox::NoInsert);
    // Has to follow setEditable(true), which installs a completer of its own.
    m_sex->setCompleter(nullptr);
    m_sex->addItems({ "Masculino", "Feminino" });
    m_ideal = PlaceLabel(content, "pesoideal", QRect(98, 170, 100, 20), "");
    m_bmi = PlaceLabel(content, "imc", QRect(67, 202, 419, 54), "");
    m_bmi->setWordWrap(true);
    m_bmi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place<Logo>(content, "Canvas1", QRect(277, 40, 200, 67));
    Place<QPushButton>(content, "Button1", QRect(277, 119, 80, 20), "YouTube");

    content->setFixedSize(kWidth, kHeight);
    // The menu bar takes its height from the main window, so it is added to leave the content its
    // full 276.
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());

    // Needs all five controls to exist, since it reads or writes each of them. It fills the labels
    // for 180, 80 and "Masculino", the first item added.
    Recompute();
    connect(m_height, &QLineEdit::textChanged, this, &BareCalculator::Recompute);
    connect(m_weight, &QLineEdit::textChanged, this, &BareCalculator::Recompute);
    connect(m_sex, &QComboBox::editTextChanged, this, &BareCalculator::Recompute);
}

void BareCalculator::ShowCentred() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // With an available area 1920 wide starting at 0, the centre is 959 and the 506-wide frame
        // starts at 707.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void BareCalculator::Recompute() {
    // Only the exact text "Masculino" passes true; a half-typed word or an empty box counts as the
    // other case.
    const InlineResults results = ComputeInline(ParseInteger(m_height->text().toStdString()),
        ParseInteger(m_weight->text().toStdString()), m_sex->currentText() == "Masculino");
    m_bmi->setText(QString::fromStdString(results.bmi));
    m_ideal->setText(QString::fromStdString(results.ideal));
}

} // namespace lomvera::bench
