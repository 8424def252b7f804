#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// Leading blanks skipped, an optional sign, then the digits up to the first non-digit; saturates
// at the 64-bit limits; 0 when there are no digits.
std::int64_t TextToInt64(std::string_view text);

// The default form: up to 7 significant digits, no trailing zeros, '.' as the decimal separator
// whatever the locale; "inf", "-inf" and "nan" for the special values.
std::string DoubleToText(double value);

// 0 when equal; otherwise the sign of the first differing byte (shorter text first).
int CompareText(std::string_view a, std::string_view b);

std::string Concat(std::string_view left, std::string_view right);

} // namespace framework
