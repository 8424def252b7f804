#pragma once

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace lomvera::bench {

// A window that takes keystrokes into a height field and shows two results. Its field holds
// "180" to begin with; keystrokes alternate between Backspace ("18") and '0' ("180"), so that
// every one of them changes both results.
class KeystrokeTarget {
public:
    KeystrokeTarget(QWidget* window, QLineEdit* field, QLabel* bmi, QLabel* ideal);

    // The field's text after the n-th keystroke, counting from 1; the 0th is the text it starts
    // with.
    static QString HeightAfter(long keystrokes);

    QWidget* Window() const { return m_window; }
    QLineEdit* Field() const { return m_field; }

    // Makes the window the active one with its height field focused, as when a user types.
    bool Activate();
    // One keystroke sent with QTest, timed from its press until both labels hold their new texts.
    // Nothing when a label shows something else than the results of the new height.
    std::optional<double> TimedKeystroke();
    // The field holds height and both labels hold its results, for the weight of 80 kg and the
    // sex "Masculino" that both windows keep.
    bool ShowsResultsFor(const QString& height) const;
    // What the field and the labels hold now.
    QString Describe() const;

private:
    QWidget* m_window;
    QLineEdit* m_field;
    QLabel* m_bmi;
    QLabel* m_ideal;
    long m_keystrokes = 0;
};

// The calculator window open in this process, the program's or the bare one, found the way a
// tester would: the visible QMainWindow among the top-level widgets, its children by object name.
std::optional<KeystrokeTarget> FindCalculatorTarget();

} // namespace lomvera::bench
