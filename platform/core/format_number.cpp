// Number to text with the rules of the runtime the game was first written for (invariant
// culture).
//
// Rounding, as that runtime does it:
// - Standard formats ("F2", "N0", "E3", "G5", "P1") round the exact binary value of a float or
//   double to the requested digits; an exact tie goes to the even digit.
// - Custom formats ("00.00", "#0", "#,##0") first take 7 significant digits of a float or 15 of
//   a double (correctly rounded), then round those decimal digits half away from zero. So
//   12.5f with "#0" is "13" and 2.675 with "0.00" is "2.68".
// - Integers are exact; where a format drops digits ("E2", "G3", "0,") halves go away from zero.
// - A negative float keeps its sign when it rounds to zero: -0.4f with "#0" is "-0".
// - General format of a float (empty, "G") keeps 7 significant digits: 1.2430081f is
//   "1.243008", 1/3f is "0.3333333", switching to an exponent beyond 7 integer digits.
// - Round-trip format ("R", and the general format of a double) is the shortest text that reads
//   back to the same value, switching to an exponent beyond 17 integer digits for a double (9
//   for a float's "R") or below 0.0001: 0.1f is "0.1", 1e-05 is "1E-05".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/format.h"
#include "platform/core/format_digits.h"
#include "platform/core/format_report.h"

namespace engine {
namespace {

using format_detail::AppendExponent;
using format_detail::DecimalDigits;
using format_detail::FormatCustom;
using format_detail::FractionalDigits;
using format_detail::FromMagnitude;
using format_detail::NextDigit;
using format_detail::RoundHalfUp;
using format_detail::ShortestDigits;
using format_detail::SignificantDigits;

enum class Width { Bits32, Bits64 };

constexpr int DoubleRoundTripDigits = 17;
constexpr int FloatRoundTripDigits = 9;
constexpr int DoubleCustomDigits = 15;
constexpr int FloatCustomDigits = 7;

void AppendGeneral(std::string& out, const DecimalDigits& number, int maxDigits, char marker) {
    int position = number.scale;
    bool scientific = false;
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    size_t index = 0;
    if (position > 0) {
        do {
            out += NextDigit(number, index);
        } while (--position > 0);
    } else {
        out += '0';
    }
    if (index < number.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) out += '0';
        while (index < number.digits.size()) out += number.digits[index++];
    }
    if (scientific) AppendExponent(out, number.scale - 1, marker, 2, true);
}

void AppendFixed(std::string& out, const DecimalDigits& number, int decimals, bool grouped) {
    int position = number.scale;
    size_t index = 0;
    if (position > 0) {
        std::string integer;
        for (int i = 0; i < position; ++i) integer += NextDigit(number, index);
        if (grouped) {
            for (size_t i = 0; i < integer.size(); ++i) {
                if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
                out += integer[i];
            }
        } else {
            out += integer;
        }
        position = 0;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (position < 0) {
            const int zeros = std::min(-position, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += NextDigit(number, index);
    }
}

void AppendScientific(std::string& out, const DecimalDigits& number, int digits, char marker) {
    size_t index = 0;
    out += NextDigit(number, index);
    if (digits != 1) {
        out += '.';
        while (--digits > 0) out += NextDigit(number, index);
    }
    AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, marker, 3, true);
}
struct StandardFormat {
    char letter = 'G';
    int precision = -1;  // none given
};

// A letter and at most two digits; anything else is a custom format.
bool ParseStandard(std::string_view format, StandardFormat& standard) {
    if (format.empty()) return true;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    if (format.size() > 3) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    standard = StandardFormat{letter, precision};
    return true;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
}

// Standard formats shared by integers and floating point, with digits already produced.
std::string FormatStandard(DecimalDigits number, StandardFormat standard, int generalDigits) {
    std::string out;
    const char letter = Upper(standard.letter);
    const char marker = standard.letter == Upper(standard.letter) ? 'E' : 'e';
    int precision = standard.precision;
    switch (letter) {
        case 'E':
            if (precision < 0) precision = 6;
            RoundHalfUp(number, precision + 1);
            if (number.negative) out += '-';
            AppendScientific(out, number, precision + 1, marker);
            break;
        case 'F':
        case 'N':
            if (precision < 0) precision = 2;
            RoundHalfUp(number, number.scale + precision);
            if (number.negative) out += '-';
            AppendFixed(out, number, precision, letter == 'N');
            break;
        case 'P':
            if (precision < 0) precision = 2;
            number.scale += 2;
            RoundHalfUp(number, number.scale + precision);
            if (number.negative) out += '-';
            AppendFixed(out, number, precision, true);
            out += " %";
            break;
        default: {  // 'G' and 'R'
            const int maxDigits = precision > 0 ? precision : generalDigits;
            RoundHalfUp(number, maxDigits);
            if (number.negative) out += '-';
            AppendGeneral(out, number, maxDigits, marker == 'E' ? 'E' : 'e');
            break;
        }
    }
    return out;
}

std::string FormatInteger(int64_t value, Width width, std::string_view format) {
    const bool negative = value < 0;
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const DecimalDigits number = FromMagnitude(magnitude, negative);
    StandardFormat standard;
    if (!ParseStandard(format, standard)) return FormatCustom(number, format);

    switch (Upper(standard.letter)) {
        case 'D': {
            std::string digits = std::to_string(magnitude);
            if (static_cast<int>(digits.size()) < standard.precision)
                digits.insert(0, standard.precision - digits.size(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'X': {
            uint64_t bits = static_cast<uint64_t>(value);
            if (width == Width::Bits32) bits &= 0xFFFF'FFFFull;
            const char* hex = standard.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string digits;
            do {
                digits.insert(digits.begin(), hex[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            if (static_cast<int>(digits.size()) < standard.precision)
                digits.insert(0, standard.precision - digits.size(), '0');
            return digits;
        }
        case 'E':
        case 'F':
        case 'N':
        case 'P':
        // All digits of an integer count, trailing zeros included.
        case 'G':
            return FormatStandard(number, standard, number.scale);
        default:
            ReportMalformedFormat(format, "unknown format specifier for an integer");
            return FormatStandard(number, StandardFormat{}, number.scale);
    }
}

template <typename T>
std::string FormatFloating(T value, std::string_view format) {
    constexpr bool isFloat = sizeof(T) == sizeof(float);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    StandardFormat standard;
    if (!ParseStandard(format, standard))
        return FormatCustom(
            SignificantDigits(value, isFloat ? FloatCustomDigits : DoubleCustomDigits), format);

    const int roundTripDigits = isFloat ? FloatRoundTripDigits : DoubleRoundTripDigits;
    int precision = standard.precision;
    switch (Upper(standard.letter)) {
        case 'E':
            if (precision < 0) precision = 6;
            return FormatStandard(SignificantDigits(value, precision + 1), standard, 0);
        case 'F':
        case 'N':
            if (precision < 0) precision = 2;
            return FormatStandard(FractionalDigits(value, precision), standard, 0);
        case 'P':
            if (precision < 0) precision = 2;
            return FormatStandard(FractionalDigits(value, precision + 2), standard, 0);
        case 'G':
            if (precision > 0)
                return FormatStandard(SignificantDigits(value, precision), standard, 0);
            // A float's general text keeps 7 significant digits; "R" keeps every digit.
            if (isFloat)
                return FormatStandard(SignificantDigits(value, FloatCustomDigits), standard,
                                      FloatCustomDigits);
            [[fallthrough]];
        case 'R': {
            const DecimalDigits number = ShortestDigits(value);
            const int digits = std::max(static_cast<int>(number.digits.size()), roundTripDigits);
            const char letter =
                standard.letter == 'r' ? 'g' : (standard.letter == 'R' ? 'G' : standard.letter);
            return FormatStandard(number, StandardFormat{letter, -1}, digits);
        }
        default: {
            ReportMalformedFormat(format, "unknown format specifier for a floating-point number");
            const DecimalDigits number = ShortestDigits(value);
            return FormatStandard(
                number, StandardFormat{},
                std::max(static_cast<int>(number.digits.size()), roundTripDigits));
        }
    }
}

}  // namespace

std::string ToString(int32_t value, std::string_view format) {
    return FormatInteger(value, Width::Bits32, format);
}

std::string ToString(int64_t value, std::string_view format) {
    return FormatInteger(value, Width::Bits64, format);
}

std::string ToString(long long value, std::string_view format) {
    return FormatInteger(static_cast<int64_t>(value), Width::Bits64, format);
}

std::string ToString(float value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string ToString(double value, std::string_view format) {
    return FormatFloating(value, format);
}

}  // namespace engine