/*
 * Converts between text and numbers, and compares and joins text byte by byte, without consulting
 * the locale.
 */
#include "framework/runtime/text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace framework {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::int64_t TextToInt64(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Accumulate towards the sign's own limit, so the smallest value is reachable without overflow.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        int digit = text[i] - '0';
        if (negative) {
            // Division rounds towards zero. At -922337203685477580 the bound for digit 8 is that
            // same number, so the digit is accepted and gives kMin exactly; for digit 9 the bound
            // is -922337203685477579, so kMin is returned before the multiplication can overflow.
            if (value < (kMin + digit) / 10)
                return kMin;
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10)
                return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::string DoubleToText(double value) {
    // Ample for seven digits with sign and exponent: 1234567.8 gives "1234568", and 12345678 gives
    // "1.234568e+07".
    char buffer[64];
    auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (result.ec != std::errc())
        return {};
    return std::string(buffer, result.ptr);
}

int CompareText(std::string_view a, std::string_view b) {
    // compare promises only a sign, so its result is reduced to exactly -1, 0 or 1.
    int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::string Concat(std::string_view left, std::string_view right) {
    std::string result;
    result.reserve(left.size() + right.size());
    result.append(left).append(right);
    return result;
}

} // namespace framework
