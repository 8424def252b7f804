#pragma once

#include <optional>

namespace lomvera {

// The six bands' texts, appended to the BMI's text. Each begins with its separating blank.
inline constexpr const char* kBandTexts[6] = {
    " Abaixo do peso. De acordo com a Organização Mundial da Saúde, seu IMC está abaixo do "
    "recomendado para a sua altura.",
    " Peso normal. De acordo com a Organização Mundial da Saúde, seu IMC é considerado normal para "
    "a sua altura. ",
    " Sobrepeso. De acordo com a Organização Mundial da Saúde, seu IMC está acima do recomendado "
    "para a sua altura. ",
    " Obesidade Grau I. De acordo com a Organização Mundial da Saúde, seu IMC está acima do "
    "recomendado para a sua altura. ",
    " Obesidade Grau II. De acordo com a Organização Mundial da Saúde, seu IMC está acima do "
    "recomendado para a sua altura. ",
    " Obesidade Grau III. De acordo com a Organização Mundial da Saúde, seu IMC está acima do "
    "recomendado para a sua altura. ",
};

// The band (1 to 6) of bmi: each includes its lower bound and excludes its upper one. A NaN
// falls in none.
inline std::optional<int> BandOf(double bmi) {
    if (18.5 > bmi)
        return 1;
    if (bmi >= 18.5 && 25.0 > bmi)
        return 2;
    if (bmi >= 25.0 && 30.0 > bmi)
        return 3;
    if (bmi >= 30.0 && 35.0 > bmi)
        return 4;
    if (bmi >= 35.0 && 40.0 > bmi)
        return 5;
    if (bmi >= 40.0)
        return 6;
    return std::nullopt;
}

} // namespace lomvera
