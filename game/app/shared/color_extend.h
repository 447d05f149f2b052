#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace engine {
class Gradient;
class Graphic;
class MeshRenderer;
struct Material;
}  // namespace engine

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

    // A UI graphic's colour; each setter returns the colour it wrote.
    static engine::Color GetColor(const engine::Graphic& graphic);
    static engine::Color SetColor(engine::Graphic& graphic, const engine::Color& color);
    // Writes the alpha, keeping red, green and blue.
    static engine::Color SetAlpha(engine::Graphic& graphic, float alpha);

    static engine::Color GetColor(const engine::Material& material);
    static engine::Color SetColor(engine::Material& material, const engine::Color& color);
    static engine::Color SetAlpha(engine::Material& material, float alpha);

    // Writes the colour of the renderer's shared material (nothing without one).
    static engine::Color SetColor(engine::MeshRenderer& renderer, const engine::Color& color);
    // Gives the renderer its own material copy first, then writes that copy's alpha.
    static engine::Color SetAlpha(engine::MeshRenderer& renderer, float alpha);
    // Gives the renderer its own material copy, then moves its colour along the gradient from
    // `from` to `to` over `duration` seconds; returns the colour at `from`.
    static engine::Color DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient,
                                 float duration, float from, float to);
};
