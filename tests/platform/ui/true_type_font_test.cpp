/*
 * Rasterises glyphs from an installed typeface and checks their metrics, kerning, atlas positions
 * and fallback faces, then checks the library that keeps the regular and bold faces for the rest
 * of the program. The font tests load through one helper and measure against values taken from the
 * face itself, so they hold no fixed glyph sizes. The library tests work on static state, which
 * their fixture clears after each test. Where a typeface is not installed the tests that need it
 * skip, so a green run may have checked less than the full set.
 */
#include "platform/ui/true_type_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/font_library.h"
#include "platform/ui/text_layout.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// DejaVu Sans comes with the set-up (fonts-dejavu-core); without it the tests are skipped.
std::shared_ptr<TrueTypeFont> LoadDejaVu(int atlasSize = 1024) {
    // Folders are tried in the order given and the first one that holds the regular face wins.
    for (const fs::path& folder : FontLibrary::SystemFontFolders()) {
        const fs::path file = folder / FontLibrary::kRegularFile;
        if (fs::exists(file)) return TrueTypeFont::Load(file, atlasSize);
    }
    // Null means not installed; callers turn it into a skip, so it must not be dereferenced before
    // that check.
    return nullptr;
}

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper
// function it would leave only the helper and the test would run on with a null font.
#define REQUIRE_DEJAVU(font) \
    if (!(font)) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)"

// The CJK face comes with the set-up (fonts-wqy-microhei); without it those checks are skipped.
fs::path CjkFile() {
    // An empty path means that none of the candidate files was found; callers test it with
    // empty().
    return FontLibrary::FindFirstFile(FontLibrary::CjkFontFiles());
}

constexpr const char* kNoCjkFont = "no CJK font is installed (fonts-wqy-microhei)";

// Advances must scale linearly with the font size, without rounding to whole pixels. If m advances
// 9.7 at size 10, it must advance 13.58 at size 14.
TEST(TrueTypeFontTest, AdvancesAndLineMetricsGrowWithTheSizeAndNotWithThePixelScale) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    const float m10 = font->Glyph(U'm', 10).advance;
    const float i10 = font->Glyph(U'i', 10).advance;
    EXPECT_GT(m10, i10);  // proportional, not fixed
    const struct { int size; } sizes[] = {{14}, {20}, {40}, {72}};
    for (const auto& row : sizes) {
        const float scale = static_cast<float>(row.size) / 10.0f;
        EXPECT_NEAR(font->Glyph(U'm', row.size).advance, m10 * scale, 1e-3f) << row.size;
        const LineMetrics line = font->Line(row.size);
        EXPECT_GT(line.ascent, 0.0f);
        EXPECT_GT(line.descent, 0.0f);
        // The line height may exceed ascent plus descent, as a face can ask for a gap between
        // lines, but it may not be smaller. The small allowance covers float rounding.
        EXPECT_GE(line.lineHeight, line.ascent + line.descent - 1e-3f);
        EXPECT_NEAR(line.lineHeight, font->Line(10).lineHeight * scale, 1e-3f);
    }
    // The bitmap follows the pixel scale; the advance, and so the layout, does not.
    const GlyphMetrics atOne = font->Glyph(U'H', 20);
    // The scale changes this same font object, so the measurements at scale 1 have to be taken
    // before this call.
    font->SetPixelScale(1.5f);
    const GlyphMetrics atOneAndHalf = font->Glyph(U'H', 20);
    EXPECT_FLOAT_EQ(atOneAndHalf.advance, atOne.advance);
    // The quad is in layout units and stays the same but for the bitmap's rounding to whole
    // pixels.
    EXPECT_NEAR(atOneAndHalf.quad.height, atOne.quad.height, 1.0f);
    // Multiplying by the atlas side of 1024 turns the uv height into texels. A bitmap 15 rows high
    // at scale 1 should have about 22 or 23 rows at 1.5, and the tolerance of 2 absorbs the
    // rounding.
    EXPECT_NEAR(atOneAndHalf.uv.height * 1024.0f, atOne.uv.height * 1024.0f * 1.5f, 2.0f);
}

TEST(TrueTypeFontTest, GlyphQuadsPointAtTheirCoverageInTheAtlas) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    const GlyphMetrics h = font->Glyph(U'H', 24);
    ASSERT_TRUE(h.visible);
    EXPECT_GT(h.quad.height, 12.0f);  // a capital stands well above the baseline
    // The quad's y is its lower edge measured from the baseline, and an H stands on the baseline.
    EXPECT_NEAR(h.quad.y, 0.0f, 1.0f);
    const GlyphAtlas& atlas = font->atlas();
    // The uv rectangle holds fractions of the atlas, so multiplying by the atlas size gives back
    // the texel rectangle to read.
    const int x0 = static_cast<int>(h.uv.x * static_cast<float>(atlas.width()));
    const int y0 = static_cast<int>(h.uv.y * static_cast<float>(atlas.height()));
    const int w = static_cast<int>(h.uv.width * static_cast<float>(atlas.width()));
    const int rows = static_cast<int>(h.uv.height * static_cast<float>(atlas.height()));
    // No pixel scale is set here, so one texel covers one layout unit and both widths must agree.
    EXPECT_EQ(w, static_cast<int>(h.quad.width));
    int inked = 0;
    for (int y = y0; y < y0 + rows; ++y)
        for (int x = x0; x < x0 + w; ++x) inked += atlas.At(x, y) > 128 ? 1 : 0;
    // Two stems and a bar fill well over a quarter of the box. For a box of 16 by 18 texels, more
    // than 72 must be inked; a uv that points at an empty part of the atlas fails this.
    EXPECT_GT(inked, w * rows / 4);
    // Spaces move the pen and draw nothing; controls take no room.
    const GlyphMetrics space = font->Glyph(U' ', 24);
    EXPECT_FALSE(space.visible);
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_EQ(font->Glyph(U'\n', 24).advance, 0.0f);
}

TEST(TrueTypeFontTest, KerningPairsPullTogetherAndScaleWithTheSize) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    // The last pair has a right-hand character that the face lacks, which must give no kerning.
    const struct {
        char32_t left, right;
        bool kerned;
    } pairs[] = {
        {U'A', U'V', true}, {U'T', U'o', true}, {U'H', U'H', false}, {U'A', U'\u4E00', false}};
    for (const auto& pair : pairs) {
        const float at20 = font->Kerning(pair.left, pair.right, 20);
        if (pair.kerned) {
            EXPECT_LT(at20, 0.0f);
            // Kerning is linear in the size like the advances: -1.5 at size 20 has to be -3 at
            // size 40.
            EXPECT_NEAR(font->Kerning(pair.left, pair.right, 40), at20 * 2.0f, 1e-3f);
        } else {
            EXPECT_EQ(at20, 0.0f);
        }
    }
}

TEST(TrueTypeFontTest, ACharacterTheFaceLacksShowsItsMissingGlyphBox) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    // The rest of the test means nothing if the face does have this character, so this one stops
    // the test.
    ASSERT_FALSE(font->HasGlyph(U'\u4E00'));
    EXPECT_TRUE(font->HasGlyph(U'\u00E9'));
    const GlyphMetrics missing = font->Glyph(U'\u4E00', 20);
    const GlyphMetrics other = font->Glyph(U'\u4E8C', 20);
    EXPECT_TRUE(missing.visible);
    EXPECT_GT(missing.advance, 0.0f);
    // Both are the one box, rasterised once.
    EXPECT_EQ(missing.uv, other.uv);
    // Without this check, a font that gave every character the same rectangle would pass.
    EXPECT_NE(missing.uv, font->Glyph(U'H', 20).uv);
}

TEST(TrueTypeFontTest, AFallbackFaceDrawsTheCharactersTheFaceLacksIntoTheSameAtlas) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    if (CjkFile().empty()) GTEST_SKIP() << kNoCjkFont;
    // Asking for the character before the fallback is added also proves that a box already handed
    // out is not kept for it afterwards.
    const GlyphMetrics box = font->Glyph(U'\u4E00', 20);
    const GlyphMetrics latin = font->Glyph(U'H', 20);
    {
        LogCapture log;
        EXPECT_FALSE(font->AddFallback("/no/such/cjk.ttc"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/cjk.ttc"));
    }
    ASSERT_TRUE(font->AddFallback(CjkFile()));
    // The count is 1 and not 2, so the failed attempt above left nothing behind.
    EXPECT_EQ(font->fallbackCount(), 1);
    // An ideograph, a hiragana, a katakana, a simplified ideograph and a full-width exclamation
    // mark.
    for (const char32_t c : {U'\u4E00', U'\u3042', U'\u30AB', U'\u8F66', U'\uFF01'}) {
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<uint32_t>(c);
        const GlyphMetrics glyph = font->Glyph(c, 20);
        EXPECT_TRUE(glyph.visible);
        EXPECT_NE(glyph.uv, box.uv) << "no longer the missing-glyph box";
        // Ideographs and kana are about one em wide.
        EXPECT_NEAR(glyph.advance, 20.0f, 3.0f);
    }
    // The face's own characters keep their glyphs and metrics.
    EXPECT_FLOAT_EQ(font->Glyph(U'H', 20).advance, latin.advance);
    EXPECT_LT(font->Kerning(U'A', U'V', 20), 0.0f);
    // The two characters come from different faces, so no kerning table covers the pair.
    EXPECT_EQ(font->Kerning(U'A', U'\u4E00', 20), 0.0f);
    // U+1FFFF is a Unicode noncharacter, so HasGlyph must still say no when neither face has a
    // glyph.
    EXPECT_FALSE(font->HasGlyph(U'\U0001FFFF'));
}

TEST(TrueTypeFontTest, AFullAtlasStartsOverAndGlyphsAfterThatAreValid) {
    // An atlas of 128 by 128 has 16384 texels. At about 30 by 35 texels each, the 26 capitals at
    // size 48 need some 27000, so it must start over at least once.
    const auto font = LoadDejaVu(128);
    REQUIRE_DEJAVU(font);
    const uint64_t generation = font->atlas().generation();
    GlyphMetrics last;
    // Only the last result is kept, because a reset voids the uv rectangles of glyphs returned
    // before it.
    for (char32_t c = U'A'; c <= U'Z'; ++c) last = font->Glyph(c, 48);
    EXPECT_GT(font->atlas().generation(), generation);
    EXPECT_TRUE(last.visible);
    // The last glyph is still where it says after the reset.
    EXPECT_EQ(font->Glyph(U'Z', 48).uv, last.uv);
    // A glyph larger than the whole atlas is skipped with a warning, and voids nothing.
    const uint64_t before = font->atlas().generation();
    LogCapture log;
    EXPECT_FALSE(font->Glyph(U'W', 400).visible);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "larger than its atlas"));
    // The size has to be checked before any room is made; resetting first would void every glyph
    // for one that can never fit.
    EXPECT_EQ(font->atlas().generation(), before);
    EXPECT_EQ(font->Glyph(U'Z', 48).uv, last.uv);
}

TEST(TrueTypeFontTest, TextLaysOutWithTheFacesAdvances) {
    const auto font = LoadDejaVu();
    REQUIRE_DEJAVU(font);
    TextSettings settings;
    // The settings take a raw pointer, so the shared pointer above has to outlive them.
    settings.font = font.get();
    settings.fontSize = 20;
    const float narrow = PreferredTextWidth("iiii", settings);
    const float wide = PreferredTextWidth("MMMM", settings);
    // The width is the plain sum of four advances, with no extra spacing at either end.
    EXPECT_NEAR(narrow, font->Glyph(U'i', 20).advance * 4.0f, 1e-3f);
    EXPECT_GT(wide, narrow * 2.0f);
}

TEST(TrueTypeFontTest, FilesThatAreNoFontAreRefusedWithALogLine) {
    const fs::path file = fs::temp_directory_path() / "mc_not_a_font.ttf";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file) << "plain text, not a typeface";
    LogCapture log;
    // A file that can't be parsed and a file that doesn't exist fail in different places, but both
    // give null and an error that names the path.
    EXPECT_EQ(TrueTypeFont::Load(file), nullptr);
    EXPECT_EQ(TrueTypeFont::Load("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mc_not_a_font.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
    fs::remove(file);
}

// Gives each library test an empty library to start from, since the faces are held in static
// state.
class FontLibraryTest : public ::testing::Test {
protected:
    // Runs after a skip or a failed assertion too. A default face left over from one test would
    // break the one that expects the fixed metrics.
    void TearDown() override { FontLibrary::Clear(); }
};

TEST_F(FontLibraryTest, TheSystemFacesBecomeTheDefaultAndAreFoundByTheirTextureKey) {
    if (!LoadDejaVu()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    ASSERT_TRUE(FontLibrary::LoadDefaultFonts());
    const auto regular = FontLibrary::regular();
    ASSERT_TRUE(regular);
    EXPECT_EQ(Font::Default(), regular);
    EXPECT_EQ(regular->textureKey(), "font:DejaVuSans");
    EXPECT_EQ(FontLibrary::FindByTextureKey("font:DejaVuSans"), regular);
    // Checked first because an unknown key also gives null: with no bold face, the comparison
    // below would match null with null.
    ASSERT_TRUE(FontLibrary::bold());
    EXPECT_EQ(FontLibrary::FindByTextureKey("font:DejaVuSans-Bold"), FontLibrary::bold());
    // The fixed-metric font has a font key, but it is not one of the library's faces, so the
    // lookup finds nothing.
    EXPECT_EQ(FontLibrary::FindByTextureKey("font:FixedMetric"), nullptr);
    EXPECT_TRUE(IsFontTextureKey("font:FixedMetric"));
    EXPECT_FALSE(IsFontTextureKey("ui/icons/coin"));
    FontLibrary::SetPixelScale(2.0f);
    EXPECT_FLOAT_EQ(regular->pixelScale(), 2.0f);
}

TEST_F(FontLibraryTest, AMissingFontFileIsLoggedAndTextKeepsTheFixedMetrics) {
    LogCapture log;
    EXPECT_FALSE(FontLibrary::LoadDefaultFonts({"/no/such/fonts"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DejaVuSans.ttf not found in /no/such/fonts"));
    EXPECT_EQ(FontLibrary::regular(), nullptr);
    EXPECT_EQ(Font::Default()->name(), "FixedMetric");
}

TEST_F(FontLibraryTest, WithoutACjkFontTheFacesLoadAndThoseCharactersShowBoxes) {
    if (!LoadDejaVu()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    LogCapture log;
    // Passing a CJK list that can't be found reproduces a machine without such a font, whatever is
    // installed here. Loading still succeeds, as the fallback is optional.
    ASSERT_TRUE(
        FontLibrary::LoadDefaultFonts(FontLibrary::SystemFontFolders(), {"/no/such/cjk.ttc"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no CJK font found"));
    EXPECT_EQ(FontLibrary::regular()->fallbackCount(), 0);
    EXPECT_FALSE(FontLibrary::regular()->HasGlyph(U'\u4E00'));
    EXPECT_TRUE(FontLibrary::regular()->Glyph(U'\u4E00', 20).visible);
}

// Every text of every language, laid out with both faces, finds a glyph for each character.
TEST_F(FontLibraryTest, EveryLanguageOfTheGameLaysOutWithoutAMissingGlyph) {
    if (!LoadDejaVu()) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    ASSERT_TRUE(FontLibrary::LoadDefaultFonts());
    const bool cjk = !CjkFile().empty();
    for (const char* code : {"en", "es", "fr", "pt", "ja", "zh"}) {
        SCOPED_TRACE(code);
        const bool needsCjk = std::string_view(code) == "ja" || std::string_view(code) == "zh";
        // The other languages are still checked in full; the skip at the end reports what was left
        // out.
        if (needsCjk && !cjk) continue;
        const auto file = Resources::LoadJson(std::string("localization/") + code);
        ASSERT_TRUE(file);
        for (const auto& face : {FontLibrary::regular(), FontLibrary::bold()}) {
            ASSERT_TRUE(face);
            TextSettings settings;
            settings.font = face.get();
            settings.fontSize = 28;
            // With overflow in both directions no text is dropped for being too long for the 400
            // by 40 rectangle, so its characters all reach the check.
            settings.horizontalOverflow = HorizontalWrapMode::Overflow;
            settings.verticalOverflow = VerticalWrapMode::Overflow;
            for (const auto& [id, text] : (*file)["words"].items()) {
                const TextLayout layout =
                    LayoutText(text.get<std::string>(), settings, Rect(0, 0, 400, 40));
                // An empty layout would let the loop below pass without checking anything.
                EXPECT_FALSE(layout.glyphs.empty()) << id;
                for (const PlacedGlyph& glyph : layout.glyphs)
                    EXPECT_TRUE(face->HasGlyph(glyph.codepoint))
                        << face->name() << " has no glyph for U+" << std::hex
                        << static_cast<uint32_t>(glyph.codepoint) << " in \"" << id << "\"";
            }
        }
    }
    if (!cjk) GTEST_SKIP() << "Japanese and Chinese not checked: " << kNoCjkFont;
}

}  // namespace
