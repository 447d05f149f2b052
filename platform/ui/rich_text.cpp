/*
 * Decodes UTF-8 into code points, then makes one pass from left to right with a stack of open
 * colours. A recognised tag pushes or pops a colour and is skipped whole; any other character goes
 * to Append in the colour on top of the stack, or in the base colour when the stack is empty.
 * Working on code points lets each index stand for one character.
 */
#include "platform/ui/rich_text.h"

#include "platform/ui/utf8.h"

namespace engine {

namespace {

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

char32_t Lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

// Case-insensitive match of ASCII `word` at `at`.
bool MatchesAt(const std::u32string& text, size_t at, std::string_view word) {
    // The length check comes first so that the loop cannot read past the end. Only the text is
    // lowered, so `word` must be given in lower case.
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != static_cast<char32_t>(word[i])) return false;
    return true;
}

std::optional<Color> ParseHex(const std::u32string& text, size_t begin, size_t end) {
    const size_t digits = end - begin;
    // A '#' with six or eight digits. An empty range fails here, before text[begin] is read.
    if (digits != 7 && digits != 9) return std::nullopt;
    if (text[begin] != U'#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give k = 0..2 and leave alpha at 1; nine also give k = 3, the alpha pair.
    for (size_t k = 0; k * 2 + 1 < digits; ++k) {
        const int hi = HexDigit(text[begin + 1 + k * 2]);
        const int lo = HexDigit(text[begin + 2 + k * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example "80" gives 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

void Append(std::vector<TextRun>& runs, char32_t c, const Color& color) {
    // Comparing with the last run means a tag that repeats the current colour does not split the
    // text, and a tag pair with nothing inside leaves no run.
    if (runs.empty() || runs.back().color != color) runs.push_back(TextRun{{}, color});
    runs.back().text.push_back(c);
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    return ParseHex(decoded, 0, decoded.size());
}

std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor, bool richText) {
    const std::u32string chars = DecodeUtf8(text);
    std::vector<TextRun> runs;
    if (!richText) {
        if (!chars.empty()) runs.push_back(TextRun{chars, baseColor});
        return runs;
    }
    // A tag's colour replaces the text's own, but the text's alpha still scales it so a
    // fading label fades its coloured words too.
    std::vector<Color> stack;
    const auto current = [&] { return stack.empty() ? baseColor : stack.back(); };
    size_t i = 0;
    while (i < chars.size()) {
        if (chars[i] == U'<') {
            // With no open tag the test fails, and the closing tag is copied out as ordinary
            // characters.
            if (MatchesAt(chars, i, "</color>") && !stack.empty()) {
                stack.pop_back();
                i += 8;
                continue;
            }
            if (MatchesAt(chars, i, "<color=")) {
                const size_t close = chars.find(U'>', i);
                if (close != std::u32string::npos) {
                    // The 7 skips "<color=", and `close` is exclusive. On failure only the '<' is
                    // copied and the scan goes on from the next character, so a valid tag inside a
                    // malformed one is still found.
                    if (auto color = ParseHex(chars, i + 7, close)) {
                        // Scaled by the base alpha alone, not by that of an enclosing tag: base
                        // 0.5 with tag alpha 0.5 gives 0.25 at any depth of nesting.
                        color->a *= baseColor.a;
                        stack.push_back(*color);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        Append(runs, chars[i], current());
        ++i;
    }
    return runs;
}

}  // namespace engine
