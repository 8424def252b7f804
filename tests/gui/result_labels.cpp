/*
 * Reads the two result labels and builds the texts they should show, so that tests can compare
 * both as one value.
 */
#include "tests/gui/result_labels.h"

#include "tests/calculator/band_texts.h"
#include "tests/gui/program_run.h"

#include <QLabel>

namespace lomvera::gui {

void PrintTo(const Results& results, std::ostream* out) {
    *out << "{ imc \"" << results.bmi.toStdString() << "\", pesoideal \""
         << results.idealWeight.toStdString() << "\" }";
}

Results ShownResults() {
    return { Named<QLabel>("imc").text(), Named<QLabel>("pesoideal").text() };
}

Results ExpectedResults(const char* bmi, int band, const char* idealKilograms) {
    QString bmiText = QString::fromUtf8(bmi);
    // Bands count from 1 and kBands from 0: band 2 appends kBands[1], while band 0 leaves the BMI
    // text as given.
    if (band >= 1 && band <= 6)
        bmiText += QString::fromStdString(lomvera::testing::kBands[band - 1]);
    return { bmiText, QString::fromUtf8(idealKilograms) + "kg" };
}

} // namespace lomvera::gui
