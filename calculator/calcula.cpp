#include "calculator/bmi_bands.h"
#include "calculator/window1.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/text.h"

#include <limits>

namespace lomvera {

using namespace framework;

namespace {

// calcula uses no control that an accessor failed to find.
template <typename T> Ref<T> Require(Ref<T> control, const char* name) {
    if (!control)
        Raise<NilObjectException>(std::string("no control ") + name);
    return control;
}

// h − 100 for any 64-bit h: saturated at the lower limit instead of overflowing.
std::int64_t HeightAboveOneMetre(std::int64_t height) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    return height < kLowest + 100 ? kLowest : height - 100;
}

} // namespace

void Window1::Event_Opening() {
    calcula();
}

// The height is read three times and each reading divided by 100.0 on its own: the square is the
// product of the two quotients, which fixes the double that results and so the band at the
// boundaries (160 cm and 64 kg lands just below 25.0).
void Window1::calcula() {
    const double weight = static_cast<double>(TextToInt64(Require(peso(), "peso")->Text()));
    const double a = static_cast<double>(TextToInt64(Require(altura(), "altura")->Text())) / 100.0;
    const double b = static_cast<double>(TextToInt64(Require(altura(), "altura")->Text())) / 100.0;
    const double d = b * a;

    if (d == 0.0) {
        // A height of 0 has no BMI: rather than infinity with a band, or a stale result, the
        // label is cleared.
        Require(imc(), "imc")->SetText("");
    } else {
        const double bmi = weight / d;
        if (auto band = BandOf(bmi)) {
            Ref<Label> result = Require(imc(), "imc");
            result->SetText(Concat(DoubleToText(bmi), kBandTexts[*band - 1]));
        }
    }

    const bool male = CompareText(Require(ComboBox1(), "ComboBox1")->Text(), "Masculino") == 0;
    Ref<Label> ideal = Require(pesoideal(), "pesoideal");
    const std::int64_t above
        = HeightAboveOneMetre(TextToInt64(Require(altura(), "altura")->Text()));
    const double idealWeight = static_cast<double>(above) * (male ? 0.9 : 0.85);
    ideal->SetText(Concat(DoubleToText(idealWeight), "kg"));
}

} // namespace lomvera
