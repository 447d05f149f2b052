/*
 * Checks line breaking, alignment, truncation, best fit, run colours and kerning in the text
 * layout. Settings gives every test the same starting point; each test changes what it needs,
 * calls LayoutText and reads back glyph quads, line numbers and block size. The metrics are fixed,
 * so each expected number can be worked out by hand. The last test swaps in a font of its own to
 * add kerning.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The fixed-metric font at size 20: glyphs 10 wide, lines 20 high, ascent 16, descent 4.
TextSettings Settings(TextAnchor alignment = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = 20;
    s.alignment = alignment;
    return s;
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
    struct Case {
        TextAnchor alignment;
        float firstX;
        float firstBottom;
    };
    // The text is 40 wide and 20 high in a 200 x 100 rectangle. Right alignment starts it at 200 -
    // 40 = 160 and centring at 80. As y grows upwards, the top line has its bottom at 100 - 20 =
    // 80, and a centred one at 40.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 80},     {TextAnchor::UpperRight, 160, 80},
        {TextAnchor::MiddleCenter, 80, 40}, {TextAnchor::MiddleLeft, 0, 40},
        {TextAnchor::LowerCenter, 80, 0},   {TextAnchor::LowerRight, 160, 0},
    };
    const Rect rect(0, 0, 200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const TextLayout layout = LayoutText("abcd", Settings(c.alignment), rect);
        ASSERT_EQ(layout.glyphs.size(), 4u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].quad.x, c.firstX);
        EXPECT_FLOAT_EQ(layout.glyphs[0].quad.y, c.firstBottom);
        EXPECT_FLOAT_EQ(layout.glyphs[0].quad.height, 20);
        // Three glyphs of 10 lie before the fourth.
        EXPECT_FLOAT_EQ(layout.glyphs[3].quad.x, c.firstX + 30);
    }
}

TEST(TextLayoutTest, LinesBreakAtNewlinesWordsAndLongWords) {
    struct Case {
        const char* text;
        float width;
        HorizontalWrapMode wrap;
        int lines;
        float widest;
    };
    // At width 55, "aa bb" takes 50 and adding " cc" would make 80, so the last word wraps. A word
    // too long for the line is cut: three glyphs fit in 35, giving lines of 3, 3 and 2. A newline
    // at the end still opens a second, empty line. Spaces at a wrap do not count towards the
    // width, so "wide" measures 40.
    const Case cases[] = {
        {"aa bb cc", 55, HorizontalWrapMode::Wrap, 2, 50},
        {"aa bb cc", 55, HorizontalWrapMode::Overflow, 1, 80},
        {"abcdefgh", 35, HorizontalWrapMode::Wrap, 3, 30},
        {"a\nb", 200, HorizontalWrapMode::Wrap, 2, 10},
        {"a\n", 200, HorizontalWrapMode::Wrap, 2, 10},
        {"wide   gap", 45, HorizontalWrapMode::Wrap, 2, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s = Settings();
        s.horizontalOverflow = c.wrap;
        // Keeps truncation from hiding lines, so the count shows only the breaking.
        s.verticalOverflow = VerticalWrapMode::Overflow;
        const TextLayout layout = LayoutText(c.text, s, Rect(0, 0, c.width, 100));
        EXPECT_EQ(layout.lineCount, c.lines);
        EXPECT_FLOAT_EQ(layout.width, c.widest);
        EXPECT_FLOAT_EQ(PreferredTextHeight(c.text, s, c.width), 20.0f * c.lines);
    }
    // Spaces at a wrap start no line: "gap" begins its line.
    TextSettings s = Settings();
    const TextLayout gap = LayoutText("wide   gap", s, Rect(0, 0, 45, 100));
    // Four glyphs and three; the spaces have no quads, so index 4 is the g.
    ASSERT_EQ(gap.glyphs.size(), 7u);
    EXPECT_FLOAT_EQ(gap.glyphs[4].quad.x, 0);
    EXPECT_EQ(gap.glyphs[4].line, 1);
}

TEST(TextLayoutTest, TruncationDropsLinesThatDoNotFitButKeepsTheFirst) {
    TextSettings s = Settings();
    // Two lines need 40 and fit in 45, a third would need 60. In the next check not even one line
    // fits in 5, yet the first is kept so the text does not vanish.
    EXPECT_EQ(LayoutText("a\nb\nc", s, Rect(0, 0, 100, 45)).lineCount, 2);
    EXPECT_EQ(LayoutText("a\nb\nc", s, Rect(0, 0, 100, 5)).lineCount, 1);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("a\nb\nc", s, Rect(0, 0, 100, 5)).lineCount, 3);
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsTheRectangle) {
    struct Case {
        const char* text;
        HorizontalWrapMode wrap;
        Rect rect;
        // The largest size from 12 to 40 that fits. Ten glyphs in 150 allow 15 each, so size 30.
        // At size 40 "aa bb" would be 100 wide, but it wraps into two words of 40 and its two
        // lines take 80 of the 100 height. The alphabet does not fit at any size in the range and
        // stays at the minimum of 12.
        int size;
    };
    // Fixed metrics: a glyph is half the size wide, a line the size high.
    const Case cases[] = {
        {"abcd", HorizontalWrapMode::Overflow, Rect(0, 0, 200, 100), 40},  // the maximum
        {"abcdefghij", HorizontalWrapMode::Overflow, Rect(0, 0, 150, 100), 30},
        {"abcd", HorizontalWrapMode::Overflow, Rect(0, 0, 200, 25), 25},  // by the height
        {"aa bb", HorizontalWrapMode::Wrap, Rect(0, 0, 50, 100), 40},     // two lines of 40
        {"abcdefghijklmnopqrstuvwxyz", HorizontalWrapMode::Overflow, Rect(0, 0, 20, 20), 12},
        {"", HorizontalWrapMode::Overflow, Rect(0, 0, 10, 10), 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s = Settings();
        s.horizontalOverflow = c.wrap;
        s.bestFit = true;
        s.bestFitMinSize = 12;
        s.bestFitMaxSize = 40;
        EXPECT_EQ(BestFitFontSize(c.text, s, c.rect), c.size);
        // The settings still say 20, so a glyph height equal to the expected size shows that
        // LayoutText does the fitting itself.
        const TextLayout layout = LayoutText(c.text, s, c.rect);
        // The empty text has no glyph to measure.
        if (!layout.glyphs.empty()) {
            EXPECT_FLOAT_EQ(layout.glyphs[0].quad.height, static_cast<float>(c.size));
        }
    }
    // Off, the font size stands whatever the rectangle.
    TextSettings s = Settings();
    EXPECT_EQ(BestFitFontSize("abcdefghij", s, Rect(0, 0, 10, 10)), 20);
}

TEST(TextLayoutTest, GlyphsTakeTheirRunColourAndTagsTakeNoRoom) {
    TextSettings s = Settings();
    s.color = Color(0, 0, 0, 1);
    const TextLayout layout = LayoutText("<color=#FF0000>a</color> b", s, Rect(0, 0, 200, 50));
    ASSERT_EQ(layout.glyphs.size(), 2u);  // the space has no quad
    EXPECT_EQ(layout.glyphs[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(layout.glyphs[1].color, Color(0, 0, 0, 1));
    // The a and the space before it take 10 each; the tags add nothing.
    EXPECT_FLOAT_EQ(layout.glyphs[1].quad.x, 20);
    // Three visible characters, the space included, although it has no quad.
    EXPECT_FLOAT_EQ(PreferredTextWidth("<color=#FF0000>a</color> b", s), 30);
    EXPECT_TRUE(LayoutText("", s, Rect(0, 0, 10, 10)).glyphs.empty());
}

}  // namespace

namespace {

// Fixed-metric glyphs with the pair "AV" pulled 3 units together.
class KernedFont final : public Font {
public:
    std::string name() const override { return "Kerned"; }
    GlyphMetrics Glyph(char32_t c, int size) const override { return base.Glyph(c, size); }
    LineMetrics Line(int size) const override { return base.Line(size); }
    std::string textureKey() const override { return base.textureKey(); }
    // The order of the pair counts, so "VA" is not pulled together. The size is ignored, and the
    // -3 holds at every size.
    float Kerning(char32_t l, char32_t r, int) const override {
        return l == U'A' && r == U'V' ? -3.0f : 0.0f;
    }
    // Supplies all the other metrics, so only kerning differs from the fixed-metric font.
    FixedMetricFont base;
};

TEST(TextLayoutTest, KerningMovesTheFollowingGlyph) {
    KernedFont font;
    TextSettings s = Settings();
    // The settings keep only a pointer, so the font has to live until the layout is done.
    s.font = &font;
    const TextLayout layout = LayoutText("AVA", s, Rect(0, 0, 200, 100));
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The V starts 10 - 3 = 7 after the first A, and the last A a full 10 after the V.
    EXPECT_FLOAT_EQ(layout.glyphs[1].quad.x - layout.glyphs[0].quad.x, 7.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].quad.x - layout.glyphs[1].quad.x, 10.0f);
    // Three advances of 10 less the 3 of kerning: the block width must include the pull as well as
    // the glyph positions.
    EXPECT_FLOAT_EQ(layout.width, 27.0f);
}

}  // namespace
