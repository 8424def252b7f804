#include "band_texts.h"
#include "calculator/window1.h"
#include "support/headless_program.h"

#include <string>

namespace lomvera {
namespace {

using namespace framework;
using namespace lomvera::testing;

struct Case {
    const char* name;
    const char* height;
    const char* weight;
    const char* sex;
    std::string imc;
    std::string pesoideal;
};

// Test names carry the row's name; gtest need not print the row's bytes too.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Worked out by hand: the BMI is weight / ((h / 100.0) * (h / 100.0)) in doubles, shown with up
// to 7 significant digits; the ideal weight is (h - 100) * 0.9 for "Masculino" and 0.85 otherwise.
const Case kCases[] = {
    { "OpeningValues", "180", "80", "Masculino", "24.69136" + kBand2, "72kg" },
    { "OpeningValuesFemale", "180", "80", "Feminino", "24.69136" + kBand2, "68kg" },
    { "Height200Weight73IsBand1", "200", "73", "Masculino", "18.25" + kBand1, "90kg" },
    { "Height200Weight74IsBand2AtItsLowerBound", "200", "74", "Masculino", "18.5" + kBand2,
        "90kg" },
    { "Height200Weight100IsBand3AtItsLowerBound", "200", "100", "Masculino", "25" + kBand3,
        "90kg" },
    { "Height200Weight120IsBand4AtItsLowerBound", "200", "120", "Masculino", "30" + kBand4,
        "90kg" },
    { "Height200Weight140IsBand5AtItsLowerBound", "200", "140", "Masculino", "35" + kBand5,
        "90kg" },
    { "Height200Weight160IsBand6AtItsLowerBound", "200", "160", "Masculino", "40" + kBand6,
        "90kg" },
    { "Height150Weight90IsBand6", "150", "90", "Masculino", "40" + kBand6, "45kg" },
    // The square of 1.6 comes out one unit in the last place high, so the BMI is the largest
    // double below 25: band 2, shown rounded as "25".
    { "Height160Weight64JustBelow25", "160", "64", "Masculino", "25" + kBand2, "54kg" },
    { "Height20Weight1JustBelow25", "20", "1", "Masculino", "25" + kBand2, "-72kg" },
    { "Height40Weight4JustBelow25", "40", "4", "Masculino", "25" + kBand2, "-54kg" },
    { "Height80Weight16JustBelow25", "80", "16", "Masculino", "25" + kBand2, "-18kg" },
    { "Height220Weight121JustBelow25", "220", "121", "Masculino", "25" + kBand2, "108kg" },
    { "Height260Weight169JustBelow25", "260", "169", "Feminino", "25" + kBand2, "136kg" },
    { "WeightZeroIsBand1", "180", "0", "Masculino", "0" + kBand1, "72kg" },
    // A height of 0 has no BMI: the label is emptied instead of showing infinity or a stale text.
    { "HeightZeroWithWeight", "0", "80", "Masculino", "", "-90kg" },
    { "HeightZeroWithoutWeight", "0", "0", "Masculino", "", "-90kg" },
    { "HeightZeroFemale", "0", "0", "Feminino", "", "-85kg" },
    { "EmptyHeightCountsAsZero", "", "80", "Masculino", "", "-90kg" },
    // 99 * 0.9 and 99 * 0.85 are not exact; seven digits show them as 89.1 and 84.15.
    { "Height199Male", "199", "80", "Masculino", "20.20151" + kBand2, "89.1kg" },
    { "Height199Female", "199", "80", "Feminino", "20.20151" + kBand2, "84.15kg" },
    { "Height100", "100", "80", "Masculino", "80" + kBand6, "0kg" },
    { "Height100Female", "100", "80", "Feminino", "80" + kBand6, "0kg" },
    { "Height170Female", "170", "80", "Feminino", "27.68166" + kBand3, "59.5kg" },
    { "Height160Weight80", "160", "80", "Masculino", "31.25" + kBand4, "54kg" },
    { "EmptySexIsNotMale", "180", "80", "", "24.69136" + kBand2, "68kg" },
    { "TypedLowerCaseIsNotMale", "180", "80", "masculino", "24.69136" + kBand2, "68kg" },
    { "AnythingTypedIsNotMale", "180", "80", "Masc", "24.69136" + kBand2, "68kg" },
};

class CalculaTest : public HeadlessProgram, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { m_window = OpenWindow(); }
    void TearDown() override {
        m_window.reset();
        HeadlessProgram::TearDown();
    }
    Ref<Window1> m_window;
};

TEST_P(CalculaTest, ShowsTheBmiWithItsBandAndTheIdealWeight) {
    const Case& c = GetParam();
    // Every input change recomputes; the last one sees all three.
    m_window->altura()->SetText(c.height);
    m_window->peso()->SetText(c.weight);
    m_window->ComboBox1()->SetText(c.sex);

    EXPECT_EQ(m_window->imc()->Text(), c.imc);
    EXPECT_EQ(m_window->pesoideal()->Text(), c.pesoideal);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculaTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

class CalculaOpeningTest : public HeadlessProgram { };

TEST_F(CalculaOpeningTest, OpeningShowsTheInitialResults) {
    Ref<Window1> window = OpenWindow();
    EXPECT_EQ(window->imc()->Text(), "24.69136" + kBand2);
    EXPECT_EQ(window->pesoideal()->Text(), "72kg");
}

TEST_F(CalculaOpeningTest, AHeightOfZeroNeverLeavesAnEarlierResultStanding) {
    Ref<Window1> window = OpenWindow();
    window->altura()->SetText("0");
    window->peso()->SetText("0");
    EXPECT_EQ(window->imc()->Text(), "");
}

TEST_F(CalculaOpeningTest, AHeightNearTheSmallestIntegerSaturatesTheIdealWeight) {
    Ref<Window1> window = OpenWindow();
    // Only the program can set such a text; the mask keeps typed heights to three digits.
    window->altura()->SetText("-9223372036854775800");
    // (-2^63) * 0.9, shown with seven digits.
    EXPECT_EQ(window->pesoideal()->Text(), "-8.301035e+18kg");
    EXPECT_EQ(window->imc()->Text(), "9.403955e-33" + kBand1);
}

} // namespace
} // namespace lomvera
