/*
 * Keeps one process-wide default font behind a mutex and computes the fixed-metric font's numbers
 * from the font size alone, so layout needs no font file.
 */
#include "platform/ui/font.h"

#include <mutex>

namespace engine {

namespace {

std::mutex defaultMutex;
std::shared_ptr<const Font>& DefaultSlot() {
    static std::shared_ptr<const Font> font = std::make_shared<FixedMetricFont>();
    return font;
}

bool IsBlank(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x00A0 || cp < 0x20;
}

}  // namespace

std::shared_ptr<const Font> Font::Default() {
    std::lock_guard lock(defaultMutex);
    return DefaultSlot();
}

void Font::SetDefault(std::shared_ptr<const Font> font) {
    std::lock_guard lock(defaultMutex);
    // Storing a fresh fixed-metric font for null means the slot is never empty, so Default()
    // always returns a usable font.
    DefaultSlot() = font ? std::move(font) : std::make_shared<FixedMetricFont>();
}

GlyphMetrics FixedMetricFont::Glyph(char32_t codepoint, int fontSize) const {
    const float size = static_cast<float>(fontSize);
    GlyphMetrics glyph;
    // Controls, tab and newline included, do not move the pen, while a space advances half the
    // size although it draws nothing.
    glyph.advance = codepoint < 0x20 ? 0.0f : size * 0.5f;
    // At size 20 the quad spans y -4 to 16, matching the descent of 4 and ascent of 16 that Line
    // gives.
    glyph.quad = Rect(0.0f, -size * 0.2f, size * 0.5f, size);
    glyph.uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    glyph.visible = !IsBlank(codepoint);
    return glyph;
}

LineMetrics FixedMetricFont::Line(int fontSize) const {
    const float size = static_cast<float>(fontSize);
    return {size * 0.8f, size * 0.2f, size};
}

}  // namespace engine
