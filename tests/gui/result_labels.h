#pragma once

#include <QString>
#include <ostream>

namespace lomvera::gui {

// What the two result labels show: "imc" and "pesoideal".
struct Results {
    QString bmi;
    QString idealWeight;
    bool operator==(const Results&) const = default;
};

void PrintTo(const Results& results, std::ostream* out);

Results ShownResults();

// The texts the program should show for a BMI written as bmi, in band (1 to 6; 0 with an empty
// bmi for no BMI at all), and an ideal weight written as idealKilograms.
Results ExpectedResults(const char* bmi, int band, const char* idealKilograms);

} // namespace lomvera::gui
