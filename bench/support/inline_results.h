#pragma once

#include "calculator/bmi_bands.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace lomvera::bench {

// The two result texts written out without the framework: what a hand-written Qt calculator
// would compute on each keystroke, and what the program's labels must show for the same input.
struct InlineResults {
    std::string bmi;
    std::string ideal;
};

inline std::int64_t ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

inline std::string GeneralText(double value) {
    char buffer[32];
    auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    return std::string(buffer, end);
}

// male is the program's default sex, "Masculino"; otherwise the ideal weight takes 0.85 a cm.
inline InlineResults ComputeInline(std::int64_t height, std::int64_t weight, bool male = true) {
    InlineResults results;
    const double metres = static_cast<double>(height) / 100.0;
    const double square = metres * metres;
    if (square != 0.0) {
        const double bmi = static_cast<double>(weight) / square;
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
        results.bmi = GeneralText(bmi) + kBandTexts[band - 1];
    }
    results.ideal = GeneralText(static_cast<double>(height - 100) * (male ? 0.9 : 0.85)) + "kg";
    return results;
}

} // namespace lomvera::bench
