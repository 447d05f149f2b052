#pragma once

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/png_image.h"

namespace engine {
class TrueTypeFont;
}

// Flat, anti-aliased shapes and labels on an RGBA picture, for placeholder art. Coordinates
// are pixels from the lower left, y up, like the picture's rows.
class Painter {
public:
    Painter(int width, int height);

    engine::RgbaPixels& picture() { return picture_; }
    int width() const { return picture_.width; }
    int height() const { return picture_.height; }

    void Fill(const engine::Color& color);
    // Top colour to bottom colour.
    void VerticalGradient(const engine::Color& top, const engine::Color& bottom);
    void RoundedRect(float x0, float y0, float x1, float y1, float radius,
                     const engine::Color& color);
    void Circle(const engine::Vector2& centre, float radius, const engine::Color& color);
    void Ring(const engine::Vector2& centre, float radius, float thickness,
              const engine::Color& color);
    void Polygon(const std::vector<engine::Vector2>& points, const engine::Color& color);
    // A straight stroke with round ends.
    void Line(const engine::Vector2& a, const engine::Vector2& b, float thickness,
              const engine::Color& color);
    // A five-pointed star.
    void Star(const engine::Vector2& centre, float outer, float inner, const engine::Color& color);

    // Another picture blended over this one with its lower left at (x, y).
    void Paste(const engine::RgbaPixels& picture, int x, int y);

    // A label centred on `centre`, shrunk to fit `maxWidth`, with a soft dark shadow so it
    // reads on any background.
    void Label(const engine::TrueTypeFont& font, std::string_view text,
               const engine::Vector2& centre, int fontSize, float maxWidth,
               const engine::Color& color, bool shadow = true);

private:
    // Blends `color` at `coverage` (0..1) over the pixel.
    void Blend(int x, int y, const engine::Color& color, float coverage);
    // Covers every pixel of the box with the coverage the distance function gives
    // (negative inside, in pixels).
    template <class Distance>
    void Shape(float x0, float y0, float x1, float y1, const engine::Color& color,
               Distance distance);

    engine::RgbaPixels picture_;
};
