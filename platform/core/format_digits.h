#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::format_detail {

// A number as decimal digits: value = 0.d1d2d3... x 10^scale.
struct DecimalDigits {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    bool floating = false;  // floating point keeps the sign of a zero
};

DecimalDigits FromMagnitude(uint64_t magnitude, bool negative);
// Shortest digits that read back to the same value.
DecimalDigits ShortestDigits(float value);
DecimalDigits ShortestDigits(double value);
// Correctly rounded to `count` significant digits, ties to even.
DecimalDigits SignificantDigits(float value, int count);
DecimalDigits SignificantDigits(double value, int count);
// Correctly rounded to `count` digits after the point, ties to even.
DecimalDigits FractionalDigits(float value, int count);
DecimalDigits FractionalDigits(double value, int count);

// Keeps the first `position` digits, a dropped 5 or more rounding the kept ones up.
void RoundHalfUp(DecimalDigits& number, int position);
// The next digit, or '0' past the end.
char NextDigit(const DecimalDigits& number, size_t& index);
void AppendExponent(std::string& out, int exponent, char marker, int minDigits, bool plusSign);

// Custom numeric format ("#,##0.00;(0.00);zero").
std::string FormatCustom(DecimalDigits number, std::string_view format);

}  // namespace engine::format_detail
