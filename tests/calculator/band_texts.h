#pragma once

#include <string>

namespace lomvera::testing {

// The band texts as the window must show them, written out again here so that a slip in the
// program's own copy cannot pass.
inline const std::string kBand1
    = " Abaixo do peso. De acordo com a Organização Mundial da Saúde, seu IMC está abaixo do "
      "recomendado para a sua altura.";
inline const std::string kBand2
    = " Peso normal. De acordo com a Organização Mundial da Saúde, seu IMC é considerado "
      "normal para a sua altura. ";
inline const std::string kBand3
    = " Sobrepeso. De acordo com a Organização Mundial da Saúde, seu IMC está acima do "
      "recomendado para a sua altura. ";
inline const std::string kBand4
    = " Obesidade Grau I. De acordo com a Organização Mundial da Saúde, seu IMC está acima "
      "do recomendado para a sua altura. ";
inline const std::string kBand5
    = " Obesidade Grau II. De acordo com a Organização Mundial da Saúde, seu IMC está acima "
      "do recomendado para a sua altura. ";
inline const std::string kBand6
    = " Obesidade Grau III. De acordo com a Organização Mundial da Saúde, seu IMC está acima "
      "do recomendado para a sua altura. ";
inline const std::string kBands[6] = { kBand1, kBand2, kBand3, kBand4, kBand5, kBand6 };

} // namespace lomvera::testing
