/*
 * Lays out two input fields and two result labels at fixed places and recomputes both results when
 * the user edits the height. The edited text arrives with the signal, while the weight is read
 * from its field at that moment.
 */
#include "bench/bare_calculator.h"

#include "bench/inline_results.h"

#include <QLabel>
#include <QLineEdit>

namespace lomvera::bench {

BareCalculator::BareCalculator()
    : m_height(new QLineEdit("180", this))
    , m_weight(new QLineEdit("80", this))
    , m_bmi(new QLabel(this))
    , m_ideal(new QLabel(this)) {
    // The program's geometry and label settings, so that both lay out the same texts alike.
    setFixedSize(506, 276);
    m_height->setGeometry(67, 43, 80, 22);
    m_weight->setGeometry(67, 85, 80, 22);
    m_ideal->setGeometry(98, 170, 100, 20);
    m_bmi->setGeometry(67, 202, 419, 54);
    for (QLabel* label : { m_bmi, m_ideal })
        label->setTextFormat(Qt::PlainText);
    m_bmi->setWordWrap(true);
    m_bmi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // textEdited fires for user edits but not for setText, so a height set from code leaves the
    // labels as they were. They also start empty.
    connect(m_height, &QLineEdit::textEdited, this, &BareCalculator::Recompute);
}

void BareCalculator::Recompute(const QString& heightText) {
    const InlineResults results = ComputeInline(
        ParseInteger(heightText.toStdString()), ParseInteger(m_weight->text().toStdString()));
    if (results.bmi.empty())
        m_bmi->clear();
    else
        m_bmi->setText(QString::fromStdString(results.bmi));
    m_ideal->setText(QString::fromStdString(results.ideal));
}

} // namespace lomvera::bench
