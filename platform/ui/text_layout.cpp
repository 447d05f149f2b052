/*
 * Turns text into positioned glyph quads in three steps: the text becomes a flat list of
 * characters with colour and metrics, the list is cut into index ranges for lines, and the ranges
 * are aligned in the rectangle. Best fit and the preferred sizes run the same first two steps, so
 * measuring and drawing agree on where lines break. Coordinates grow upwards, so lines are placed
 * downwards from the top edge.
 */
#include "platform/ui/text_layout.h"

#include <cmath>
#include <cstdint>

#include "platform/ui/rich_text.h"

namespace engine {

namespace {

// One entry per code point, '\n' included, so that line ranges can index the list directly.
struct Char {
    char32_t codepoint;
    Color color;
    GlyphMetrics glyph;
};

// A half-open range of indices into the character list; begin equals end for an empty line.
struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last char shown
    float width = 0.0f;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// When the default font is used, `holder` keeps it alive, so the caller's holder must outlive the
// returned reference.
const Font& FontOf(const TextSettings& settings, std::shared_ptr<const Font>& holder) {
    if (settings.font) return *settings.font;
    holder = Font::Default();
    return *holder;
}

std::vector<Char> Characters(std::string_view text, const TextSettings& settings,
                             const Font& font) {
    std::vector<Char> chars;
    for (const TextRun& run : ParseRichText(text, settings.color, settings.richText))
        for (char32_t c : run.text) {
            // Kerning widens or narrows the advance of the left character of a pair.
            if (!chars.empty())
                chars.back().glyph.advance +=
                    font.Kerning(chars.back().codepoint, c, settings.fontSize);
            // The previous character was kerned first, while it was still the last entry. Because
            // the list runs on across colour runs, a pair split by a tag is kerned too.
            chars.push_back(Char{c, run.color, font.Glyph(c, settings.fontSize)});
        }
    return chars;
}

float Width(const std::vector<Char>& chars, size_t begin, size_t end) {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += chars[i].glyph.advance;
    return width;
}

// Greedy breaking: at '\n' always, and before a word that would pass `maxWidth` (between
// letters when one word is wider than that). Spaces where a line wraps belong to neither line.
std::vector<Line> BreakLines(const std::vector<Char>& chars, float maxWidth) {
    constexpr size_t kNone = SIZE_MAX;
    std::vector<Line> lines;
    size_t start = 0;
    // Each pass finds one line. `next` is where the following line starts; left at kNone, it marks
    // the last line.
    for (;;) {
        float width = 0.0f;
        size_t lastSpace = kNone;
        size_t lineEnd = chars.size();
        size_t next = kNone;
        bool wrapped = false;
        for (size_t i = start; i < chars.size(); ++i) {
            const Char& c = chars[i];
            if (c.codepoint == U'\n') {
                lineEnd = i;
                next = i + 1;
                break;
            }
            // A space only records a break point and never wraps by itself, so spaces may run past
            // the edge. The `i > start` test below gives each wrapped line at least one character,
            // without which a very narrow width would loop forever.
            if (IsSpace(c.codepoint)) {
                lastSpace = i;
            } else if (i > start && width + c.glyph.advance > maxWidth + 0.001f) {
                wrapped = true;
                const bool atSpace = lastSpace != kNone && lastSpace > start;
                // With advances of 10 and a width of 50, "abc defg" overflows at 'e' (60). The
                // last space is at index 3, so the line ends at 3 and the next starts at 4. With
                // no space after the line's first character, the break falls before the
                // overflowing letter.
                lineEnd = atSpace ? lastSpace : i;
                next = atSpace ? lastSpace + 1 : i;
                break;
            }
            width += c.glyph.advance;
        }
        // Only for wrapped lines: spaces next to a '\n' are kept and count towards the width.
        if (wrapped) {
            while (lineEnd > start && IsSpace(chars[lineEnd - 1].codepoint)) --lineEnd;
            while (next < chars.size() && IsSpace(chars[next].codepoint)) ++next;
        }
        // Measured again because the running width may include trimmed spaces or a word that moved
        // to the next line.
        lines.push_back(Line{start, lineEnd, Width(chars, start, lineEnd)});
        // Text ending in '\n' has `next` equal to the character count, so one more pass adds an
        // empty last line: "a\n" gives two lines.
        if (next == kNone) break;
        start = next;
    }
    return lines;
}

float LineAdvance(const Font& font, const TextSettings& settings) {
    return font.Line(settings.fontSize).lineHeight * settings.lineSpacing;
}

}  // namespace

// Tries sizes one by one from the largest, breaking the lines anew each time because advances and
// kerning change with size. A word split between letters still counts as fitting.
int BestFitFontSize(std::string_view text, const TextSettings& settings, const Rect& rect) {
    if (!settings.bestFit) return settings.fontSize;
    const int smallest = Mathf::Max(1, settings.bestFitMinSize);
    // Raised to the minimum if the limits are reversed, so the result is at least 1.
    const int largest = Mathf::Max(smallest, settings.bestFitMaxSize);
    if (text.empty()) return largest;
    std::shared_ptr<const Font> holder;
    const Font& font = FontOf(settings, holder);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    constexpr float kSlack = 0.001f;
    TextSettings trial = settings;
    // With limits 10 and 40 this tests 40 down to 11; 10 is returned untested as the last resort.
    for (int size = largest; size > smallest; --size) {
        trial.fontSize = size;
        const std::vector<Line> lines =
            BreakLines(Characters(text, trial, font), wrap ? rect.width : Mathf::Infinity);
        float widest = 0.0f;
        for (const Line& line : lines) widest = Mathf::Max(widest, line.width);
        const float height = LineAdvance(font, trial) * static_cast<float>(lines.size());
        if (widest <= rect.width + kSlack && height <= rect.height + kSlack) return size;
    }
    return smallest;
}

TextLayout LayoutText(std::string_view text, const TextSettings& requested, const Rect& rect) {
    TextLayout layout;
    TextSettings settings = requested;
    settings.fontSize = BestFitFontSize(text, requested, rect);
    // Reached with a size of zero or less only when best fit is off.
    if (text.empty() || settings.fontSize <= 0) return layout;
    std::shared_ptr<const Font> holder;
    const Font& font = FontOf(settings, holder);
    const std::vector<Char> chars = Characters(text, settings, font);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines = BreakLines(chars, wrap ? rect.width : Mathf::Infinity);

    const LineMetrics metrics = font.Line(settings.fontSize);
    const float advance = LineAdvance(font, settings);
    // The test on `advance` also guards the division, since a line spacing of zero makes it zero.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && advance > 0.0f) {
        // Height 50 with an advance of 20 keeps two lines. The small addition stops an exact fit
        // from losing a line to rounding.
        const auto fitting = static_cast<size_t>(std::floor(rect.height / advance + 0.001f));
        const size_t keep = fitting < 1 ? 1 : fitting;
        if (lines.size() > keep) lines.resize(keep);
    }

    layout.lineCount = static_cast<int>(lines.size());
    layout.height = advance * static_cast<float>(lines.size());
    // Measured after truncation, so dropped lines do not widen the result.
    for (const Line& line : lines) layout.width = Mathf::Max(layout.width, line.width);

    // In a rectangle 100 high, a 40-high block aligned to the middle starts 30 below the top. A
    // block taller than the rectangle makes the difference negative, and a middle-aligned one
    // sticks out equally at both ends.
    const float blockTop =
        rect.yMax() - (rect.height - layout.height) * VerticalFractionFromTop(settings.alignment);
    // Room left over in a line is split evenly above and below the glyphs. With advance 24, ascent
    // 15 and descent 5, the leading is 2 and the baseline lies 17 below the line's top. Tight
    // spacing gives 0, not a negative value.
    const float leading = Mathf::Max(0.0f, advance - (metrics.ascent + metrics.descent)) * 0.5f;
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float baseline =
            blockTop - advance * static_cast<float>(n) - leading - metrics.ascent;
        float pen =
            rect.xMin() + (rect.width - line.width) * HorizontalFraction(settings.alignment);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            if (c.glyph.visible) {
                const Rect q = c.glyph.quad;
                layout.glyphs.push_back(
                    PlacedGlyph{c.codepoint, Rect(pen + q.x, baseline + q.y, q.width, q.height),
                                c.glyph.uv, c.color, static_cast<int>(n)});
            }
            // Invisible characters such as spaces produce no quad but still move the pen.
            pen += c.glyph.advance;
        }
    }
    return layout;
}

float PreferredTextWidth(std::string_view text, const TextSettings& settings) {
    if (text.empty() || settings.fontSize <= 0) return 0.0f;
    std::shared_ptr<const Font> holder;
    const Font& font = FontOf(settings, holder);
    float width = 0.0f;
    // With an infinite width only '\n' breaks lines, so this is the widest paragraph on one line.
    for (const Line& line : BreakLines(Characters(text, settings, font), Mathf::Infinity))
        width = Mathf::Max(width, line.width);
    return width;
}

float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width) {
    if (text.empty() || settings.fontSize <= 0) return 0.0f;
    std::shared_ptr<const Font> holder;
    const Font& font = FontOf(settings, holder);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto lines = BreakLines(Characters(text, settings, font), wrap ? width : Mathf::Infinity);
    // Counts all lines, whatever the vertical overflow mode, so a layout can grow to show text
    // that would be cut.
    return LineAdvance(font, settings) * static_cast<float>(lines.size());
}

}  // namespace engine
