#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
    std::u32string text;
    Color color;
};

// Splits UTF-8 text at <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> tags (nested tags
// stack; an unclosed tag runs to the end). Anything that is not a well-formed colour tag,
// a stray </color> included, stays as literal text. Without `richText` the whole text is one
// run in `baseColor`. Adjacent runs of one colour are merged.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor,
                                   bool richText = true);

// "#RRGGBB" or "#RRGGBBAA", hexadecimal of either case.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
