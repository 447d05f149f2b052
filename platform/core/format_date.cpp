// Date-time to text with invariant-culture names and patterns.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/format.h"
#include "platform/core/format_report.h"

namespace engine {
namespace {

// Indexed by the integer value of DayOfWeek(), so the order must match that enum, with Sunday at
// 0.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Pads with zeros on the left and never shortens: 5 at width 2 is "05", 2024 at width 2 stays
// "2024". Values must not be negative, since the zeros would land before the minus sign.
void AppendPadded(std::string& out, long long value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Length of the run of equal characters starting at `at`, which must be inside the format. The
// result is then at least 1, which keeps the caller's loop moving.
size_t RepeatCount(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return end - at;
}

// Local offset of a time that is not UTC; zero for UTC.
TimeSpan OffsetOf(const DateTime& value) {
    // The same ticks are relabelled as local before subtracting UTC, so any kind other than Utc is
    // treated as local time. The result is positive when the local clock is ahead of UTC.
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
    return DateTime(value.Ticks(), DateTimeKind::Local) - value.ToUniversalTime();
}

// The count sets the detail: an offset of minus five and a half hours gives "-5" for 1, "-05" for
// 2 and "-05:30" for 3 or more. The sign is written first and the rest uses the magnitude, so the
// parts carry no sign of their own. Zero gets '+'.
void AppendOffset(std::string& out, TimeSpan offset, size_t count) {
    out += offset < TimeSpan::Zero() ? '-' : '+';
    const TimeSpan magnitude = offset.Duration();
    const long long hours = magnitude.Ticks() / TimeSpan::TicksPerHour;
    if (count == 1) {
        out += std::to_string(hours);
        return;
    }
    AppendPadded(out, hours, 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, magnitude.Minutes(), 2);
    }
}

// Writes the first `count` digits of the second's fraction, cut off rather than rounded. A
// remainder of 1234567 ticks with count 3 is divided by ten four times and gives "123"; 50000
// ticks give 5, padded to "005". `count` must not exceed 7.
void AppendFraction(std::string& out, const DateTime& value, size_t count, bool trimZeros) {
    long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t i = count; i < 7; ++i) fraction /= 10;
    std::string digits;
    AppendPadded(digits, fraction, static_cast<int>(count));
    if (trimZeros) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // "ss.FFF" of a whole second drops the point as well.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

// Handles one run of equal letters per pass. `count` starts as the run length, and cases that
// consume a different number of characters overwrite it, because it is also the step to the next
// run. `wholePattern` is used only in reports, so that they show the caller's format even when
// `format` is an expanded or one-letter piece.
std::string FormatCustomDate(const DateTime& value, std::string_view format,
                             std::string_view wholePattern) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        size_t count = RepeatCount(format, i);
        switch (ch) {
            case 'y': {
                const int year = value.Year();
                // For 2005, "y" gives "5", "yy" gives "05", "yyy" gives "2005" and "yyyyy" gives
                // "02005".
                if (count <= 2)
                    AppendPadded(out, year % 100, static_cast<int>(count));
                else
                    AppendPadded(out, year, static_cast<int>(count));
                break;
            }
            case 'M':
                if (count <= 2)
                    AppendPadded(out, value.Month(), static_cast<int>(count));
                else
                    out += count == 3 ? MonthNames[value.Month() - 1].substr(0, 3)
                                      : MonthNames[value.Month() - 1];
                break;
            case 'd':
                if (count <= 2) {
                    AppendPadded(out, value.Day(), static_cast<int>(count));
                } else {
                    const std::string_view name = DayNames[static_cast<int>(value.DayOfWeek())];
                    out += count == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'h': {
                // On the 12-hour clock both midnight and noon leave 0, which is shown as 12.
                const int hour = value.Hour() % 12;
                AppendPadded(out, hour == 0 ? 12 : hour, count >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                AppendPadded(out, value.Hour(), count >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, value.Minute(), count >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, value.Second(), count >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F':
                if (count > 7) {
                    ReportMalformedFormat(wholePattern, "more than seven fraction digits");
                    count = 7;
                }
                AppendFraction(out, value, count, ch == 'F');
                break;
            case 't': {
                const std::string_view designator = value.Hour() < 12 ? "AM" : "PM";
                out += count == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'z':
                AppendOffset(out, OffsetOf(value), count);
                break;
            case 'K':
                // Each 'K' stands alone, so a run is not treated as a longer form. A time that is
                // neither UTC nor local writes nothing.
                count = 1;
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetOf(value), 3);
                break;
            case '\'':
            case '"': {
                // Unlike in numeric formats, a backslash inside quotes escapes the next character,
                // so a quote can appear in its own literal. The step covers both quote marks: 'T'
                // consumes 3 characters.
                size_t end = i + 1;
                std::string literal;
                while (end < format.size() && format[end] != ch) {
                    if (format[end] == '\\' && end + 1 < format.size()) ++end;
                    literal += format[end++];
                }
                if (end >= format.size()) {
                    ReportMalformedFormat(wholePattern, "unterminated quote");
                    return out + literal;
                }
                out += literal;
                count = end + 1 - i;
                break;
            }
            case '%':
                // "%d" is the one-letter custom format "d", not the standard one.
                if (i + 1 < format.size() && format[i + 1] != '%') {
                    out += FormatCustomDate(value, format.substr(i + 1, 1), wholePattern);
                    count = 2;
                } else {
                    ReportMalformedFormat(wholePattern, "'%' without a format letter");
                    return out;
                }
                break;
            case '\\':
                if (i + 1 >= format.size()) {
                    ReportMalformedFormat(wholePattern, "'\\' at the end");
                    return out;
                }
                out += format[i + 1];
                count = 2;
                break;
            default:
                // Other characters are copied one per pass, so a run such as "--" keeps its
                // length.
                out += ch;
                count = 1;
                break;
        }
        i += count;
    }
    return out;
}

// Expands a standard letter to a custom pattern for FormatCustomDate. An empty result means the
// letter is unknown.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT has to be quoted, or its 'M' would be replaced by the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

}  // namespace

std::string ToString(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    // A single character is always a standard format; a one-letter custom format has to be written
    // with '%', as in "%d".
    if (format.size() == 1) {
        const char letter = format[0];
        std::string_view pattern = StandardPattern(letter);
        if (pattern.empty()) {
            // After the report the general pattern is used, so an unknown letter still yields a
            // full date and time.
            ReportMalformedFormat(format, "unknown date format specifier");
            pattern = StandardPattern('G');
        }
        // These name UTC in their text, so a local time is converted first.
        const bool toUtc = letter == 'U' || ((letter == 'r' || letter == 'R') &&
                                             value.Kind() == DateTimeKind::Local);
        // The original letter, not its expansion, is passed on for reports.
        return FormatCustomDate(toUtc ? value.ToUniversalTime() : value, pattern, format);
    }
    return FormatCustomDate(value, format, format);
}

}  // namespace engine
