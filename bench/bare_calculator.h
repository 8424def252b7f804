#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace lomvera::bench {

// The yardstick for a keystroke: a hand-written Qt window with the program's fields and result
// labels at the same places, whose height field computes both results in its own handler.
class BareCalculator : public QWidget {
public:
    BareCalculator();

    QLineEdit* HeightField() const { return m_height; }
    QLabel* BmiLabel() const { return m_bmi; }
    QLabel* IdealLabel() const { return m_ideal; }

private:
    void Recompute(const QString& heightText);

    QLineEdit* m_height;
    QLineEdit* m_weight;
    QLabel* m_bmi;
    QLabel* m_ideal;
};

} // namespace lomvera::bench
