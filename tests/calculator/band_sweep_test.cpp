#include "band_texts.h"
#include "calculator/window1.h"
#include "support/headless_program.h"

#include <set>
#include <string>
#include <utility>

namespace lomvera {
namespace {

using namespace framework;
using namespace lomvera::testing;

// The band of 10000 * weight / height², decided in integers: bmi ≥ t ⟺ 10000·w ≥ t·h², and each
// threshold t is a multiple of 0.5, so doubling both sides keeps everything whole.
int ExactBand(std::int64_t height, std::int64_t weight) {
    const std::int64_t left = 20000 * weight;
    const std::int64_t square = height * height;
    const std::int64_t doubledThresholds[]
        = { 37, 50, 60, 70, 80 }; // 18.5, 25, 30, 35, 40, doubled
    int band = 1;
    for (std::int64_t threshold : doubledThresholds)
        band += left >= threshold * square;
    return band;
}

// The band whose text the label ends with, or 0 for none.
int ShownBand(const std::string& text) {
    for (int band = 6; band >= 1; --band) {
        const std::string& suffix = kBands[band - 1];
        if (text.size() > suffix.size()
            && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
            return band;
    }
    return 0;
}

class BandSweepTest : public HeadlessProgram { };

TEST_F(BandSweepTest, OnlySixPairsLandOutsideTheExactBand) {
    Ref<Window1> window = OpenWindow();
    Ref<TextField> height = window->altura();
    Ref<TextField> weight = window->peso();
    Ref<Label> result = window->imc();

    std::set<std::pair<int, int>> differing;
    for (int h = 1; h <= 300; ++h) {
        height->SetText(std::to_string(h));
        for (int w = 0; w <= 500; ++w) {
            weight->SetText(std::to_string(w));
            const int shown = ShownBand(result->Text());
            ASSERT_NE(shown, 0) << h << " cm, " << w << " kg: " << result->Text();
            if (shown != ExactBand(h, w))
                differing.emplace(h, w);
        }
    }

    // Each of these is 25 exactly, but the product of the two quotients comes out a little high.
    const std::set<std::pair<int, int>> expected
        = { { 20, 1 }, { 40, 4 }, { 80, 16 }, { 160, 64 }, { 220, 121 }, { 260, 169 } };
    EXPECT_EQ(differing, expected);
}

} // namespace
} // namespace lomvera
