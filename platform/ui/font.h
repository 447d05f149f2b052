#pragma once

#include <memory>
#include <string>

#include "platform/math/rect.h"

namespace engine {

// One glyph at one size: how far the pen moves, the quad relative to the pen on the baseline
// (y up), and where the glyph sits in the atlas texture.
struct GlyphMetrics {
    float advance = 0.0f;
    Rect quad;
    Rect uv;
    bool visible = true;  // false for spaces and controls: no quad
};

struct LineMetrics {
    float ascent = 0.0f;   // above the baseline
    float descent = 0.0f;  // below the baseline, positive
    float lineHeight = 0.0f;
};

// Glyph metrics of a typeface. The front end provides a TrueType atlas; without one, the
// fixed-metric font keeps layout working headless.
class Font {
public:
    virtual ~Font() = default;
    virtual std::string name() const = 0;
    virtual GlyphMetrics Glyph(char32_t codepoint, int fontSize) const = 0;
    virtual LineMetrics Line(int fontSize) const = 0;
    // Extra pen movement between two neighbouring characters.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*fontSize*/) const {
        return 0.0f;
    }
    // Names the atlas texture in draw items.
    virtual std::string textureKey() const = 0;

    // The font texts use when they have none; the fixed-metric font until one is set.
    static std::shared_ptr<const Font> Default();
    // Null restores the fixed-metric font.
    static void SetDefault(std::shared_ptr<const Font> font);
};

// Every glyph half the font size wide; ascent 0.8, descent 0.2 and line height 1 times the
// size.
class FixedMetricFont final : public Font {
public:
    std::string name() const override { return "FixedMetric"; }
    GlyphMetrics Glyph(char32_t codepoint, int fontSize) const override;
    LineMetrics Line(int fontSize) const override;
    std::string textureKey() const override { return "font:FixedMetric"; }
};

}  // namespace engine
