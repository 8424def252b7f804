/*
 * Checks how the running window looks and takes the keyboard before anything is calculated anew:
 * its size and frame, the place and text of its controls, the tab order, the colours and the combo
 * box's editing. Each test runs the program afresh through RunProgram and inspects the live
 * widgets from the script, finding them by object name. The expected geometry and start texts sit
 * in one table, kControls.
 */
#include "tests/gui/program_run.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace lomvera::gui {
namespace {

// One control as it must appear at the start. The geometry is relative to the widget's parent, and
// kind is the Qt class it must be or derive from.
struct ControlRow {
    const char* name;
    const QMetaObject* kind;
    QRect geometry;
    const char* text; // nullptr: a computed or no text, not checked here
};

const ControlRow kControls[] = {
    { "altura", &QLineEdit::staticMetaObject, { 67, 43, 80, 22 }, "180" },
    { "peso", &QLineEdit::staticMetaObject, { 67, 85, 80, 22 }, "80" },
    { "Label1", &QLabel::staticMetaObject, { 11, 45, 44, 20 }, "Altura" },
    { "Label2", &QLabel::staticMetaObject, { 11, 87, 58, 20 }, "Peso" },
    { "Label3", &QLabel::staticMetaObject, { 151, 43, 114, 20 }, "em centímetros" },
    { "Label4", &QLabel::staticMetaObject, { 151, 85, 114, 20 }, "em quilogramas" },
    { "ComboBox1", &QComboBox::staticMetaObject, { 67, 128, 99, 20 }, "Masculino" },
    { "Label5", &QLabel::staticMetaObject, { 11, 128, 58, 20 }, "Sexo" },
    { "Label6", &QLabel::staticMetaObject, { 11, 170, 75, 20 }, "Peso ideal:" },
    { "pesoideal", &QLabel::staticMetaObject, { 98, 170, 100, 20 }, nullptr },
    { "Label8", &QLabel::staticMetaObject, { 11, 202, 75, 20 }, "IMC:" },
    { "imc", &QLabel::staticMetaObject, { 67, 202, 419, 54 }, nullptr },
    { "Canvas1", &QWidget::staticMetaObject, { 277, 40, 200, 67 }, nullptr },
    { "Button1", &QPushButton::staticMetaObject, { 277, 119, 80, 20 }, "YouTube" },
};

// Reads the text through the accessor of the widget's own class, as QWidget has none in common.
// Another kind of widget gives an empty string; Canvas1 is such a one, and its row has no text to
// compare.
QString ShownText(QWidget& widget) {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(&widget))
        return lineEdit->text();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    if (auto* comboBox = qobject_cast<QComboBox*>(&widget))
        return comboBox->currentText();
    if (auto* button = qobject_cast<QPushButton*>(&widget))
        return button->text();
    return {};
}

class WindowLayoutTest : public ProgramTest { };

TEST_F(WindowLayoutTest, IsAFixedLomveraWindowWithTheContentUnderTheMenuBar) {
    const int exitCode = RunProgram([] {
        QMainWindow& window = TheWindow();
        EXPECT_EQ("Lomvera", window.windowTitle());
        EXPECT_EQ(QSize(506, 276), Content().size());
        // Equal minimum and maximum sizes are what keep a person from resizing the window.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.minimumSize(), window.size());

        // menuWidget returns a plain QWidget, so the cast also checks that it really is a menu
        // bar; the lines below need it.
        auto* bar = qobject_cast<QMenuBar*>(window.menuWidget());
        ASSERT_NE(nullptr, bar);
        EXPECT_EQ(0, bar->y());
        // The content begins where the bar ends, and the window grows by the bar's height. With a
        // bar of 24 pixels the content would start at y = 24 and the window be 300 high. The bar's
        // height depends on style and font, so it is measured and not written down.
        EXPECT_EQ(bar->height(), Content().y());
        EXPECT_EQ(276 + bar->height(), window.height());

        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    });
    EXPECT_EQ(0, exitCode);
}

TEST_F(WindowLayoutTest, PlacesEveryControlWithItsText) {
    const int exitCode = RunProgram([] {
        for (const ControlRow& row : kControls) {
            SCOPED_TRACE(row.name);
            QWidget& widget = Named<QWidget>(row.name);
            // inherits accepts a subclass, so a control may be a class of the program's own built
            // on the Qt one.
            EXPECT_TRUE(widget.inherits(row.kind->className())) << widget.metaObject()->className();
            EXPECT_EQ(row.geometry, widget.geometry());
            EXPECT_TRUE(widget.isVisible());
            EXPECT_TRUE(widget.isEnabled());
            if (row.text) {
                // The labels have accented letters, so the table's bytes are read as UTF-8.
                EXPECT_EQ(QString::fromUtf8(row.text), ShownText(widget));
            }
            if (auto* label = qobject_cast<QLabel*>(&widget)) {
                // Holds both ways: imc must wrap its text in its box, and no other label may.
                EXPECT_EQ(std::string(row.name) == "imc", label->wordWrap());
            }
        }
    });
    EXPECT_EQ(0, exitCode);
}

TEST_F(WindowLayoutTest, TabGoesFromAlturaToPesoToTheComboBoxToTheButtonAndRoundAgain) {
    const int exitCode = RunProgram([] {
        // The first name comes again at the end, so the last Tab checks the way round from the
        // button.
        const char* const order[] = { "altura", "peso", "ComboBox1", "Button1", "altura" };
        Named<QLineEdit>("altura").setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(&Named<QWidget>("altura"), QApplication::focusWidget());
        for (std::size_t i = 1; i < std::size(order); ++i) {
            SCOPED_TRACE(std::string("Tab from ") + order[i - 1]);
            // The key goes to whatever has the focus now, not to the expected widget, so a wrong
            // stop shows in the next comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Stops here if the focus was lost, since the next line and the next Tab use the
            // pointer.
            ASSERT_NE(nullptr, QApplication::focusWidget());
            EXPECT_EQ(order[i], QApplication::focusWidget()->objectName().toStdString());
        }
    });
    EXPECT_EQ(0, exitCode);
}

TEST_F(WindowLayoutTest, TextFieldsAreBlackOnWhiteAndLabelsBlack) {
    const int exitCode = RunProgram([] {
        for (const char* name : { "altura", "peso" }) {
            SCOPED_TRACE(name);
            // These are the colours the palette names, not pixels read from the screen.
            const QPalette palette = Named<QLineEdit>(name).palette();
            EXPECT_EQ(QColor(Qt::white), palette.color(QPalette::Base));
            EXPECT_EQ(QColor(Qt::black), palette.color(QPalette::Text));
        }
        for (const char* name : { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                 "pesoideal", "Label8", "imc" }) {
            SCOPED_TRACE(name);
            EXPECT_EQ(QColor(Qt::black), Named<QLabel>(name).palette().color(QPalette::WindowText));
        }
    });
    EXPECT_EQ(0, exitCode);
}

TEST_F(WindowLayoutTest, ComboBoxOffersItsTwoItemsAndKeepsThemWhatEverIsTyped) {
    const int exitCode = RunProgram([] {
        QComboBox& comboBox = Named<QComboBox>("ComboBox1");
        QStringList items;
        for (int i = 0; i < comboBox.count(); ++i)
            items << comboBox.itemText(i);
        EXPECT_EQ(QStringList({ "Masculino", "Feminino" }), items);
        EXPECT_EQ("Masculino", comboBox.currentText());
        EXPECT_EQ(0, comboBox.currentIndex());
        // lineEdit() is null for a combo box that is not editable, and it is used two lines on.
        ASSERT_TRUE(comboBox.isEditable());
        // Qt gives an editable combo box a completer by default, which could turn typed text into
        // one of the items.
        EXPECT_EQ(nullptr, comboBox.completer());
        EXPECT_EQ(nullptr, comboBox.lineEdit()->completer());

        comboBox.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&comboBox, Qt::Key_End);
        QTest::keyClicks(&comboBox, "x");
        // By Qt's default insert policy, Return would add the typed text to the list as a new
        // item. Here the text stays in the field, while the list still has two items and cannot
        // find it.
        QTest::keyClick(&comboBox, Qt::Key_Return);
        EXPECT_EQ("Masculinox", comboBox.currentText());
        EXPECT_EQ(2, comboBox.count());
        EXPECT_EQ(-1, comboBox.findText("Masculinox"));
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
