#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

// Colour helpers: hexadecimal codes, rich-text colour tags and alpha changes.
class ColorExtend {
public:
    // Eight hexadecimal digits RRGGBBAA, with alpha replaced by `alpha` / 255.
    static std::string ConverterColor(const engine::Color& color, float alpha);
    // "<color=#RRGGBBAA>str</color>".
    static std::string ConvertStringColor(std::string_view str, const engine::Color& color);
    // The colour with alpha `alpha` / 255; a negative alpha gives 1.
    static engine::Color SetAlpha(const engine::Color& color, int alpha);
    // The colour with alpha `alpha`; a negative alpha gives 1.
    static engine::Color SetAlpha(const engine::Color& color, float alpha);
};
