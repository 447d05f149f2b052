// Custom numeric formats: "0" and "#" placeholders, ".", "," for groups or thousands scaling,
// "%", exponents ("E+0"), quoted or escaped literals and up to three ";" sections
// (positive; negative; zero).
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/format_digits.h"

namespace engine::format_detail {
namespace {

// Returns the offset where a section starts, or 0 when that section is absent. In "0.0;(0.0);zero"
// section 1 starts at 4 and section 2 at 10. Quoted and escaped text is skipped so that a ';'
// inside a literal does not split the format.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == '\'' || ch == '"') {
            while (i < format.size() && format[i++] != ch) {
            }
        } else if (ch == '\\') {
            if (i < format.size()) ++i;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // An empty section falls back to the first one.
            return i < format.size() && format[i] != ';' ? i : 0;
        }
    }
    return 0;
}

// Measurements of one section, taken before any output. Positions count '#' and '0' placeholders,
// not characters: "#,##0.00" gives digitCount 6, decimalPos 4, firstZero 3, lastZero 6 and
// thousands set.
struct SectionLayout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstZero = INT_MAX;  // placeholders before the first '0'
    int lastZero = 0;         // placeholders up to the last '0'
    bool scientific = false;
    bool thousands = false;
    int scaleAdjust = 0;  // powers of ten from '%' and trailing ','
};

// `i` is the index just after the 'E'. Without a '0' there, or after one sign, the letter is
// ordinary text.
bool StartsExponent(std::string_view format, size_t i) {
    return (i < format.size() && format[i] == '0') ||
           (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') &&
            format[i + 1] == '0');
}

SectionLayout ReadLayout(std::string_view format, size_t section) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    size_t i = section;
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i++];
        switch (ch) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstZero == INT_MAX) layout.firstZero = layout.digitCount;
                layout.lastZero = ++layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // A comma matters only after a placeholder and before the point. Commas in a row
                // share a position and are counted; a comma at a later position proves that the
                // earlier one stood between placeholders, which means grouping. "0,," ends with a
                // count of 2 at the decimal position, so the scale drops by 6 and 1234567 shows as
                // 1.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.thousands = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != ch) {
                }
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                // The exponent's zeros are consumed here so that they are not counted as digit
                // placeholders.
                if (StartsExponent(format, i)) {
                    while (++i < format.size() && format[i] == '0') {
                    }
                    layout.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the decimal point scale by a thousand each instead of grouping.
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.thousands = true;
    }
    return layout;
}

}  // namespace

// Zero uses section 2, negatives section 1, the rest section 0. `number` is a copy because scaling
// and rounding change it.
std::string FormatCustom(DecimalDigits number, std::string_view format) {
    size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
    SectionLayout layout;
    // Runs at most twice. If rounding removes every digit, the zero section is measured instead,
    // and the second pass takes the else branch, so the scale adjustment is not applied again.
    for (;;) {
        layout = ReadLayout(format, section);
        if (!number.digits.empty()) {
            number.scale += layout.scaleAdjust;
            // Outside scientific notation, the digits kept are the integer digits plus the decimal
            // placeholders: 12.345 has scale 2, so "0.00" keeps 2 + 3 - 1 = 4.
            RoundHalfUp(number, layout.scientific
                                    ? layout.digitCount
                                    : number.scale + layout.digitCount - layout.decimalPos);
            if (number.digits.empty()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            // Only floating-point input can keep the sign of a negative zero.
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here on, places are counted relative to the point: positive to its left, zero and below
    // to its right. "#,##0.00" gives firstZero 1 and lastZero -2, so one integer digit and two
    // decimals are forced.
    const int firstZero =
        layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    const int lastZero =
        layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    // `position` falls by one per placeholder and reaches 0 at the point. `excess` is positive
    // when the number has more integer digits than the format has placeholders, negative when it
    // has fewer.
    int position =
        layout.scientific ? layout.decimalPos : std::max(number.scale, layout.decimalPos);
    int excess = layout.scientific ? 0 : number.scale - layout.decimalPos;

    // Integer positions after which a group separator goes, the highest last.
    std::vector<int> separators;
    // 1234567 with "#,##0" shows 7 integer digits, so separators go after positions 3 and 6 and
    // are used from the back: "1,234,567".
    if (layout.thousands) {
        const int shown = std::max(firstZero, position + std::min(excess, 0));
        for (int group = 3; shown > group; group += 3) separators.push_back(group);
    }
    auto appendSeparator = [&](std::string& out) {
        if (!separators.empty() && position > 1 && position == separators.back() + 1) {
            out += ',';
            separators.pop_back();
        }
    };

    std::string out;
    // A negative section supplies its own sign, so '-' is added only for section 0. With scale 0,
    // as in -0.5, the sign waits until the end, where it is added only if some text was written.
    if (number.negative && section == 0 && number.scale != 0) out += '-';
    bool decimalWritten = false;
    bool scientific = layout.scientific;
    size_t index = 0;
    size_t i = section;
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i++];
        // More integer digits than placeholders: the first placeholder shows them all.
        if (excess > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            for (; excess > 0; --excess) {
                out += NextDigit(number, index);
                appendSeparator(out);
                --position;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = 0;
                // This placeholder lies left of the number's first digit, so it shows '0' only
                // from the first '0' placeholder onward: 5 gives "005" with "000" but "5" with
                // "##0".
                if (excess < 0) {
                    ++excess;
                    if (position <= firstZero) digit = '0';
                } else if (index < number.digits.size()) {
                    digit = number.digits[index++];
                } else if (position > lastZero) {
                    digit = '0';
                }
                if (digit != 0) {
                    out += digit;
                    appendSeparator(out);
                }
                --position;
                break;
            }
            case '.':
                if (position != 0 || decimalWritten) break;
                // The point appears only if a decimal is forced or digits remain, so "0.##" shows
                // 5 as "5".
                if (lastZero < 0 ||
                    (layout.decimalPos < layout.digitCount && index < number.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != ch) out += format[i++];
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                // An exponent after the first one is copied as text, zeros included; otherwise
                // those zeros would be handled as placeholders that ReadLayout did not count.
                if (!scientific) {
                    out += ch;
                    if (i < format.size() && (format[i] == '+' || format[i] == '-'))
                        out += format[i++];
                    while (i < format.size() && format[i] == '0') out += format[i++];
                    break;
                }
                bool plusSign = false;
                int minDigits = 0;
                if (i < format.size() && format[i] == '0') {
                    ++minDigits;
                } else if (StartsExponent(format, i)) {
                    plusSign = format[i] == '+';
                } else {
                    out += ch;
                    break;
                }
                while (++i < format.size() && format[i] == '0') ++minDigits;
                // 1234 has scale 4, so "0.00E+00" with one integer placeholder gets exponent 4 - 1
                // = 3.
                const int exponent = number.digits.empty() ? 0 : number.scale - layout.decimalPos;
                AppendExponent(out, exponent, ch, std::min(minDigits, 10), plusSign);
                scientific = false;
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    if (number.negative && section == 0 && number.scale == 0 && !out.empty()) return '-' + out;
    return out;
}

}  // namespace engine::format_detail
