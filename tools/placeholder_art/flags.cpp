/*
 * Paints small national flags, each picked by comparing a country code with a chain of known ones.
 * Plain three-stripe flags go through the stripe helpers, which are built on Band, and the others
 * draw their shapes directly on the painter. Positions are mostly fractions of the width and
 * height, with y growing upwards. Later shapes cover earlier ones, so the order of calls is the
 * order of layers. No state is kept between calls.
 */
#include <cmath>
#include <vector>

#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr float kW = static_cast<float>(kWidth);
constexpr float kH = static_cast<float>(kHeight);

// Takes the lower left corner first, then the upper right one.
void Band(Painter& p, float x0, float y0, float x1, float y1, const Color& color) {
    p.Polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, color);
}

void Vertical3(Painter& p, const Color& a, const Color& b, const Color& c) {
    Band(p, 0.0f, 0.0f, kW / 3.0f, kH, a);
    Band(p, kW / 3.0f, 0.0f, kW * 2.0f / 3.0f, kH, b);
    Band(p, kW * 2.0f / 3.0f, 0.0f, kW, kH, c);
}

// Top to bottom.
void Horizontal3(Painter& p, const Color& a, const Color& b, const Color& c, float middle = 1.0f) {
    // The middle stripe's height is given in units of an outer one. With middle = 1 each stripe is
    // 64 / 3 = 21.3 high; with middle = 2 the outer ones are 64 / 4 = 16 and the middle one 32.
    const float edge = kH / (2.0f + middle);
    Band(p, 0.0f, kH - edge, kW, kH, a);
    Band(p, 0.0f, edge, kW, kH - edge, b);
    Band(p, 0.0f, 0.0f, kW, edge, c);
}

}  // namespace

// The match is exact and case-sensitive, so "BR" does not find "br". The fonts matter only to the
// fallback at the end.
RgbaPixels Flag(const ArtFonts& fonts, const std::string& code) {
    Painter p(kWidth, kHeight);
    const Vector2 centre{kW * 0.5f, kH * 0.5f};
    const Color white = Rgb(0xFFFFFF);
    if (code == "br") {
        p.Fill(Rgb(0x229E45));
        p.Polygon({{kW * 0.08f, centre.y},
                   {centre.x, kH * 0.9f},
                   {kW * 0.92f, centre.y},
                   {centre.x, kH * 0.1f}},
                  Rgb(0xF8E509));
        p.Circle(centre, kH * 0.22f, Rgb(0x2B49A3));
    } else if (code == "de") {
        Horizontal3(p, Rgb(0x000000), Rgb(0xDD0000), Rgb(0xFFCE00));
    } else if (code == "es") {
        Horizontal3(p, Rgb(0xAA151B), Rgb(0xF1BF00), Rgb(0xAA151B), 2.0f);
    } else if (code == "fr") {
        Vertical3(p, Rgb(0x0055A4), white, Rgb(0xEF4135));
    } else if (code == "gb") {
        p.Fill(Rgb(0x012169));
        p.Line({0.0f, 0.0f}, {kW, kH}, kH * 0.2f, white);
        p.Line({0.0f, kH}, {kW, 0.0f}, kH * 0.2f, white);
        // The narrower red diagonals go over the white ones and leave white on both sides.
        p.Line({0.0f, 0.0f}, {kW, kH}, kH * 0.07f, Rgb(0xC8102E));
        p.Line({0.0f, kH}, {kW, 0.0f}, kH * 0.07f, Rgb(0xC8102E));
        // The upright cross comes after the diagonals because it must cover them where they meet
        // in the centre. White goes first again, 17.9 high against 11.5 for the red, which leaves
        // a white edge.
        Band(p, 0.0f, kH * 0.36f, kW, kH * 0.64f, white);
        Band(p, kW * 0.41f, 0.0f, kW * 0.59f, kH, white);
        Band(p, 0.0f, kH * 0.41f, kW, kH * 0.59f, Rgb(0xC8102E));
        Band(p, kW * 0.445f, 0.0f, kW * 0.555f, kH, Rgb(0xC8102E));
    } else if (code == "in") {
        Horizontal3(p, Rgb(0xFF9933), white, Rgb(0x138808));
        p.Ring(centre, kH * 0.12f, 1.6f, Rgb(0x000080));
        p.Circle(centre, 1.8f, Rgb(0x000080));
    } else if (code == "it") {
        Vertical3(p, Rgb(0x009246), white, Rgb(0xCE2B37));
    } else if (code == "jp") {
        p.Fill(white);
        p.Circle(centre, kH * 0.3f, Rgb(0xBC002D));
    } else if (code == "kr") {
        p.Fill(white);
        const float r = kH * 0.25f;
        p.Circle(centre, r, Rgb(0x0047A0));
        // The upper half of the disc as 25 points from angle 0 to pi, both ends included; the
        // polygon closes along the diameter.
        std::vector<Vector2> upper;
        for (int i = 0; i <= 24; ++i) {
            const float a = engine::Mathf::PI * static_cast<float>(i) / 24.0f;
            upper.push_back(centre + Vector2{std::cos(a), std::sin(a)} * r);
        }
        p.Polygon(upper, Rgb(0xCD2E3A));
        // Two half-size circles turn the straight divide into an S: red dips below it on the left,
        // blue rises above it on the right.
        p.Circle({centre.x - r * 0.5f, centre.y}, r * 0.5f, Rgb(0xCD2E3A));
        p.Circle({centre.x + r * 0.5f, centre.y}, r * 0.5f, Rgb(0x0047A0));
        for (int side = -1; side <= 1; side += 2)
            for (int bar = 0; bar < 3; ++bar) {
                // Three bars on each side, stepping outwards: x = 76.8, 80.6 and 84.5 on the
                // right, mirrored on the left. All of them are unbroken, a simplification at this
                // size.
                const float x = centre.x + static_cast<float>(side) * kW * (0.3f + 0.04f * bar);
                p.Line({x, kH * 0.2f}, {x, kH * 0.34f}, 2.0f, Rgb(0x000000));
                p.Line({x, kH * 0.66f}, {x, kH * 0.8f}, 2.0f, Rgb(0x000000));
            }
    } else if (code == "mx") {
        Vertical3(p, Rgb(0x006847), white, Rgb(0xCE1126));
        p.Ring(centre, kH * 0.12f, 2.5f, Rgb(0x8C5A2B));
    } else if (code == "us") {
        // Counted from the bottom. With 13 stripes both the first and the last index are even, so
        // red lies at both edges.
        for (int i = 0; i < 13; ++i) {
            const float y0 = kH * static_cast<float>(i) / 13.0f;
            Band(p, 0.0f, y0, kW, y0 + kH / 13.0f, i % 2 == 0 ? Rgb(0xB22234) : white);
        }
        // Starts at the top of the sixth stripe from below and so covers the left part of the
        // upper seven. It has to follow the stripes.
        Band(p, 0.0f, kH * 6.0f / 13.0f, kW * 0.4f, kH, Rgb(0x3C3B6E));
        // Twenty dots suggest the stars.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                p.Circle({kW * (0.045f + 0.077f * column), kH * (0.56f + 0.11f * row)}, 1.4f,
                         white);
    } else if (code == "cn") {
        // A large star in the upper hoist with four small ones in an arc beside it.
        const Color yellow = Rgb(0xFFDE00);
        p.Fill(Rgb(0xDE2910));
        const Vector2 big{kW * 0.17f, kH * 0.72f};
        // The inner radius is about 0.4 of the outer one, here and for the small stars, so all
        // five have the same shape.
        p.Star(big, kH * 0.16f, kH * 0.065f, yellow);
        const Vector2 small[] = {{kW * 0.34f, kH * 0.9f},
                                 {kW * 0.4f, kH * 0.78f},
                                 {kW * 0.4f, kH * 0.62f},
                                 {kW * 0.34f, kH * 0.5f}};
        for (const Vector2& at : small) p.Star(at, kH * 0.055f, kH * 0.022f, yellow);
    } else if (code == "vn") {
        p.Fill(Rgb(0xDA251D));
        p.Star(centre, kH * 0.3f, kH * 0.12f, Rgb(0xFFFF00));
    } else {
        // Any other code, the empty one too, ends here; printing the code shows which flag was
        // asked for.
        p.Fill(Rgb(0x8A929C));
        p.Label(fonts.bold, code, centre, 28, kW * 0.8f, white);
    }
    return p.picture();
}
