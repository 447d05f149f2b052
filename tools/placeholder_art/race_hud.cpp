/*
 * Draws the race display's pictures: dial and needle, buttons and icons, signs, a lap banner,
 * cracked glass and a vignette. Each function makes its own Painter, layers shapes from back to
 * front and returns a copy of the picture, so the order of calls decides what covers what. The
 * square pictures place everything as fractions of their side and scale with size, while the
 * others use fixed pixel dimensions. Vignette alone bypasses the shape calls and writes pixel
 * bytes itself.
 */
#include <cmath>

#include "platform/math/mathf.h"
#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

constexpr Color kInk = Rgb(0xF4F6F9);
constexpr Color kShade = Rgb(0x0B0F16, 0.72f);
constexpr Color kRim = Rgb(0xF4F6F9, 0.85f);
constexpr Color kNitro = Rgb(0x29C5FF);
constexpr Color kRed = Rgb(0xE5484D);
constexpr Color kAmber = Rgb(0xF5A524);

// Angles run anticlockwise from the right because y points up: 0 is right, 90 is straight up.
Vector2 OnCircle(Vector2 c, float r, float degrees) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

}  // namespace

RgbaPixels SpeedDial(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    p.Circle(c, s * 0.49f, Rgb(0x000000, 0.35f));
    p.Circle(c, s * 0.47f, kShade);
    p.Ring(c, s * 0.455f, s * 0.012f, kRim);
    // Ticks over three quarters of the circle, from lower left round the top to lower right;
    // the last fifth is the red zone.
    for (int i = 0; i <= 40; ++i) {
        // Steps of 6.75 degrees clockwise: i = 0 is at 225, i = 20 at 90 (the top) and i = 40 at
        // -45.
        const float degrees = 225.0f - 270.0f * static_cast<float>(i) / 40.0f;
        const bool major = i % 5 == 0;
        // Red starts at i = 32, 9 degrees above the horizontal on the right. That is a minor tick;
        // the first major red one is i = 35.
        const Color ink = i >= 32 ? kRed : kInk;
        // Long and short ticks share the outer end at 0.42 and differ only in how far they reach
        // inward.
        p.Line(OnCircle(c, s * (major ? 0.34f : 0.38f), degrees), OnCircle(c, s * 0.42f, degrees),
               s * (major ? 0.018f : 0.009f), ink);
    }
    p.Circle(c, s * 0.06f, Rgb(0x2E3D52));
    return p.picture();
}

RgbaPixels SpeedNeedle(int size) {
    // Drawn from the centre straight up, so it turns about the picture's centre.
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // The tip at 0.4 ends among SpeedDial's ticks, which stop at 0.42. Upright matches the middle
    // of that scale, so its two ends lie 135 degrees to either side.
    p.Polygon({{c.x - s * 0.022f, c.y}, {c.x, c.y + s * 0.4f}, {c.x + s * 0.022f, c.y}}, kAmber);
    p.Polygon({{c.x - s * 0.022f, c.y}, {c.x, c.y - s * 0.07f}, {c.x + s * 0.022f, c.y}}, kAmber);
    // The hub goes on after both blades to cover their join; its radius of 0.05 exceeds their half
    // width of 0.022, and the tail still shows 0.02 beyond it.
    p.Circle(c, s * 0.05f, Rgb(0xC98A0B));
    p.Circle(c, s * 0.025f, Rgb(0x1C2633));
    return p.picture();
}

RgbaPixels RoundButton(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    p.Circle(c, s * 0.49f, Rgb(0x000000, 0.3f));
    p.Circle(c, s * 0.46f, Rgb(0x101722, 0.62f));
    // The stroke spans 0.4275 to 0.4525, just inside the 0.46 disc, so a thin dark edge stays
    // visible around it.
    p.Ring(c, s * 0.44f, s * 0.025f, Rgb(0xFFFFFF, 0.8f));
    return p.picture();
}

// Picks the drawing by name; a kind that matches no branch returns a fully transparent picture.
RgbaPixels HudIcon(const std::string& kind, int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    if (kind == "gas") {
        // A chevron pointing up, twice.
        for (int i = 0; i < 2; ++i) {
            const float y = s * (0.34f + 0.22f * static_cast<float>(i));
            // The two strokes share the apex, where their round ends form the joint without a
            // notch.
            p.Line({s * 0.25f, y}, {s * 0.5f, y + s * 0.2f}, s * 0.09f, Rgb(0x7BE36A));
            p.Line({s * 0.5f, y + s * 0.2f}, {s * 0.75f, y}, s * 0.09f, Rgb(0x7BE36A));
        }
    } else if (kind == "brake") {
        for (int i = 0; i < 2; ++i) {
            // The gas chevrons flipped top to bottom: arms at 0.66 and 0.44 with the tips 0.2
            // below them.
            const float y = s * (0.66f - 0.22f * static_cast<float>(i));
            p.Line({s * 0.25f, y}, {s * 0.5f, y - s * 0.2f}, s * 0.09f, kRed);
            p.Line({s * 0.5f, y - s * 0.2f}, {s * 0.75f, y}, s * 0.09f, kRed);
        }
    } else if (kind == "left" || kind == "right") {
        // d mirrors the triangle about the centre line: the tip lies at 0.74 for right and 0.26
        // for left.
        const float d = kind == "left" ? -1.0f : 1.0f;
        p.Polygon({{c.x - d * s * 0.2f, s * 0.22f},
                   {c.x + d * s * 0.24f, s * 0.5f},
                   {c.x - d * s * 0.2f, s * 0.78f}},
                  kInk);
    } else if (kind == "nitro") {
        // A bolt.
        p.Polygon({{s * 0.56f, s * 0.9f},
                   {s * 0.26f, s * 0.46f},
                   {s * 0.47f, s * 0.46f},
                   {s * 0.4f, s * 0.1f},
                   {s * 0.74f, s * 0.56f},
                   {s * 0.53f, s * 0.56f}},
                  kNitro);
    } else if (kind == "pause") {
        p.RoundedRect(s * 0.3f, s * 0.25f, s * 0.43f, s * 0.75f, s * 0.03f, kInk);
        p.RoundedRect(s * 0.57f, s * 0.25f, s * 0.7f, s * 0.75f, s * 0.03f, kInk);
    } else if (kind == "touch") {
        // A steering wheel.
        p.Ring(c, s * 0.3f, s * 0.08f, kInk);
        p.Circle(c, s * 0.09f, kInk);
        // The spokes end on the rim's centre line, so their round ends disappear inside its
        // stroke.
        p.Line(c, {c.x - s * 0.3f, c.y - s * 0.04f}, s * 0.07f, kInk);
        p.Line(c, {c.x + s * 0.3f, c.y - s * 0.04f}, s * 0.07f, kInk);
        p.Line(c, {c.x, c.y - s * 0.3f}, s * 0.07f, kInk);
    } else if (kind == "hand") {
        // A pointing hand: the finger up, the fist below.
        const Color skin = Rgb(0xFFD9B0);
        const Color line = Rgb(0x6B4A2E);
        // Outlines come from drawing each part twice, dark first and then skin inset by 0.02. The
        // fist follows the finger so that its outline crosses the finger's base.
        p.RoundedRect(s * 0.38f, s * 0.45f, s * 0.54f, s * 0.95f, s * 0.08f, line);
        p.RoundedRect(s * 0.4f, s * 0.47f, s * 0.52f, s * 0.93f, s * 0.06f, skin);
        p.RoundedRect(s * 0.26f, s * 0.08f, s * 0.76f, s * 0.55f, s * 0.12f, line);
        p.RoundedRect(s * 0.28f, s * 0.1f, s * 0.74f, s * 0.53f, s * 0.1f, skin);
        p.Line({s * 0.54f, s * 0.42f}, {s * 0.72f, s * 0.42f}, s * 0.02f, line);
        p.Line({s * 0.54f, s * 0.28f}, {s * 0.72f, s * 0.28f}, s * 0.02f, line);
    } else if (kind == "ring") {
        p.Ring(c, s * 0.4f, s * 0.06f, Rgb(0x00CCFF));
        p.Ring(c, s * 0.3f, s * 0.02f, Rgb(0x00CCFF, 0.6f));
    }
    return p.picture();
}

RgbaPixels TurnArrow(int size) {
    // A bold arrow pointing right on a warm disc; turned half round for a left turn.
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    p.Circle(c, s * 0.48f, Rgb(0x000000, 0.35f));
    p.Circle(c, s * 0.45f, kAmber);
    p.Ring(c, s * 0.45f, s * 0.03f, Rgb(0xFFFFFF, 0.9f));
    // The shaft runs to 0.58 while the head starts at 0.52; the overlap prevents a seam between
    // them.
    p.RoundedRect(s * 0.2f, s * 0.42f, s * 0.58f, s * 0.58f, s * 0.03f, Rgb(0x1C2633));
    p.Polygon({{s * 0.52f, s * 0.25f}, {s * 0.82f, s * 0.5f}, {s * 0.52f, s * 0.75f}},
              Rgb(0x1C2633));
    return p.picture();
}

RgbaPixels WrongWaySign(const ArtFonts& fonts) {
    constexpr int kWidth = 480;
    constexpr int kHeight = 140;
    Painter p(kWidth, kHeight);
    p.RoundedRect(0.0f, 0.0f, kWidth, kHeight, 26.0f, Rgb(0xFFFFFF));
    // The 8-pixel inset leaves the white plate showing as a border.
    p.RoundedRect(8.0f, 8.0f, kWidth - 8.0f, kHeight - 8.0f, 20.0f, kRed);
    p.Circle({70.0f, 70.0f}, 42.0f, Rgb(0xFFFFFF));
    p.RoundedRect(42.0f, 60.0f, 98.0f, 80.0f, 4.0f, kRed);
    // A width of 330 about x = 280 keeps the text between 115 and 445, clear of the disc, which
    // ends at 112.
    p.Label(fonts.bold, "WRONG WAY", {280.0f, 70.0f}, 64, 330.0f, Rgb(0xFFFFFF));
    return p.picture();
}

RgbaPixels LapBanner(const ArtFonts& fonts, const std::string& text, const Color& color) {
    constexpr int kWidth = 560;
    constexpr int kHeight = 120;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    // A slanted ribbon.
    p.Polygon({{0.0f, 8.0f}, {w - 40.0f, 8.0f}, {w, h - 8.0f}, {40.0f, h - 8.0f}},
              Rgb(0x000000, 0.45f));
    // With y up, the larger x values in the top corners make the ribbon lean right.
    p.Polygon({{8.0f, 14.0f}, {w - 46.0f, 14.0f}, {w - 8.0f, h - 14.0f}, {46.0f, h - 14.0f}},
              color);
    p.Polygon(
        {{30.0f, h * 0.55f}, {w - 30.0f, h * 0.55f}, {w - 16.0f, h - 16.0f}, {44.0f, h - 16.0f}},
        Color(1.0f, 1.0f, 1.0f, 0.18f));
    // The limit of 420 holds the text to x 70..490, inside the slanted ends, whose inner corners
    // are at 46 and 514.
    p.Label(fonts.bold, text, {w * 0.5f, h * 0.5f}, 62, w - 140.0f, Rgb(0xFFFFFF));
    return p.picture();
}

RgbaPixels CrackedGlass(int variant) {
    constexpr int kWidth = 960;
    constexpr int kHeight = 540;
    Painter p(kWidth, kHeight);
    // An impact point with cracks running out from it and rings across them.
    const Vector2 centres[] = {{300.0f, 330.0f}, {660.0f, 360.0f}, {480.0f, 400.0f}};
    // Variants 0 and 3 share an impact point but differ in seed. The variant must not be negative,
    // since % would then give a negative index.
    const Vector2 c = centres[variant % 3];
    const Color crack = Rgb(0xFFFFFF, 0.75f);
    const Color faint = Rgb(0xFFFFFF, 0.35f);
    uint32_t seed = 2166136261u ^ static_cast<uint32_t>(variant * 7919);
    // A small generator on wrapping unsigned arithmetic: the same variant gives the same cracks.
    // It keeps the upper 24 bits, which a float holds exactly, so results lie in 0 up to but not
    // including 1. Adding or reordering calls changes everything drawn after that point.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    constexpr int kRays = 13;
    std::vector<Vector2> ends;
    for (int i = 0; i < kRays; ++i) {
        // Rays get sectors of about 27.7 degrees and start within the first 60 percent of their
        // own, so neighbours begin at least 11 degrees apart.
        float angle = 360.0f * (static_cast<float>(i) + next() * 0.6f) / kRays;
        Vector2 at = c;
        const float reach = 220.0f + next() * 420.0f;
        for (float done = 0.0f; done < reach;) {
            const float step = 30.0f + next() * 50.0f;
            // Each piece bends by up to 12 degrees from the previous one, and the bends
            // accumulate, so a crack wanders instead of zigzagging about a fixed direction.
            angle += (next() - 0.5f) * 24.0f;
            const Vector2 to = OnCircle(at, step, angle);
            // The stroke thins from 3.2 at the impact towards 1.0 at full reach. The last piece
            // may overshoot reach, and parts beyond the picture are clipped.
            p.Line(at, to, 3.2f - 2.2f * (done / reach), crack);
            at = to;
            done += step;
        }
        // Uses the ray's final angle, after all its bends, at 60 to 100 pixels from the impact.
        ends.push_back(OnCircle(c, 60.0f + next() * 40.0f, angle));
    }
    // The modulo joins the last point back to the first, closing the web.
    for (size_t i = 0; i < ends.size(); ++i)
        p.Line(ends[i], ends[(i + 1) % ends.size()], 1.6f, faint);
    p.Circle(c, 16.0f, Rgb(0xFFFFFF, 0.5f));
    p.Ring(c, 30.0f, 2.0f, crack);
    return p.picture();
}

RgbaPixels Vignette(const Color& color) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 180;
    Painter p(kWidth, kHeight);
    auto& picture = p.picture();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kWidth * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kHeight * 2.0f - 1.0f;
            // Each axis is scaled to -1..1, so the clear area is an ellipse matching the picture's
            // shape; dividing by the square root of 2 puts the corners at about 1.
            const float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            // Fully clear up to d = 0.35, then rising to 1 at the corners.
            const float a = engine::Mathf::Clamp01((d - 0.35f) / 0.65f);
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            picture.pixels[i + 0] = static_cast<uint8_t>(std::lround(color.r * 255.0f));
            picture.pixels[i + 1] = static_cast<uint8_t>(std::lround(color.g * 255.0f));
            picture.pixels[i + 2] = static_cast<uint8_t>(std::lround(color.b * 255.0f));
            // Squaring softens the start of the fade, and 235 caps the alpha just short of opaque.
            // The middle of a side has d near 0.7 and a near 0.55, giving alpha about 70. The
            // alpha of color itself is not used.
            picture.pixels[i + 3] = static_cast<uint8_t>(std::lround(a * a * 235.0f));
        }
    return p.picture();
}
