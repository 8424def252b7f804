#include "calculator/window1.h"
#include "framework/desktop/delegate.h"
#include "framework/runtime/class_builder.h"
#include "tests/gui/program_run.h"
#include "tests/gui/result_labels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace lomvera::gui {
namespace {

// One person's session, a keystroke or a pick at a time. Every expected text is worked out by
// hand: BMI = weight / (height / 100)^2 and ideal weight = (height - 100) * 0.9, or * 0.85 once
// the combo box says anything but "Masculino", both written to seven significant digits.
struct Step {
    const char* name;
    std::function<void()> act;
    const char* bmi;
    int band;
    const char* idealWeight;
    int changes = 1; // "TextChanged" events: one per keystroke or pick that changes a text
};

void Type(const char* fieldName, const char* keys) {
    QTest::keyClicks(&Named<QLineEdit>(fieldName), keys);
}

void Press(const char* widgetName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Named<QWidget>(widgetName), key, modifiers);
}

void FocusAndSelectAll(const char* fieldName) {
    Named<QWidget>(fieldName).setFocus(Qt::MouseFocusReason);
    Press(fieldName, Qt::Key_A, Qt::ControlModifier);
}

// As a person picks from the list: open it, wait as long as a person would, and click the row.
void PickFromList(const QString& item) {
    QComboBox& comboBox = Named<QComboBox>("ComboBox1");
    comboBox.showPopup();
    QAbstractItemView* list = comboBox.view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        throw MissingWidget("the combo box's list never showed");
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const int row = comboBox.findText(item);
    if (row < 0)
        throw MissingWidget("no item " + item.toStdString());
    const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// What a screen reader or voice control does: it sets the text through the widget's accessible
// interface, which never passes the keyboard, nor always the validator.
// The editable text of a combo box is its line edit's.
QAccessibleInterface& Accessible(const char* widgetName) {
    QWidget* widget = &Named<QWidget>(widgetName);
    if (auto* comboBox = qobject_cast<QComboBox*>(widget))
        widget = comboBox->lineEdit();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        throw MissingWidget(std::string("no accessible interface for ") + widgetName);
    return *accessible;
}

void SetAccessibleValue(const char* widgetName, const char* text) {
    Accessible(widgetName).setText(QAccessible::Value, QString::fromUtf8(text));
}

void ReplaceAccessibleText(const char* widgetName, const char* text) {
    QAccessibleInterface& accessible = Accessible(widgetName);
    QAccessibleEditableTextInterface* editable = accessible.editableTextInterface();
    if (!editable)
        throw MissingWidget(std::string("no editable text interface for ") + widgetName);
    editable->replaceText(0, accessible.text(QAccessible::Value).size(), QString::fromUtf8(text));
}

// Counts the "TextChanged" events of the inputs it is attached to, beside the program's handlers.
class TextChangedCounter : public framework::Object {
    FRAMEWORK_CLASS("Tests.TextChangedCounter")
public:
    virtual void Changed(framework::Ref<framework::Object>) { ++count; }
    int count = 0;
};

const framework::Class& TextChangedCounter::StaticClass() {
    using Builder = framework::ClassBuilder<TextChangedCounter>;
    return Builder::Obtain(framework::Object::StaticClass(),
        [](Builder& builder) { builder.Method("Changed", &TextChangedCounter::Changed); });
}

// Attaches counter to the three inputs' "TextChanged", after the program's own handlers.
void CountTextChanges(TextChangedCounter& counter) {
    framework::Ref<Window1> window = ::Window1();
    const framework::Ref<framework::Control> inputs[]
        = { window->altura(), window->peso(), window->ComboBox1() };
    for (const auto& input : inputs)
        input->AddHandler("TextChanged", framework::Delegate::ToMethod(counter, "Changed"));
}

class ResultsTest : public ProgramTest { };

TEST_F(ResultsTest, FollowEveryKeystrokeAndPick) {
    const int exitCode = RunProgram([] {
        const Step steps[] = {
            // 80 / 1.8^2 = 24.691358...; (180 - 100) * 0.9 = 72.
            { "Initially", [] {}, "24.69136", 2, "72", 0 },
            { "AlturaOneTypedOverAll",
                [] {
                    FocusAndSelectAll("altura");
                    Type("altura", "1");
                },
                "800000", 6, "-89.1" },
            { "AlturaSixteen", [] { Type("altura", "6"); }, "3125", 6, "-75.6" },
            { "AlturaOneHundredSixty", [] { Type("altura", "0"); }, "31.25", 4, "54" },
            { "AlturaEmptied",
                [] {
                    Press("altura", Qt::Key_A, Qt::ControlModifier);
                    Press("altura", Qt::Key_Backspace);
                },
                "", 0, "-90" },
            { "AlturaTwo", [] { Type("altura", "2"); }, "200000", 6, "-88.2" },
            { "AlturaTwenty", [] { Type("altura", "0"); }, "2000", 6, "-72" },
            { "AlturaTwoHundred", [] { Type("altura", "0"); }, "20", 2, "90" },
            { "PesoSixTypedOverAll",
                [] {
                    FocusAndSelectAll("peso");
                    Type("peso", "6");
                },
                "1.5", 1, "90" },
            { "PesoSixtyFour", [] { Type("peso", "4"); }, "16", 1, "90" },
            // 64 / 1.7^2 = 22.145328...; 70 * 0.9 = 63.
            { "AlturaOneHundredSeventy",
                [] {
                    FocusAndSelectAll("altura");
                    Type("altura", "170");
                },
                "22.14533", 2, "63", 3 },
            { "FemininoPicked", [] { PickFromList("Feminino"); }, "22.14533", 2, "59.5" },
            { "MasculinoPicked", [] { PickFromList("Masculino"); }, "22.14533", 2, "63" },
            { "ComboTypedToMasculin",
                [] {
                    Named<QWidget>("ComboBox1").setFocus(Qt::MouseFocusReason);
                    Press("ComboBox1", Qt::Key_End);
                    Press("ComboBox1", Qt::Key_Backspace);
                },
                "22.14533", 2, "59.5" },
            { "ComboTypedBackToMasculino",
                [] { QTest::keyClicks(&Named<QWidget>("ComboBox1"), "o"); }, "22.14533", 2, "63" },
        };
        framework::Ref<TextChangedCounter> counter = framework::New<TextChangedCounter>();
        CountTextChanges(*counter);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            counter->count = 0;
            step.act();
            EXPECT_EQ(ExpectedResults(step.bmi, step.band, step.idealWeight), ShownResults());
            EXPECT_EQ(step.changes, counter->count);
        }
        EXPECT_EQ("Masculino", Named<QComboBox>("ComboBox1").currentText());
    });
    EXPECT_EQ(0, exitCode);
}

struct RoadStep {
    const char* name;
    std::function<void()> act;
    const char* altura;
    const char* peso;
    Results results;
    int changes; // "TextChanged" events raised, each of which recomputes once
};

// The roads by which a text reaches a field or the combo box without a keystroke. Each change
// raises one "TextChanged" and so recomputes once; a text that does not fit the mask is put back,
// and raises none. 80 kg at
// 170 cm: 80 / 1.7^2 = 27.681660...; 64 kg: 22.145328...; (170 - 100) * 0.9 = 63, * 0.85 = 59.5.
TEST_F(ResultsTest, FollowTextsSetWithoutTheKeyboard) {
    const int exitCode = RunProgram([] {
        const RoadStep steps[] = {
            { "Initially", [] {}, "180", "80", ExpectedResults("24.69136", 2, "72"), 0 },
            { "AlturaSetThroughAccessibility", [] { SetAccessibleValue("altura", "170"); }, "170",
                "80", ExpectedResults("27.68166", 3, "63"), 1 },
            { "PesoReplacedThroughAccessibility", [] { ReplaceAccessibleText("peso", "64"); },
                "170", "64", ExpectedResults("22.14533", 2, "63"), 1 },
            { "ComboBoxSetToItsSecondRow", [] { Named<QComboBox>("ComboBox1").setCurrentIndex(1); },
                "170", "64", ExpectedResults("22.14533", 2, "59.5"), 1 },
            { "LetterRefusedThroughAccessibility", [] { ReplaceAccessibleText("altura", "12a"); },
                "170", "64", ExpectedResults("22.14533", 2, "59.5"), 0 },
            { "FourDigitsRefusedThroughAccessibility",
                [] { ReplaceAccessibleText("peso", "6400"); }, "170", "64",
                ExpectedResults("22.14533", 2, "59.5"), 0 },
            { "ComboBoxSetBackToItsFirstRow",
                [] { Named<QComboBox>("ComboBox1").setCurrentIndex(0); }, "170", "64",
                ExpectedResults("22.14533", 2, "63"), 1 },
            { "ComboBoxTextSetThroughAccessibility",
                [] { ReplaceAccessibleText("ComboBox1", "Feminino"); }, "170", "64",
                ExpectedResults("22.14533", 2, "59.5"), 1 },
        };
        framework::Ref<TextChangedCounter> counter = framework::New<TextChangedCounter>();
        CountTextChanges(*counter);
        for (const RoadStep& step : steps) {
            SCOPED_TRACE(step.name);
            counter->count = 0;
            step.act();
            EXPECT_EQ(step.altura, Named<QLineEdit>("altura").text());
            EXPECT_EQ(step.peso, Named<QLineEdit>("peso").text());
            EXPECT_EQ(step.results, ShownResults());
            EXPECT_EQ(step.changes, counter->count);
        }
    });
    EXPECT_EQ(0, exitCode);
}

} // namespace
} // namespace lomvera::gui
