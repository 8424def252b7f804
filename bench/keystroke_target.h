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

    // Makes the window the active one with its height field focused, as when a user types.
    bool Activate();
    // One keystroke, timed from its press until both labels hold their new texts. Nothing when
    // a label shows something else than the results of the new height.
    std::optional<double> TimedKeystroke();
    // What the last failed keystroke left in the field and the labels.
    QString Describe() const;

private:
    QWidget* m_window;
    QLineEdit* m_field;
    QLabel* m_bmi;
    QLabel* m_ideal;
    bool m_shortened = false;
};

// The calculator window of the program started in this process, found the way a tester would:
// the visible QMainWindow among the top-level widgets, and its children by object name.
std::optional<KeystrokeTarget> FindProgramTarget();

} // namespace lomvera::bench
