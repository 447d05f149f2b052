#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/ui/font.h"
#include "platform/ui/text_anchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    const Font* font = nullptr;  // the default font when null
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    Color color = Color::white();
    // Best fit: the text takes the largest size from bestFitMaxSize down to bestFitMinSize at
    // which its lines fit the rectangle (the smallest when none does); fontSize is unused.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    Rect quad;  // in the layout rectangle's space
    Rect uv;
    Color color;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
};

// Lays out text inside `rect`: breaks lines at '\n' and, when wrapping, between words (a word
// wider than the rectangle breaks between letters); aligns lines; drops lines that do not fit
// when truncating (the first line always shows).
TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect);

// The size best fit gives the text in `rect` (settings.fontSize when best fit is off).
int BestFitFontSize(std::string_view text, const TextSettings& settings, const Rect& rect);

// Size the text wants: unwrapped width; height when wrapped to `width`.
float PreferredTextWidth(std::string_view text, const TextSettings& settings);
float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width);

}  // namespace engine
