// The reward screens' pictures: the lucky wheel, the free chest, the card back, the event
// ticket, the spin token and the burst behind a revealed prize.
#include <cmath>

#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

// Draws each reward picture on a Painter of its own, layering shapes from back to front, and
// returns a copy of the pixels. Later shapes cover earlier ones, so the order of the calls is part
// of the design. Most measures are fractions of the requested size, which keeps proportions when
// it changes; the card back has a fixed size instead. Round motifs share one helper that turns an
// angle into a point. Since y points up, larger y values are nearer the top of the picture.
constexpr float kPi = 3.14159265f;

// Sine goes to x and cosine to y, so 0 degrees is straight up and angles grow clockwise. At 90
// degrees the point lies `radius` to the right of `c`.
Vector2 Around(Vector2 c, float radius, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {c.x + radius * std::sin(a), c.y + radius * std::cos(a)};
}

}  // namespace

RgbaPixels WheelFace(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // Each smaller disc leaves a band of the one beneath it visible. The gold rim is what remains
    // between 0.47 and 0.43 of the size.
    p.Circle(c, s * 0.5f, Rgb(0x7A4A0E));
    p.Circle(c, s * 0.47f, Rgb(0xF5B921));
    p.Circle(c, s * 0.43f, Rgb(0x23324A));
    // Two tones of rings so the cells read on any table size.
    p.Circle(c, s * 0.42f, Rgb(0x2C4268));
    p.Circle(c, s * 0.3f, Rgb(0x23385A));
    p.Circle(c, s * 0.17f, Rgb(0x1B2A44));
    // Bulbs round the rim.
    for (int i = 0; i < 24; ++i) {
        const Vector2 at = Around(c, s * 0.45f, static_cast<float>(i) * 15.0f);
        p.Circle(at, s * 0.014f, i % 2 ? Rgb(0xFFF3C4) : Rgb(0xFFD54A));
    }
    return p.picture();
}

RgbaPixels WheelHub(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    p.Circle(c, s * 0.5f, Rgb(0x7A4A0E));
    p.Circle(c, s * 0.44f, Rgb(0xF5B921));
    p.Circle(c, s * 0.3f, Rgb(0xFFE27A));
    p.Star(c, s * 0.24f, s * 0.11f, Rgb(0xE08A00));
    return p.picture();
}

// The point faces down, with its tip at 0.1 of the height and its base at 0.95. The second,
// smaller triangle leaves the first showing as a dark outline.
RgbaPixels WheelPointer(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.Polygon({{s * 0.2f, s * 0.95f}, {s * 0.8f, s * 0.95f}, {s * 0.5f, s * 0.1f}}, Rgb(0x8A1010));
    p.Polygon({{s * 0.27f, s * 0.9f}, {s * 0.73f, s * 0.9f}, {s * 0.5f, s * 0.2f}}, Rgb(0xE5484D));
    p.Circle({s * 0.5f, s * 0.82f}, s * 0.1f, Rgb(0xFFE27A));
    return p.picture();
}

RgbaPixels WheelDivider(int width, int height) {
    Painter p(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The corner radius is half the bar's width, which rounds the ends fully. At 16 pixels wide
    // the bar runs from 4.8 to 11.2 with a radius of 3.2.
    p.RoundedRect(w * 0.3f, 0.0f, w * 0.7f, h, w * 0.2f, Rgb(0xF5B921));
    return p.picture();
}

RgbaPixels SpinToken(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    p.Circle(c, s * 0.47f, Rgb(0x1F5FA8));
    p.Circle(c, s * 0.4f, Rgb(0x3B82D6));
    // Eight wedges, 45 degrees apart and 32 degrees wide, leave 13 degrees of blue between
    // neighbours.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        p.Polygon({c, Around(c, s * 0.36f, a - 16.0f), Around(c, s * 0.36f, a + 16.0f)},
                  i % 2 ? Rgb(0xFFD54A) : Rgb(0xFFFFFF));
    }
    p.Circle(c, s * 0.1f, Rgb(0xF5B921));
    return p.picture();
}

RgbaPixels Chest(int size, bool open) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Color wood = Rgb(0x9A5B24);
    const Color woodDark = Rgb(0x6A3A12);
    const Color band = Rgb(0xF5B921);
    p.RoundedRect(s * 0.1f, s * 0.12f, s * 0.9f, s * 0.55f, s * 0.04f, woodDark);
    p.RoundedRect(s * 0.13f, s * 0.15f, s * 0.87f, s * 0.52f, s * 0.03f, wood);
    if (open) {
        // Coins heaped in the open chest, the lid thrown back.
        p.RoundedRect(s * 0.12f, s * 0.62f, s * 0.88f, s * 0.9f, s * 0.06f, woodDark);
        p.RoundedRect(s * 0.15f, s * 0.65f, s * 0.85f, s * 0.87f, s * 0.05f, wood);
        // Coin centres run from 0.2 to 0.8 in steps of 0.1. Each coin is 0.14 across, so
        // neighbours overlap and read as a heap.
        for (int i = 0; i < 7; ++i)
            p.Circle({s * (0.2f + 0.1f * static_cast<float>(i)), s * 0.55f}, s * 0.07f,
                     i % 2 ? Rgb(0xFFD54A) : Rgb(0xF5B921));
        p.Circle({s * 0.5f, s * 0.6f}, s * 0.08f, Rgb(0xFFE27A));
    } else {
        // The lid starts at 0.52, below the box's top edge at 0.55, so no gap shows between them.
        p.RoundedRect(s * 0.1f, s * 0.52f, s * 0.9f, s * 0.78f, s * 0.1f, woodDark);
        p.RoundedRect(s * 0.13f, s * 0.55f, s * 0.87f, s * 0.75f, s * 0.08f, wood);
    }
    // The bands come after the lid and coins so that they lie on top. They end at the box's edge
    // when open and run up to the lid's top at 0.78 when closed.
    p.RoundedRect(s * 0.2f, s * 0.12f, s * 0.28f, open ? s * 0.55f : s * 0.78f, 0.0f, band);
    p.RoundedRect(s * 0.72f, s * 0.12f, s * 0.8f, open ? s * 0.55f : s * 0.78f, 0.0f, band);
    p.RoundedRect(s * 0.43f, s * 0.4f, s * 0.57f, s * 0.58f, s * 0.02f, band);
    p.Circle({s * 0.5f, s * 0.47f}, s * 0.03f, woodDark);
    return p.picture();
}

RgbaPixels CardBack(const ArtFonts& fonts) {
    constexpr int kWidth = 192;
    constexpr int kHeight = 256;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    p.RoundedRect(0.0f, 0.0f, w, h, 18.0f, Rgb(0x17335C));
    p.RoundedRect(8.0f, 8.0f, w - 8.0f, h - 8.0f, 12.0f, Rgb(0x2F5E9E));
    // Stripes kept inside the face's straight edges.
    for (int i = 0; i < 5; ++i) {
        const float y = h * (0.1f + 0.15f * static_cast<float>(i));
        p.Line({22.0f, y}, {w - 22.0f, y + h * 0.22f}, 6.0f, Rgb(0x3B6FB2));
    }
    p.Circle({w * 0.5f, h * 0.5f}, w * 0.26f, Rgb(0x17335C));
    p.Circle({w * 0.5f, h * 0.5f}, w * 0.22f, Rgb(0xF5B921));
    p.Label(fonts.bold, "?", {w * 0.5f, h * 0.49f}, 64, w * 0.4f, Rgb(0x17335C), false);
    return p.picture();
}

RgbaPixels Ticket(const ArtFonts& fonts, int width, int height) {
    Painter p(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    p.RoundedRect(0.0f, 0.0f, w, h, h * 0.14f, Rgb(0xC98A0B));
    // The border is measured from the height on all four sides, so it stays even on a wide ticket:
    // 5.76 pixels at a height of 96.
    p.RoundedRect(h * 0.06f, h * 0.06f, w - h * 0.06f, h - h * 0.06f, h * 0.1f, Rgb(0xFFD54A));
    // Notches and the tear line.
    p.Circle({0.0f, h * 0.5f}, h * 0.16f, Color(0, 0, 0, 0));
    p.Circle({w, h * 0.5f}, h * 0.16f, Color(0, 0, 0, 0));
    // The dots run from 0.15 to 0.85 of the height, evenly about the middle.
    for (int i = 0; i < 6; ++i)
        p.Circle({w * 0.3f, h * (0.15f + 0.14f * static_cast<float>(i))}, h * 0.03f, Rgb(0xC98A0B));
    // The width limit keeps the word within 0.365 to 0.915 of the ticket, to the right of the dots
    // at 0.3.
    p.Label(fonts.bold, "RACE", {w * 0.64f, h * 0.5f}, static_cast<int>(h * 0.34f), w * 0.55f,
            Rgb(0x7A4A0E), false);
    return p.picture();
}

RgbaPixels PrizeBurst(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // Twelve rays, 30 degrees apart and 14 wide, leave gaps of 16 degrees. Their low alpha, like
    // the disc's, lets the rays show through the glow at the centre.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f;
        p.Polygon({c, Around(c, s * 0.5f, a - 7.0f), Around(c, s * 0.5f, a + 7.0f)},
                  Rgb(0xFFE27A, 0.35f));
    }
    p.Circle(c, s * 0.3f, Rgb(0xFFF3C4, 0.35f));
    return p.picture();
}
