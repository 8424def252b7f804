/*
 * Puts 100000 generated texts in turn into the height, weight and sex inputs of one open window
 * and checks after each that both result labels are well formed. BadTexts supplies the texts, from
 * random bytes to values around the 64-bit integer limits. The predicates judge only the shape of
 * a result, not whether its number is right. One input changes per step, so a check sees the new
 * text together with what the other two inputs already held.
 */
#include "band_texts.h"
#include "calculator/window1.h"
#include "support/headless_program.h"

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>

namespace lomvera {
namespace {

using namespace framework;
using namespace lomvera::testing;

// The program's default form of a double: what strtod reads back completely.
bool IsNumber(const std::string& text) {
    // Without this test an empty text would pass: strtod consumes nothing, and the end it reports
    // is then also the end of the text.
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // strtod skips leading blanks and would read " 25" completely, so blanks are refused
    // separately, as is a comma that a locale might accept as the decimal point. "inf" and "nan"
    // do pass.
    return end == text.c_str() + text.size() && text.find_first_of(" \t,") == std::string::npos;
}

// A BMI followed by one band's text, or nothing at all.
bool IsBmiResult(const std::string& text) {
    if (text.empty())
        return true;
    for (const std::string& band : kBands) {
        // The size must be strictly greater, so a band text with no number in front of it is
        // refused.
        if (text.size() > band.size()
            && text.compare(text.size() - band.size(), band.size(), band) == 0)
            return IsNumber(text.substr(0, text.size() - band.size()));
    }
    return false;
}

bool IsIdealWeightResult(const std::string& text) {
    return text.size() > 2 && text.compare(text.size() - 2, 2, "kg") == 0
        && IsNumber(text.substr(0, text.size() - 2));
}

// Texts a program could put into the inputs: far more than the mask lets a person type.
class BadTexts {
public:
    std::string Next() {
        switch (Pick(8)) {
        case 0:
            return RandomBytes();
        case 1:
            return RandomUtf8();
        case 2:
            return Digits(1 + Pick(40));
        case 3:
            // Two draws in three give a minus. Zero to 24 digits follow, so the text can be a lone
            // sign or exceed the 19 digits of the largest 64-bit integer.
            return std::string(Pick(3) ? "-" : "+") + Digits(Pick(25));
        case 4:
            return std::string(Pick(4), ' ') + Digits(Pick(5)) + std::string(Pick(3), '\t') + "x";
        case 5:
            return Digits(1 + Pick(4)) + (Pick(2) ? "." : ",") + Digits(Pick(6));
        case 6:
            return "";
        default: {
            static const char* extremes[]
                = { "9223372036854775807", "-9223372036854775808", "9223372036854775808",
                      "-9223372036854775809", "-9223372036854775708", "-9223372036854775709", "0",
                      "-0", "00000", "1e9", "0x1F", "inf", "nan", "-", "+", " " };
            return extremes[Pick(std::size(extremes))];
        }
        }
    }

private:
    // The count must be at least 1, since for 0 the unsigned subtraction wraps round to the
    // largest size. Pick(8) gives 0 to 7.
    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }
    std::string RandomBytes() {
        std::string text(Pick(24), '\0');
        for (char& c : text)
            c = static_cast<char>(Pick(256));
        return text;
    }
    std::string RandomUtf8() {
        static const char* pieces[]
            = { "ç", "ã", "é", "€", "𝟘", "٣", "１", "\xC2\xA0", "-", "7", "a", " " };
        std::string text;
        for (std::size_t i = Pick(10); i > 0; --i)
            text += pieces[Pick(std::size(pieces))];
        return text;
    }
    std::string Digits(std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += static_cast<char>('0' + Pick(10));
        return text;
    }

    // The fixed seed makes a failure repeatable with the same standard library; another one may
    // map the generator's output to different picks.
    std::mt19937_64 m_random { 20261219 };
};

class BadInputTest : public HeadlessProgram { };

TEST_F(BadInputTest, AnyTextGivesAWellFormedResultOrNone) {
    Ref<Window1> window = OpenWindow();
    Ref<TextField> height = window->altura();
    Ref<TextField> weight = window->peso();
    Ref<ComboBox> sex = window->ComboBox1();
    Ref<Label> bmi = window->imc();
    Ref<Label> ideal = window->pesoideal();

    BadTexts texts;
    for (int i = 0; i < 100000; ++i) {
        const std::string text = texts.Next();
        switch (i % 3) {
        case 0:
            height->SetText(text);
            break;
        case 1:
            weight->SetText(text);
            break;
        default:
            sex->SetText(text);
            break;
        }
        ASSERT_TRUE(IsBmiResult(bmi->Text())) << "after \"" << text << "\": " << bmi->Text();
        ASSERT_TRUE(IsIdealWeightResult(ideal->Text()))
            << "after \"" << text << "\": " << ideal->Text();
    }
}

} // namespace
} // namespace lomvera
