#include <cmath>
#include <string>

#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

constexpr int kSize = 128;
constexpr float kS = static_cast<float>(kSize);

// White over dark paint, dark over light paint.
Color Contrast(const Color& paint) {
    const float light = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    return light > 0.7f ? Rgb(0x1B1F24) : Rgb(0xF7F7F2);
}

Color Darker(const Color& c, float by) {
    return Color::Lerp(c, Color::black(), by);
}

}  // namespace

// The face of a rim as the wheel's end caps map it: a disc filling the square. Spoke count
// and shape follow the wheel's thumbnail.
RgbaPixels RimTexture(int id) {
    const Color rim = ItemColor(id - 1);
    Painter p(kSize, kSize);
    const Vector2 c{kS * 0.5f, kS * 0.5f};
    p.Fill(Rgb(0x15181C));
    p.Ring(c, kS * 0.45f, kS * 0.1f, rim);
    p.Ring(c, kS * 0.47f, kS * 0.03f, Color::Lerp(rim, Color::white(), 0.35f));
    const int spokes = 3 + id % 4;
    const bool split = (id / 4) % 2 == 1;
    for (int i = 0; i < spokes; ++i) {
        const float a =
            static_cast<float>(i) * 2.0f * engine::Mathf::PI / static_cast<float>(spokes);
        const Vector2 out{std::cos(a), std::sin(a)};
        if (split) {
            const Vector2 side{-out.y, out.x};
            for (float s : {-1.0f, 1.0f})
                p.Line(c + out * (kS * 0.12f), c + (out * 0.42f + side * (0.07f * s)) * kS,
                       kS * 0.045f, rim);
        } else {
            p.Line(c, c + out * (kS * 0.42f), kS * 0.09f, rim);
        }
    }
    p.Circle(c, kS * 0.14f, Rgb(0xB9C2CC));
    p.Circle(c, kS * 0.07f, Darker(rim, 0.2f));
    return p.picture();
}

// A helmet shell as the sphere maps it: u around (0.25 faces forward), v from the chin up.
RgbaPixels HelmetTexture(int id) {
    const Color shell = ItemColor(id - 1);
    const Color mark = Contrast(shell);
    Painter p(kSize, kSize);
    p.Fill(shell);
    switch ((id - 1) % 4) {
        case 0:  // one stripe from brow to nape
            for (float u : {0.25f, 0.75f})
                p.RoundedRect(kS * (u - 0.03f), kS * 0.45f, kS * (u + 0.03f), kS, 0.0f, mark);
            break;
        case 1:  // twin stripes
            for (float u : {0.25f, 0.75f})
                for (float d : {-0.06f, 0.06f})
                    p.RoundedRect(kS * (u + d - 0.02f), kS * 0.45f, kS * (u + d + 0.02f), kS, 0.0f,
                                  mark);
            break;
        case 2:  // a band round the shell and a dark crown
            p.RoundedRect(0.0f, kS * 0.55f, kS, kS * 0.66f, 0.0f, mark);
            p.RoundedRect(0.0f, kS * 0.86f, kS, kS, 0.0f, Darker(shell, 0.45f));
            break;
        default:  // a chequered crown
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 16; ++col)
                    if ((row + col) % 2 == 0)
                        p.RoundedRect(kS * col / 16.0f, kS * (0.7f + 0.1f * row),
                                      kS * (col + 1) / 16.0f, kS * (0.8f + 0.1f * row), 0.0f, mark);
            break;
    }
    // The chin guard stays dark on every helmet.
    p.RoundedRect(0.0f, 0.0f, kS, kS * 0.22f, 0.0f, Darker(shell, 0.55f));
    return p.picture();
}

// Riding leathers as the limbs' capsules map them: u around each limb, v along it.
RgbaPixels SuitTexture(int id) {
    const Color cloth = ItemColor(id - 1);
    const Color mark = Contrast(cloth);
    const Color dark = Darker(cloth, 0.45f);
    Painter p(kSize, kSize);
    p.Fill(cloth);
    switch ((id - 1) % 3) {
        case 0:  // a stripe down each side
            for (float u : {0.0f, 0.5f, 1.0f})
                p.RoundedRect(kS * (u - 0.05f), 0.0f, kS * (u + 0.05f), kS, 0.0f, mark);
            break;
        case 1:  // two-tone, split front and back, with a piping between
            p.RoundedRect(kS * 0.5f, 0.0f, kS, kS, 0.0f, dark);
            for (float u : {0.0f, 0.5f, 1.0f})
                p.RoundedRect(kS * (u - 0.015f), 0.0f, kS * (u + 0.015f), kS, 0.0f, mark);
            break;
        default:  // bands round every limb
            for (int band = 0; band < 4; ++band)
                p.RoundedRect(0.0f, kS * (0.1f + 0.25f * band), kS, kS * (0.18f + 0.25f * band),
                              0.0f, band % 2 == 0 ? mark : dark);
            break;
    }
    return p.picture();
}
