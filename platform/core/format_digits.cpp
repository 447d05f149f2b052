/*
 * Turns integers and floating-point values into DecimalDigits, then rounds and reads those digits
 * for code that lays out text. Floating-point values go through std::to_chars, which does the
 * exact rounding, and FromChars parses its text back into digits and a scale. Integers take a
 * shorter path through std::to_string. Both paths end in TrimTrailingZeros, so a zero comes out as
 * no digits with scale 0.
 */
#include "platform/core/format_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::format_detail {
namespace {

void TrimTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

// Reads the text of std::to_chars, fixed or scientific, without its sign.
DecimalDigits FromChars(std::string_view text, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    number.floating = true;
    int integerDigits = -1;
    int exponent = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            number.digits.push_back(ch);
        } else if (ch == '.') {
            integerDigits = static_cast<int>(number.digits.size());
        } else if (ch == 'e') {
            if (integerDigits < 0) integerDigits = static_cast<int>(number.digits.size());
            // std::from_chars rejects a leading plus sign, so that is stepped over; a minus is
            // left for it to parse.
            std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1),
                            text.data() + text.size(), exponent);
            break;
        }
    }
    if (integerDigits < 0) integerDigits = static_cast<int>(number.digits.size());
    size_t leading = 0;
    while (leading < number.digits.size() && number.digits[leading] == '0') ++leading;
    number.digits.erase(0, leading);
    // Each leading zero removed lowers the scale by one. "0.05" gives 005 with one integer digit;
    // two zeros go and the scale is 1 - 2 = -1, so 0.5 x 10^-1. "1.25e+01" gives 125 with scale 1
    // + 1 = 2.
    number.scale = integerDigits + exponent - static_cast<int>(leading);
    TrimTrailingZeros(number);
    return number;
}

template <typename T>
DecimalDigits ShortestOf(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    // The text was made from the absolute value, so the sign comes from signbit, which also sees
    // the sign of -0.0 where a comparison with zero would not.
    return FromChars(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

template <typename T>
DecimalDigits SignificantOf(T value, int count) {
    char buffer[256];
    // Scientific precision counts the digits after the first one, hence the minus 1; a count below
    // 1 still yields one digit.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, std::max(count, 1) - 1);
    if (result.ec != std::errc()) return ShortestOf(value);
    return FromChars(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

template <typename T>
DecimalDigits FractionalOf(T value, int count) {
    char buffer[1024];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, count);
    if (result.ec != std::errc()) return ShortestOf(value);
    return FromChars(std::string_view(buffer, result.ptr - buffer), std::signbit(value));
}

}  // namespace

DecimalDigits FromMagnitude(uint64_t magnitude, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        // Taken before trimming, because trailing zeros count toward the size: 1200 becomes digits
        // 12 with scale 4.
        number.scale = static_cast<int>(number.digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

DecimalDigits ShortestDigits(float value) {
    return ShortestOf(value);
}
DecimalDigits ShortestDigits(double value) {
    return ShortestOf(value);
}
DecimalDigits SignificantDigits(float value, int count) {
    return SignificantOf(value, count);
}
DecimalDigits SignificantDigits(double value, int count) {
    return SignificantOf(value, count);
}
DecimalDigits FractionalDigits(float value, int count) {
    return FractionalOf(value, count);
}
DecimalDigits FractionalDigits(double value, int count) {
    return FractionalOf(value, count);
}

void RoundHalfUp(DecimalDigits& number, int position) {
    std::string& digits = number.digits;
    int kept = std::clamp(position, 0, static_cast<int>(digits.size()));
    // A negative position is clamped to 0 and so differs from kept: the number becomes zero
    // without rounding. At position 0 a first digit of 5 or more still rounds up, into a new
    // leading 1.
    if (kept == position && kept < static_cast<int>(digits.size()) && digits[kept] >= '5') {
        while (kept > 0 && digits[kept - 1] == '9') --kept;
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            // No digit is left to increment, so the carry becomes a new first digit: 0.996 cut to
            // two digits turns into 0.1 x 10^1.
            ++number.scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0') --kept;
    }
    if (kept == 0) {
        if (!number.floating) number.negative = false;
        number.scale = 0;
    }
    digits.resize(kept);
}

char NextDigit(const DecimalDigits& number, size_t& index) {
    return index < number.digits.size() ? number.digits[index++] : '0';
}

void AppendExponent(std::string& out, int exponent, char marker, int minDigits, bool plusSign) {
    out += marker;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    const std::string digits = std::to_string(exponent);
    out.append(std::max(0, minDigits - static_cast<int>(digits.size())), '0');
    out += digits;
}

}  // namespace engine::format_detail
