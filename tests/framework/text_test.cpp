/*
 * Pins down how text becomes an integer, how a double becomes text, and how texts are compared and
 * joined, with a table of named rows for each. Text without a leading number reads as 0, and a
 * number out of range stops at the nearer limit. Rows with an embedded NUL give their length
 * explicitly, since a view made from a plain literal would end at the NUL. The locale test changes
 * process-wide state and puts the "C" locale back whether it runs or skips.
 */
#include "framework/runtime/text.h"

#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

using framework::CompareText;
using framework::Concat;
using framework::DoubleToText;
using framework::TextToInt64;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than that of kMax, so digits gathered as a positive int64 and negated
// at the end would overflow on this value.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Blanks are skipped, then one sign may come, and digits must follow it directly: "- 5" and "+-5"
// both give 0. Reading stops at the first character that is not a digit. The literal in the NUL
// row is split in two because "\03" would be read as a single octal escape.
TEST(TextToInt64Test, ReadsTheLeadingInteger) {
    const struct {
        const char* name;
        std::string_view text;
        std::int64_t value;
    } rows[] = {
        { "Empty", "", 0 },
        { "Digits", "180", 180 },
        { "LeadingBlanksAndTrailingLetters", "  42abc", 42 },
        { "TabsAndNewlinesAreBlanks", "\t\n 5", 5 },
        { "Negative", "-7", -7 },
        { "ExplicitPlus", "+7", 7 },
        { "StopsAtTheDecimalPoint", "12.9", 12 },
        { "LeadingZeros", "00042", 42 },
        { "NoDigits", "abc", 0 },
        { "SignAlone", "-", 0 },
        { "BlankAfterTheSign", "- 5", 0 },
        { "TwoSigns", "+-5", 0 },
        { "BlankInsideTheDigits", "12 34", 12 },
        { "Int64Max", "9223372036854775807", kMax },
        { "JustAboveInt64Max", "9223372036854775808", kMax },
        { "Int64Min", "-9223372036854775808", kMin },
        { "JustBelowInt64Min", "-9223372036854775809", kMin },
        { "FarBelowInt64Min", "-99999999999999999999", kMin },
        { "LongDigitStringSaturates", "123456789012345678901234567890", kMax },
        { "SaturatesThenStopsAtLetters", "99999999999999999999x1", kMax },
        // Many digits are not too many when they are leading zeros.
        { "LongRunOfLeadingZeros", "-000000000000000000000000000001", -1 },
        { "EmbeddedNulEndsTheDigits",
            std::string_view("12\0"
                             "3",
                4),
            12 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToInt64(row.text), row.value);
    }
}

// The form depends on the decimal exponent after rounding, as with printf's %.7g: fixed from -4 to
// 6, scientific outside that. So 0.0001 and 1234567 stay fixed, while 0.00001 becomes "1e-05" and
// 12345678 becomes "1.234568e+07".
TEST(DoubleToTextTest, WritesUpToSevenSignificantDigitsWithoutTrailingZeros) {
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        { "WholeNumber", 72.0, "72" },
        { "Zero", 0.0, "0" },
        { "NegativeWholeNumber", -90.0, "-90" },
        { "OneDecimal", 59.5, "59.5" },
        // 80 / 3.24 = 24.6913580..., rounded to seven significant digits.
        { "BodyMassIndex", 80 / 3.24, "24.69136" },
        { "OneThird", 1.0 / 3.0, "0.3333333" },
        { "TenMillionIsScientific", 1e7, "1e+07" },
        { "SevenDigitsStayFixed", 1234567.0, "1234567" },
        { "EightDigitsRoundToScientific", 12345678.0, "1.234568e+07" },
        // Rounding to seven digits carries into an eighth, which makes it scientific.
        { "RoundsUpToTenMillion", 9999999.5, "1e+07" },
        { "OneTenth", 0.1, "0.1" },
        { "SmallStaysFixed", 0.0001, "0.0001" },
        { "SmallerIsScientific", 0.00001, "1e-05" },
        { "Infinity", std::numeric_limits<double>::infinity(), "inf" },
        { "NegativeInfinity", -std::numeric_limits<double>::infinity(), "-inf" },
        { "NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DoubleToText(row.value), row.text);
    }
}

// The C formatting functions take their decimal mark from the process's locale, so 59.5 could come
// out as "59,5". Locale names differ between systems, hence the list of spellings.
TEST(DoubleToTextTest, UsesAPointWhateverTheLocale) {
    const char* candidates[] = { "pt_BR.UTF-8", "pt_BR.utf8", "pt_PT.UTF-8", "de_DE.UTF-8",
        "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8" };
    const char* chosen = nullptr;
    for (const char* candidate : candidates) {
        // setlocale returns null for a locale that is not installed. The second condition matters
        // too: under a locale that writes a point, the test would pass without showing anything.
        // The locale that meets both is already in force when the loop ends.
        if (std::setlocale(LC_ALL, candidate)
            && std::string(std::localeconv()->decimal_point) == ",") {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) {
        // A candidate may have been set and then turned down for its decimal mark, so the locale
        // has to be put back here as well.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no comma-decimal locale is installed (see `locale -a`)";
    }
    SCOPED_TRACE(chosen);
    const std::string half = DoubleToText(59.5);
    const std::string index = DoubleToText(80 / 3.24);
    // Both texts are made under the chosen locale, which is dropped before the checks so that a
    // failed one cannot leave it set for later tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(half, "59.5");
    EXPECT_EQ(index, "24.69136");
}

// The result is exactly -1, 0 or 1, not just any number of the right sign. The first differing
// byte decides, so "masculino" (m is 0x6d) comes after "Masculino" (M is 0x4d). When one text is
// the start of the other, the shorter comes first.
TEST(CompareTextTest, IsZeroOnlyForEqualBytes) {
    const struct {
        const char* name;
        std::string_view a;
        std::string_view b;
        int order;
    } rows[] = {
        { "Equal", "masculino", "masculino", 0 },
        { "BothEmpty", "", "", 0 },
        { "CaseDiffers", "masculino", "Masculino", 1 },
        { "CaseDiffersTheOtherWay", "Masculino", "masculino", -1 },
        { "ShorterFirst", "Feminino", "Feminino ", -1 },
        { "EmptyFirst", "", "a", -1 },
        { "FirstDifferingByteDecides", "abd", "abc", 1 },
        // Bytes compare unsigned: the first byte of a UTF-8 "é" sorts after every ASCII letter.
        { "NonAsciiAfterAscii", "\xc3\xa9", "e", 1 },
        { "EmbeddedNulCounts", std::string_view("a\0b", 3), std::string_view("a\0c", 3), -1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CompareText(row.a, row.b), row.order);
    }
}

TEST(ConcatTest, JoinsLeftThenRight) {
    const struct {
        const char* name;
        std::string_view left;
        std::string_view right;
        // A std::string with a given length, because one built from the bare literal "a\0b" would
        // hold only "a". The last row joins two bytes and one into three.
        std::string joined;
    } rows[] = {
        { "BothEmpty", "", "", "" },
        { "EmptyLeft", "", "kg", "kg" },
        { "EmptyRight", "IMC ", "", "IMC " },
        { "Words", "Peso ", "ideal", "Peso ideal" },
        { "KeepsEmbeddedNul", std::string_view("a\0", 2), "b", std::string("a\0b", 3) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Concat(row.left, row.right), row.joined);
    }
}

} // namespace
