#pragma once

#include <QMainWindow>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lomvera::bench {

// The yardstick for a keystroke and for start-up: a hand-written Qt window with the program's
// menu bar, controls, texts, colours and geometry, which computes both results in its own
// handler on every change of either field or the sex. Its widgets carry the program's object
// names, so that one driver finds the fields and labels of both.
class BareCalculator : public QMainWindow {
public:
    BareCalculator();

    // Centred on the primary screen, as the program places its window.
    void ShowCentred();

private:
    void Recompute();

    QLineEdit* m_height = nullptr;
    QLineEdit* m_weight = nullptr;
    QComboBox* m_sex = nullptr;
    QLabel* m_bmi = nullptr;
    QLabel* m_ideal = nullptr;
};

} // namespace lomvera::bench
