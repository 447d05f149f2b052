/*
 * Expands composite patterns such as "{0,-5:F1}" into text. FormatArgs copies literal characters
 * and, at each single '{', reads an index, an optional alignment and an optional format string,
 * then has FormatOne pick the conversion by the argument's type and pads the result. The parsing
 * helpers move a shared cursor, `at`, while the start of the item stays fixed until its text is
 * written. A parse error ends the call through Malformed, which reports it and returns the
 * finished output followed by the pattern from the faulty spot onward.
 */
#include "platform/core/format.h"

#include <string>
#include <type_traits>

#include "platform/core/format_report.h"

namespace engine {
namespace {

// Exclusive limit, so 999999 is the largest index or width accepted. Checking it after each digit
// also keeps ReadNumber far from int overflow.
constexpr int MaxIndexOrWidth = 1'000'000;

std::string FormatOne(const FormatArg& arg, std::string_view format) {
    return std::visit(
        [format](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string_view>)
                return std::string(value);  // strings ignore the format
            else
                return ToString(value, format);
        },
        arg.value());
}

// Width in characters, not bytes, so that padded columns line up with accented names.
int CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é" (0xC3 0xA9) is
    // one character.
    int count = 0;
    for (const char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Reads digits at `at`; false when there are none or the number is too big.
bool ReadNumber(std::string_view pattern, size_t& at, int& number) {
    if (at >= pattern.size() || !IsDigit(pattern[at])) return false;
    number = 0;
    while (at < pattern.size() && IsDigit(pattern[at])) {
        number = number * 10 + (pattern[at++] - '0');
        if (number >= MaxIndexOrWidth) return false;
    }
    return true;
}

void SkipSpaces(std::string_view pattern, size_t& at) {
    while (at < pattern.size() && pattern[at] == ' ') ++at;
}

// What was formatted so far, then the rest of the pattern as written.
std::string Malformed(std::string out, std::string_view pattern, size_t from,
                      std::string_view problem) {
    ReportMalformedFormat(pattern, problem);
    out.append(pattern.substr(from));
    return out;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (ch == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Malformed(std::move(out), pattern, i, "'}' without '{'");
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        // "{index[,alignment][:format]}"
        const size_t itemStart = i;
        size_t at = i + 1;
        int index = 0;
        // The index must follow '{' directly; spaces are accepted only after the index, after the
        // comma and after the width.
        if (!ReadNumber(pattern, at, index))
            return Malformed(std::move(out), pattern, itemStart, "bad argument index");
        SkipSpaces(pattern, at);
        int width = 0;
        bool leftAligned = false;
        if (at < pattern.size() && pattern[at] == ',') {
            ++at;
            SkipSpaces(pattern, at);
            if (at < pattern.size() && pattern[at] == '-') {
                leftAligned = true;
                ++at;
            }
            if (!ReadNumber(pattern, at, width))
                return Malformed(std::move(out), pattern, itemStart, "bad alignment");
            SkipSpaces(pattern, at);
        }
        std::string format;
        if (at < pattern.size() && pattern[at] == ':') {
            ++at;
            for (;;) {
                if (at >= pattern.size())
                    return Malformed(std::move(out), pattern, itemStart, "unclosed '{'");
                const char next = pattern[at];
                // Pairs are taken left to right: in "{0:F1}}}" the first two '}' add one brace,
                // making the format "F1}", and the third closes the item.
                if (next == '{' || next == '}') {
                    // Doubled braces inside a format string stand for one brace.
                    if (at + 1 < pattern.size() && pattern[at + 1] == next) {
                        format += next;
                        at += 2;
                        continue;
                    }
                    if (next == '{')
                        return Malformed(std::move(out), pattern, itemStart,
                                         "'{' in a format string");
                    break;
                }
                format += next;
                ++at;
            }
        }
        if (at >= pattern.size() || pattern[at] != '}')
            return Malformed(std::move(out), pattern, itemStart, "unclosed '{'");
        // ReadNumber takes no sign, so the index cannot be negative and this upper check is enough
        // before `args[index]`.
        if (index >= static_cast<int>(args.size()))
            return Malformed(std::move(out), pattern, itemStart, "argument index out of range");

        const std::string text = FormatOne(args[index], format);
        // Text wider than the alignment is kept whole, because the padding is then negative.
        // "{0,-5}|" with "ab" gets 5 - 2 = 3 spaces after the text.
        const int padding = width - CharacterCount(text);
        if (padding > 0 && !leftAligned) out.append(padding, ' ');
        out += text;
        if (padding > 0 && leftAligned) out.append(padding, ' ');
        i = at + 1;
    }
    return out;
}

}  // namespace engine
