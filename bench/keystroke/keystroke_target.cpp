/*
 * Finds the calculator window among the process's top-level widgets, types into its height field
 * and compares the labels with results computed independently of the window. One running count of
 * keystrokes decides both which key comes next and which height must then show. Activate has to
 * succeed before keystrokes are timed, and the window must outlive the target, which keeps plain
 * pointers to it and its children.
 */
#include "bench/keystroke/keystroke_target.h"

#include "bench/support/inline_results.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <chrono>

namespace lomvera::bench {

namespace {

struct ExpectedTexts {
    QString bmi;
    QString ideal;
};

ExpectedTexts ExpectedFor(std::int64_t height) {
    const InlineResults results = ComputeInline(height, 80);
    return { QString::fromStdString(results.bmi), QString::fromStdString(results.ideal) };
}

// Computed once: a check inside a timed interval costs two comparisons, as in the program's test.
const ExpectedTexts& Expected(std::int64_t height) {
    // The first call computes the texts of both 18 and 180, whichever was asked for; another
    // height gets empty texts, which ShowsResultsFor rejects.
    static const ExpectedTexts shortened = ExpectedFor(18);
    static const ExpectedTexts full = ExpectedFor(180);
    static const ExpectedTexts other = {};
    return height == 18 ? shortened : height == 180 ? full : other;
}

} // namespace

KeystrokeTarget::KeystrokeTarget(QWidget* window, QLineEdit* field, QLabel* bmi, QLabel* ideal)
    : m_window(window)
    , m_field(field)
    , m_bmi(bmi)
    , m_ideal(ideal) { }

// Odd counts follow a Backspace, even ones a '0': 0 gives "180", 1 gives "18", 2 gives "180"
// again.
QString KeystrokeTarget::HeightAfter(long keystrokes) {
    return keystrokes % 2 == 1 ? QStringLiteral("18") : QStringLiteral("180");
}

bool KeystrokeTarget::Activate() {
    m_window->activateWindow();
    // Activation is asynchronous, and a widget gets the keyboard focus only in an active window,
    // so wait up to 2000 ms before setting it.
    if (!QTest::qWaitForWindowActive(m_window, 2000))
        return false;
    m_field->setFocus(Qt::OtherFocusReason);
    // Puts the cursor at the end with nothing selected, so that Backspace turns "180" into "18"
    // rather than deleting a selection.
    m_field->end(false);
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == m_field;
}

std::optional<double> KeystrokeTarget::TimedKeystroke() {
    const QString height = HeightAfter(m_keystrokes + 1);
    const auto start = std::chrono::steady_clock::now();
    if (m_keystrokes % 2 == 0)
        QTest::keyClick(m_field, Qt::Key_Backspace);
    else
        QTest::keyClick(m_field, Qt::Key_0, Qt::NoModifier);
    // keyClick delivers the key before it returns, so the labels are read at once; a result that
    // arrived later would count as wrong.
    const bool shown = ShowsResultsFor(height);
    const auto end = std::chrono::steady_clock::now();
    // What the keystroke scheduled (repaints, the cursor) runs outside the measured interval.
    QCoreApplication::processEvents();
    if (!shown)
        return std::nullopt;
    ++m_keystrokes;
    return std::chrono::duration<double>(end - start).count();
}

bool KeystrokeTarget::ShowsResultsFor(const QString& height) const {
    // Text that is no number converts to 0, which has no expected texts, so the answer is false.
    const ExpectedTexts& expected = Expected(height.toLongLong());
    return m_field->text() == height && !expected.ideal.isEmpty() && m_bmi->text() == expected.bmi
        && m_ideal->text() == expected.ideal;
}

QString KeystrokeTarget::Describe() const {
    return QString("field \"%1\", results \"%2\" and \"%3\"")
        .arg(m_field->text(), m_bmi->text(), m_ideal->text());
}

std::optional<KeystrokeTarget> FindCalculatorTarget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window || !window->isVisible())
            continue;
        auto* field = window->findChild<QLineEdit*>("altura");
        auto* bmi = window->findChild<QLabel*>("imc");
        auto* ideal = window->findChild<QLabel*>("pesoideal");
        if (field && bmi && ideal)
            return KeystrokeTarget(window, field, bmi, ideal);
    }
    return std::nullopt;
}

} // namespace lomvera::bench
