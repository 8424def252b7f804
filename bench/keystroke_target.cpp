/*
 * Types alternately Backspace and '0' into a calculator window's height field and times each key
 * until both labels have been read back. A flag remembers whether the field was last shortened,
 * and so selects the next key together with the texts it must produce. Activate has to succeed
 * before keystrokes are timed, and the window must outlive the target, which holds plain pointers.
 */
#include "bench/keystroke_target.h"

#include "bench/inline_results.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <chrono>

namespace lomvera::bench {

namespace {

// Kept as QString so that comparing with a label's text needs no conversion inside the timed
// interval.
struct ExpectedTexts {
    QString bmi;
    QString ideal;
};

ExpectedTexts ExpectedFor(std::int64_t height) {
    // The program's weight field keeps its stored 80 kg, and so does the bare one.
    const InlineResults results = ComputeInline(height, 80);
    return { QString::fromStdString(results.bmi), QString::fromStdString(results.ideal) };
}

const ExpectedTexts& ExpectedShort() {
    static const ExpectedTexts texts = ExpectedFor(18);
    return texts;
}

const ExpectedTexts& ExpectedFull() {
    static const ExpectedTexts texts = ExpectedFor(180);
    return texts;
}

} // namespace

KeystrokeTarget::KeystrokeTarget(QWidget* window, QLineEdit* field, QLabel* bmi, QLabel* ideal)
    : m_window(window)
    , m_field(field)
    , m_bmi(bmi)
    , m_ideal(ideal) { }

bool KeystrokeTarget::Activate() {
    m_window->activateWindow();
    // The window system activates a window in its own time; the focus set below takes effect only
    // once it is active.
    if (!QTest::qWaitForWindowActive(m_window, 2000))
        return false;
    m_field->setFocus(Qt::OtherFocusReason);
    // Cursor at the end, nothing selected: Backspace then removes just the last digit.
    m_field->end(false);
    QCoreApplication::processEvents();
    return QApplication::focusWidget() == m_field;
}

std::optional<double> KeystrokeTarget::TimedKeystroke() {
    const bool shorten = !m_shortened;
    // Fetched before the clock starts, so the first call's computation of the texts is not timed.
    const ExpectedTexts& expected = shorten ? ExpectedShort() : ExpectedFull();
    const auto start = std::chrono::steady_clock::now();
    if (shorten)
        QTest::keyClick(m_field, Qt::Key_Backspace);
    else
        QTest::keyClick(m_field, Qt::Key_0, Qt::NoModifier);
    const bool shown = m_bmi->text() == expected.bmi && m_ideal->text() == expected.ideal;
    const auto end = std::chrono::steady_clock::now();
    // What the keystroke scheduled (repaints, the cursor) runs outside the measured interval.
    QCoreApplication::processEvents();
    if (!shown)
        return std::nullopt;
    // Changes only after right labels; from false, a good Backspace sets it to true and the next
    // key is '0'.
    m_shortened = shorten;
    return std::chrono::duration<double>(end - start).count();
}

QString KeystrokeTarget::Describe() const {
    return QString("field \"%1\", results \"%2\" and \"%3\"")
        .arg(m_field->text(), m_bmi->text(), m_ideal->text());
}

std::optional<KeystrokeTarget> FindProgramTarget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window || !window->isVisible())
            continue;
        auto* field = window->findChild<QLineEdit*>("altura");
        auto* bmi = window->findChild<QLabel*>("imc");
        auto* ideal = window->findChild<QLabel*>("pesoideal");
        // The first visible main window that has all three children wins; one that lacks any is
        // passed over.
        if (field && bmi && ideal)
            return KeystrokeTarget(window, field, bmi, ideal);
    }
    return std::nullopt;
}

} // namespace lomvera::bench
