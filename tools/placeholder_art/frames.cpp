/*
 * Draws the stretchable-looking pieces behind UI content: buttons, panels, bars and full
 * backgrounds. Each function paints a fixed-size picture from back to front and returns it.
 * Borders and lips are not stroked: a larger shape is laid down first and a smaller one covers all
 * but its edge.
 */
#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;

RgbaPixels ButtonFrame(const Color& color) {
    constexpr int kWidth = 96;
    constexpr int kHeight = 48;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    // A darker lip below the face reads as a raised button.
    p.RoundedRect(0.0f, 0.0f, w, h, 14.0f, Color::Lerp(color, Color::black(), 0.4f));
    // The face is inset 1 pixel at the sides and top but 4 at the bottom, and that difference is
    // the visible lip.
    p.RoundedRect(1.0f, 4.0f, w - 1.0f, h - 1.0f, 13.0f, color);
    p.RoundedRect(5.0f, h * 0.55f, w - 5.0f, h - 4.0f, 9.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
    return p.picture();
}

RgbaPixels PanelFrame(const Color& fill, const Color& border) {
    constexpr int kSize = 128;
    const float s = static_cast<float>(kSize);
    Painter p(kSize, kSize);
    p.RoundedRect(0.0f, 0.0f, s, s, 24.0f, border);
    // The corner radius shrinks by the same 4 pixels as the inset, which keeps the border equally
    // wide round the corners.
    p.RoundedRect(4.0f, 4.0f, s - 4.0f, s - 4.0f, 20.0f, fill);
    return p.picture();
}

RgbaPixels BarFrame(const Color& color) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 24;
    Painter p(kWidth, kHeight);
    // A radius of 12 is half the height, so the ends are full half circles.
    p.RoundedRect(0.0f, 0.0f, kWidth, kHeight, 12.0f, color);
    p.RoundedRect(3.0f, kHeight * 0.5f, kWidth - 3.0f, kHeight - 3.0f, 8.0f,
                  Color(1.0f, 1.0f, 1.0f, 0.2f));
    return p.picture();
}

RgbaPixels Background(const ArtFonts& fonts, const std::string& title, const Color& top,
                      const Color& bottom) {
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    p.VerticalGradient(top, bottom);
    // Mixed from the bottom colour so that the hills match any pair of sky colours.
    const Color far = Color::Lerp(bottom, Color::black(), 0.35f);
    p.Polygon({{0.0f, 0.0f},
               {0.0f, h * 0.34f},
               {w * 0.18f, h * 0.44f},
               {w * 0.36f, h * 0.36f},
               {w * 0.55f, h * 0.48f},
               {w * 0.78f, h * 0.37f},
               {w, h * 0.45f},
               {w, 0.0f}},
              far);
    // A road running to the horizon.
    p.Polygon({{w * 0.2f, 0.0f}, {w * 0.47f, h * 0.36f}, {w * 0.53f, h * 0.36f}, {w * 0.8f, 0.0f}},
              Rgb(0x2B2E33, 0.9f));
    // Six centre dashes, with t running from 0 at the lower edge to 1 at the horizon. Width
    // shrinks with t: dash 3 starts at t 0.5, 97.2 pixels up, and is 6 pixels wide there instead
    // of 12.
    for (int i = 0; i < 6; ++i) {
        const float t0 = static_cast<float>(i) / 6.0f;
        const float t1 = t0 + 0.08f;
        p.Polygon({{w * 0.5f - 6.0f * (1.0f - t0), h * 0.36f * t0},
                   {w * 0.5f - 6.0f * (1.0f - t1), h * 0.36f * t1},
                   {w * 0.5f + 6.0f * (1.0f - t1), h * 0.36f * t1},
                   {w * 0.5f + 6.0f * (1.0f - t0), h * 0.36f * t0}},
                  Rgb(0xF2F2F2, 0.8f));
    }
    if (!title.empty())
        p.Label(fonts.bold, title, {w * 0.5f, h * 0.8f}, 44, w * 0.8f, Color(1, 1, 1, 0.35f),
                false);
    return p.picture();
}
