#include "bench/bare_calculator.h"

#include "calculator/bmi_bands.h"

#include <QLabel>
#include <QLineEdit>
#include <charconv>
#include <string>

namespace lomvera::bench {

namespace {

std::int64_t ToInteger(const QString& text) {
    const std::string digits = text.toStdString();
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

QString ToText(double value) {
    char buffer[32];
    auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

} // namespace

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
    connect(m_height, &QLineEdit::textEdited, this, &BareCalculator::Recompute);
}

void BareCalculator::Recompute(const QString& heightText) {
    const std::int64_t height = ToInteger(heightText);
    const double weight = static_cast<double>(ToInteger(m_weight->text()));
    const double metres = static_cast<double>(height) / 100.0;
    const double square = metres * metres;
    if (square == 0.0) {
        m_bmi->clear();
    } else {
        const double bmi = weight / square;
        int band = 6;
        if (bmi < 18.5)
            band = 1;
        else if (bmi < 25.0)
            band = 2;
        else if (bmi < 30.0)
            band = 3;
        else if (bmi < 35.0)
            band = 4;
        else if (bmi < 40.0)
            band = 5;
        m_bmi->setText(ToText(bmi) + QString::fromUtf8(kBandTexts[band - 1]));
    }
    m_ideal->setText(ToText(static_cast<double>(height - 100) * 0.9) + "kg");
}

} // namespace lomvera::bench
