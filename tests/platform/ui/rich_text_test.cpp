/*
 * Checks how text with colour tags is cut into coloured runs, how hex colours are read and how
 * UTF-8 is decoded and encoded. Most tests walk a table of inputs with the exact result expected
 * for each. Runs carry decoded text, so the Parse helper encodes them again and the tables can
 * hold ordinary strings.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/utf8.h"

using namespace engine;

namespace {

struct Piece {
    std::string text;
    Color color;
};

// Runs ParseRichText and turns each run's text back into UTF-8, keeping order and colour. Tests
// that give only the text get a white base colour with tags switched on.
std::vector<Piece> Parse(std::string_view text, Color base = Color::white(), bool rich = true) {
    std::vector<Piece> runs;
    for (const TextRun& r : ParseRichText(text, base, rich))
        runs.push_back({EncodeUtf8(r.text), r.color});
    return runs;
}

TEST(RichTextTest, ColourTagsSplitTextIntoColouredRuns) {
    const Color white = Color::white();
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    // The decimal values of the hex pairs 6D, E3 and 4B.
    const Color green(109 / 255.0f, 227 / 255.0f, 75 / 255.0f, 1);
    struct Case {
        const char* input;
        std::vector<Piece> expected;
    };
    // A closing tag returns to the enclosing colour, so the nested case goes red, blue, red,
    // white. An unclosed tag colours the text up to the end, and a tag around nothing yields no
    // run. A tag that is not accepted stays in the text and does not split its run.
    const Case cases[] = {
        {"plain", {{"plain", white}}},
        {"a<color=#FF0000>b</color>c", {{"a", white}, {"b", red}, {"c", white}}},
        {"<color=#6DE34B>3</color>/5", {{"3", green}, {"/5", white}}},
        {"<color=#ffff00ff>2</color>/7 RECEIVED",
         {{"2", Color(1, 1, 0, 1)}, {"/7 RECEIVED", white}}},
        {"<color=#00FF0080>x</color>", {{"x", Color(0, 1, 0, 128 / 255.0f)}}},
        {"<COLOR=#FF0000>r</COLOR>", {{"r", red}}},
        {"<color=#FF0000>r<color=#0000FF>b</color>r</color>w",
         {{"r", red}, {"b", blue}, {"r", red}, {"w", white}}},
        {"x<color=#FF0000>unclosed", {{"x", white}, {"unclosed", red}}},
        {"<color=#FF0000></color>", {}},
        // Not colour tags: shown as written.
        {"<color=red>x", {{"<color=red>x", white}}},
        {"<color=#12345>x", {{"<color=#12345>x", white}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", white}}},
        {"</color>x", {{"</color>x", white}}},
        {"<color=#FF0000", {{"<color=#FF0000", white}}},
        {"a < b > c", {{"a < b > c", white}}},
        {"é<color=#FF0000>日本</color>", {{"é", white}, {"日本", red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto runs = Parse(c.input);
        // Stops the test on a different count, as the loop below uses the same index for both
        // lists.
        ASSERT_EQ(runs.size(), c.expected.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.expected[i].text);
            EXPECT_EQ(runs[i].color, c.expected[i].color) << i;
        }
    }
}

TEST(RichTextTest, PlainModeAndFadingText) {
    const auto plain = Parse("<color=#FF0000>x</color>", Color::white(), false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<color=#FF0000>x</color>");
    // A half-faded label fades its coloured words with it.
    const auto faded = Parse("a<color=#FF0000>b</color>", Color(1, 1, 1, 0.5f));
    ASSERT_EQ(faded.size(), 2u);
    // The tag gives no alpha of its own, so the 0.5 has to come from the base colour.
    EXPECT_FLOAT_EQ(faded[1].color.a, 0.5f);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementsAndDecodingGoesOn) {
    struct Case {
        std::string input;
        std::u32string expected;
    };
    // Each byte that cannot be part of a valid sequence becomes one U+FFFD, so the three bytes of
    // a surrogate half give three. A byte that is valid by itself survives: C3 calls for a
    // continuation byte, b is not one, and b is kept. That literal is written in two pieces
    // because b is also a hex digit and would otherwise be read as part of the escape.
    const Case cases[] = {
        {"a\xC3"
         "b",
         U"a\uFFFDb"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong '/'
        {"\xED\xA0\x80!", U"\uFFFD\uFFFD\uFFFD!"},  // a surrogate half
        {"\xF0\x9F\x9A", U"\uFFFD\uFFFD\uFFFD"},    // cut short at the end
        {"\xFF", U"\uFFFD"},
        {"Ünï 日本 🚀", U"Ünï 日本 🚀"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.input), c.expected);
    }
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Ünï 日本 🚀")), "Ünï 日本 🚀");
}

// The hash is required and must be followed by six or eight digits in either case. With six the
// alpha is 1; with eight the last pair gives it, so 80 is 128 / 255.
TEST(RichTextTest, HexColoursParseOnlyInTheTagForms) {
    EXPECT_EQ(ParseHexColor("#BE0A00"), Color(190 / 255.0f, 10 / 255.0f, 0, 1));
    EXPECT_EQ(ParseHexColor("#be0a0080"), Color(190 / 255.0f, 10 / 255.0f, 0, 128 / 255.0f));
    EXPECT_FALSE(ParseHexColor("BE0A00"));
    EXPECT_FALSE(ParseHexColor("#BE0A0"));
    EXPECT_FALSE(ParseHexColor(""));
}

}  // namespace
