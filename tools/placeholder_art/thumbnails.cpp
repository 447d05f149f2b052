/*
 * Paints small pictures for bikes, paints, wheels, helmets, clothes, maps and game modes from
 * plain shapes and text. Item pictures start from ItemCard, add their shapes from back to front,
 * write a Caption last and hand back the painter's pixels; a later shape covers an earlier one, so
 * the order of the calls is part of the drawing. Coordinates are mostly fractions of the canvas,
 * with y growing upwards from the bottom edge. ItemColor ties a number to a fixed palette, so
 * paints, wheels, helmets and clothes with the same id share a colour. Nothing is kept between
 * calls.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

constexpr int kThumb = 192;
// The side as a float, so shapes can be placed by fractions that still fit if kThumb changes.
// Sizes given in plain pixels, such as the card's border and the font sizes, do not scale with it.
constexpr float kS = static_cast<float>(kThumb);

// Pads numbers from 0 up for the captions: 7 gives "07", 12 gives "12", and 123 stays "123".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The card every shop item sits on: a soft panel with the label band at the bottom.
Painter ItemCard(const Color& tint) {
    Painter p(kThumb, kThumb);
    p.RoundedRect(0.0f, 0.0f, kS, kS, kS * 0.11f, Rgb(0x1C2633));
    // The inset of 3 pixels leaves the first panel showing as a dark border. Only 18% of the tint
    // is mixed in, so an item in that same colour still stands out on its card.
    p.RoundedRect(3.0f, 3.0f, kS - 3.0f, kS - 3.0f, kS * 0.095f,
                  Color::Lerp(Rgb(0x2E3D52), tint, 0.18f));
    // The band spans y from 3 to about 44 (0.23 of 192). Caption centres its text at 0.12, about
    // 23, so the two figures have to move together.
    p.RoundedRect(3.0f, 3.0f, kS - 3.0f, kS * 0.23f, kS * 0.085f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    return p;
}

// Goes on after an item's shapes, so the text stays on top where a shape reaches down into the
// band.
void Caption(Painter& p, const ArtFonts& fonts, const std::string& text) {
    p.Label(fonts.bold, text, {kS * 0.5f, kS * 0.12f}, 22, kS * 0.89f, Color::white());
}

}  // namespace

Color ItemColor(int n) {
    static constexpr Color kPalette[] = {
        Rgb(0xE5484D), Rgb(0x3B82D6), Rgb(0x3DAA4F), Rgb(0xF5A524), Rgb(0x8E5BD6),
        Rgb(0x1FB5B0), Rgb(0xF2F2F2), Rgb(0x2B2E33), Rgb(0xE86BB0), Rgb(0xA0662E),
    };
    constexpr int kCount = static_cast<int>(sizeof kPalette / sizeof kPalette[0]);
    // C++ gives -1 % 10 as -1, so a single remainder could index before the table. With the second
    // one, n = -1 becomes (-1 + 10) % 10 = 9, the last colour, and n = 10 starts again at 0.
    return kPalette[((n % kCount) + kCount) % kCount];
}

RgbaPixels BikeThumbnail(const ArtFonts& fonts, int id, const std::string& name,
                         const BikeArt& look) {
    // The body takes the palette's first colour whatever the id. The look supplies trim, frame and
    // seat colours, and its style picks the parts.
    const Color body = ItemColor(0);
    Painter p = ItemCard(look.trim);
    auto at = [](float x, float y) { return Vector2{kS * x, kS * y}; };
    const Vector2 rear = at(0.27f, 0.38f);
    const Vector2 front = at(0.75f, 0.38f);
    const float wheel = kS * 0.13f;
    const Color tyre = Rgb(0x111418);
    const Color metal = Rgb(0xB9C2CC);
    const Color screen = Rgb(0x22303C, 0.8f);
    // A light rim keeps dark paint visible on the dark card.
    auto outlined = [&](const std::vector<Vector2>& shape, const Color& fill) {
        // The remainder joins the last corner back to the first. The edges go down before the
        // fill, which then covers the part of each line that falls inside the shape.
        for (size_t i = 0; i < shape.size(); ++i)
            p.Line(shape[i], shape[(i + 1) % shape.size()], 4.0f,
                   Color::Lerp(fill, Color::white(), 0.45f));
        p.Polygon(shape, fill);
    };
    // Wheels come first so the frame, fork and bodywork overlap them. Both hubs share one height,
    // which puts the tyres on the same ground line.
    for (const Vector2& hub : {rear, front}) {
        p.Ring(hub, wheel, kS * 0.05f, tyre);
        p.Ring(hub, wheel * 0.62f, kS * 0.015f, metal);
        p.Circle(hub, kS * 0.025f, metal);
    }
    // Frame and fork; the tourer's cases sit over the rear wheel, behind the frame.
    if (look.style == "tourer") {
        p.RoundedRect(kS * 0.13f, kS * 0.4f, kS * 0.35f, kS * 0.55f, kS * 0.03f, look.trim);
        p.RoundedRect(kS * 0.1f, kS * 0.6f, kS * 0.26f, kS * 0.72f, kS * 0.03f, look.trim);
    }
    p.Line(rear, at(0.48f, 0.5f), kS * 0.035f, look.frame);
    p.Line(front, at(0.66f, 0.66f), kS * 0.03f, metal);
    // Lowers the upper edge of the body by 0.02, about 4 pixels, and selects the supermoto parts
    // further down.
    const bool slim = look.style == "supermoto";
    outlined({at(0.3f, 0.52f), at(0.42f, slim ? 0.6f : 0.62f), at(0.66f, slim ? 0.62f : 0.64f),
              at(0.7f, 0.55f), at(0.55f, 0.44f), at(0.38f, 0.44f)},
             body);
    p.Line(at(0.45f, 0.6f), at(0.64f, 0.615f), kS * 0.022f, look.trim);
    p.RoundedRect(kS * 0.24f, kS * 0.56f, kS * 0.44f, kS * 0.62f, kS * 0.03f, look.seat);
    // Parts of one style, painted over the shared body. An unknown style is no error: it takes the
    // last branch.
    if (look.style == "sport") {
        outlined({at(0.16f, 0.66f), at(0.3f, 0.61f), at(0.3f, 0.55f)}, body);
        outlined({at(0.56f, 0.62f), at(0.72f, 0.7f), at(0.8f, 0.56f), at(0.74f, 0.42f),
                  at(0.56f, 0.4f), at(0.5f, 0.5f)},
                 body);
        p.Polygon({at(0.66f, 0.69f), at(0.72f, 0.79f), at(0.77f, 0.74f), at(0.72f, 0.7f)}, screen);
        p.Polygon({at(0.5f, 0.42f), at(0.72f, 0.42f), at(0.66f, 0.34f), at(0.52f, 0.35f)},
                  look.trim);
    } else if (look.style == "tourer") {
        outlined({at(0.58f, 0.66f), at(0.76f, 0.72f), at(0.82f, 0.56f), at(0.76f, 0.44f),
                  at(0.58f, 0.44f)},
                 body);
        p.Polygon({at(0.68f, 0.71f), at(0.75f, 0.86f), at(0.8f, 0.84f), at(0.76f, 0.72f)}, screen);
    } else if (slim) {
        p.Line(at(0.7f, 0.56f), at(0.86f, 0.53f), kS * 0.03f, body);
        p.RoundedRect(kS * 0.68f, kS * 0.6f, kS * 0.77f, kS * 0.73f, kS * 0.02f, look.trim);
        p.RoundedRect(kS * 0.3f, kS * 0.47f, kS * 0.4f, kS * 0.56f, kS * 0.02f, look.trim);
    } else {
        p.Line(at(0.7f, 0.65f), at(0.74f, 0.74f), kS * 0.035f, body);
        p.Polygon({at(0.56f, 0.5f), at(0.66f, 0.53f), at(0.63f, 0.45f), at(0.55f, 0.44f)},
                  look.trim);
    }
    p.Line(at(0.62f, 0.7f), at(0.72f, 0.7f), kS * 0.025f, look.frame);
    p.Line(at(0.22f, 0.44f), at(0.4f, 0.42f), kS * 0.03f, Rgb(0x6B7380));
    // The id goes in the upper right corner, clear of the name in the band.
    p.Label(fonts.bold, std::to_string(id), {kS * 0.84f, kS * 0.86f}, 26, kS * 0.24f,
            Color(1, 1, 1, 0.85f));
    Caption(p, fonts, name);
    return p.picture();
}

RgbaPixels ColorThumbnail(const ArtFonts& fonts, int id) {
    // Ids count from 1 and the palette from 0, so id 1 gets the first colour and id 11 gets it
    // again.
    const Color paint = ItemColor(id - 1);
    Painter p = ItemCard(paint);
    const Vector2 c{kS * 0.5f, kS * 0.6f};
    // The larger light disc leaves a ring of about 8 pixels around the paint, which keeps a
    // near-black one such as id 8 apart from the dark card.
    p.Circle(c, kS * 0.3f, Rgb(0xF2F2F2));
    p.Circle(c, kS * 0.26f, paint);
    p.Circle({c.x - kS * 0.08f, c.y + kS * 0.09f}, kS * 0.06f, Color(1, 1, 1, 0.35f));
    Caption(p, fonts, "Color " + TwoDigits(id));
    return p.picture();
}

RgbaPixels WheelThumbnail(const ArtFonts& fonts, int id) {
    const Color rim = ItemColor(id - 1);
    Painter p = ItemCard(rim);
    const Vector2 c{kS * 0.5f, kS * 0.6f};
    p.Ring(c, kS * 0.27f, kS * 0.1f, Rgb(0x111418));
    p.Ring(c, kS * 0.2f, kS * 0.035f, rim);
    // Gives 3 to 6 spokes for ids from 0 up: id 1 has 4, id 3 has 6, id 4 has 3. Colours repeat
    // after 10 ids and spoke counts after 4, so the pair repeats only after 20.
    const int spokes = 3 + id % 4;
    for (int i = 0; i < spokes; ++i) {
        const float a =
            static_cast<float>(i) * 2.0f * engine::Mathf::PI / static_cast<float>(spokes);
        // Spokes are evenly spaced from the positive x axis and end at the radius of the coloured
        // rim, so they meet it.
        p.Line(c, c + Vector2{std::cos(a), std::sin(a)} * (kS * 0.2f), kS * 0.03f, rim);
    }
    // Painted after the spokes to cover the point where they cross.
    p.Circle(c, kS * 0.05f, Rgb(0xB9C2CC));
    Caption(p, fonts, "Wheel " + TwoDigits(id));
    return p.picture();
}

RgbaPixels HelmetThumbnail(const ArtFonts& fonts, int id) {
    const Color shell = ItemColor(id - 1);
    Painter p = ItemCard(shell);
    const Vector2 c{kS * 0.5f, kS * 0.58f};
    // The darker disc is larger by 0.02, which leaves an edge of about 4 pixels around the shell.
    p.Circle(c, kS * 0.28f, Color::Lerp(shell, Color::black(), 0.3f));
    p.Circle(c, kS * 0.26f, shell);
    p.RoundedRect(kS * 0.24f, kS * 0.3f, kS * 0.76f, kS * 0.45f, kS * 0.05f,
                  Color::Lerp(shell, Color::black(), 0.3f));
    // Visor.
    p.RoundedRect(kS * 0.44f, kS * 0.5f, kS * 0.8f, kS * 0.64f, kS * 0.06f, Rgb(0x1B2A3A));
    p.RoundedRect(kS * 0.5f, kS * 0.58f, kS * 0.74f, kS * 0.62f, kS * 0.02f, Color(1, 1, 1, 0.3f));
    p.Line({kS * 0.28f, kS * 0.72f}, {kS * 0.5f, kS * 0.82f}, kS * 0.035f, Color(1, 1, 1, 0.8f));
    Caption(p, fonts, "Helmet " + TwoDigits(id));
    return p.picture();
}

RgbaPixels ClothesThumbnail(const ArtFonts& fonts, int id) {
    const Color cloth = ItemColor(id - 1);
    Painter p = ItemCard(cloth);
    const Color dark = Color::Lerp(cloth, Color::black(), 0.35f);
    // A riding jacket: body, sleeves, collar and zip.
    p.Polygon({{kS * 0.32f, kS * 0.28f},
               {kS * 0.32f, kS * 0.7f},
               {kS * 0.16f, kS * 0.5f},
               {kS * 0.1f, kS * 0.56f},
               {kS * 0.3f, kS * 0.84f},
               {kS * 0.42f, kS * 0.86f},
               {kS * 0.5f, kS * 0.8f},
               {kS * 0.58f, kS * 0.86f},
               {kS * 0.7f, kS * 0.84f},
               {kS * 0.9f, kS * 0.56f},
               {kS * 0.84f, kS * 0.5f},
               {kS * 0.68f, kS * 0.7f},
               {kS * 0.68f, kS * 0.28f}},
              cloth);
    p.Line({kS * 0.5f, kS * 0.3f}, {kS * 0.5f, kS * 0.79f}, kS * 0.02f, dark);
    // The hem comes after the zip and covers its lower end.
    p.RoundedRect(kS * 0.32f, kS * 0.28f, kS * 0.68f, kS * 0.34f, 2.0f, dark);
    p.Line({kS * 0.2f, kS * 0.6f}, {kS * 0.32f, kS * 0.7f}, kS * 0.03f, Color(1, 1, 1, 0.6f));
    p.Line({kS * 0.8f, kS * 0.6f}, {kS * 0.68f, kS * 0.7f}, kS * 0.03f, Color(1, 1, 1, 0.6f));
    Caption(p, fonts, "Clothes " + TwoDigits(id));
    return p.picture();
}

RgbaPixels MapThumbnail(const ArtFonts& fonts, int index, const std::string& name) {
    struct Palette {
        Color skyTop, skyBottom, hills, ground;
    };
    // In map order, each in the look of its track.
    static constexpr Palette kMaps[] = {
        {Rgb(0x78B8E0), Rgb(0xDDEFD0), Rgb(0x3F8A3A), Rgb(0x5FA83E)},  // green valley
        {Rgb(0x5BA4E6), Rgb(0xF7D9A6), Rgb(0xC9783A), Rgb(0xE3B36B)},  // desert canyon
        {Rgb(0x7FB2D9), Rgb(0xE2EAF0), Rgb(0x6E7886), Rgb(0x8E9093)},  // downtown
        {Rgb(0x4F86C6), Rgb(0xE8F0F8), Rgb(0x8C96A3), Rgb(0xD8DEE6)},  // mountain pass
        {Rgb(0x5CC3E8), Rgb(0xCDEFF7), Rgb(0x1F8FA8), Rgb(0xE9D8A8)},  // harbour docks
        {Rgb(0x78B8E0), Rgb(0xF5E0C0), Rgb(0xB8562A), Rgb(0xA8743A)},  // autumn woods
        {Rgb(0x5BA4E6), Rgb(0xDCEAF5), Rgb(0xB8A055), Rgb(0xBFA660)},  // speedway
    };
    // Maps count from 1: index 3 picks row 2, and 0 wraps to the last row. The added 7 keeps the
    // result from going negative down to index -6. Both sevens must match the number of rows.
    const Palette& m = kMaps[(index - 1 + 7) % 7];
    constexpr int kWidth = 384;
    constexpr int kHeight = 216;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    p.VerticalGradient(m.skyTop, m.skyBottom);
    if (index == 3)  // the city's tower blocks
        for (int i = 0; i < 9; ++i) {
            const float x = w * (0.05f + 0.11f * static_cast<float>(i));
            // Heights step through four values, 0.5 to 0.74 of the picture, and then repeat. The
            // hills are painted later and hide the lower floors.
            const float top = h * (0.5f + 0.08f * static_cast<float>((i * 5) % 4));
            p.RoundedRect(x, h * 0.3f, x + w * 0.08f, top, 2.0f,
                          i % 3 == 1 ? Rgb(0xB0503A) : Rgb(0x9AA3AE));
            // Rows of windows 12 pixels apart. Stopping 8 below the roof leaves at least 4 pixels
            // of wall above a 4-pixel row: a roof at 108 gets rows at about 73, 85 and 97.
            for (float y = h * 0.34f; y < top - 8.0f; y += 12.0f)
                p.RoundedRect(x + 4.0f, y, x + w * 0.08f - 4.0f, y + 4.0f, 1.0f, Rgb(0x2E3B55));
        }
    else
        p.Circle({w * 0.82f, h * 0.78f}, h * 0.09f, Color(1.0f, 0.97f, 0.85f, 0.9f));
    p.Polygon({{0.0f, h * 0.3f},
               {0.0f, h * 0.5f},
               {w * 0.2f, h * 0.62f},
               {w * 0.42f, h * 0.46f},
               {w * 0.62f, h * 0.58f},
               {w * 0.85f, h * 0.44f},
               {w, h * 0.52f},
               {w, h * 0.3f}},
              m.hills);
    // Reaches up to 0.34, above the hills' base at 0.3, so no sky shows between them.
    p.Polygon({{0.0f, 0.0f}, {0.0f, h * 0.34f}, {w, h * 0.34f}, {w, 0.0f}}, m.ground);
    // A winding road.
    p.Polygon({{w * 0.1f, 0.0f}, {w * 0.44f, h * 0.34f}, {w * 0.52f, h * 0.34f}, {w * 0.46f, 0.0f}},
              Rgb(0x34373D));
    // Runs between the midpoints of the road's ends: 0.28 lies halfway between 0.1 and 0.46, and
    // 0.48 between 0.44 and 0.52.
    p.Line({w * 0.28f, 0.0f}, {w * 0.48f, h * 0.34f}, 2.0f, Color(1, 1, 1, 0.7f));
    p.RoundedRect(0.0f, 0.0f, w, 44.0f, 0.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Label(fonts.bold, name, {w * 0.5f, 22.0f}, 26, w - 24.0f, Color::white());
    return p.picture();
}

RgbaPixels ModeBadge(const ArtFonts& fonts, const std::string& mode) {
    // These two values stand for a mode that none of the names below match.
    Color color = Rgb(0x3DAA4F);
    int stars = 1;
    if (mode == "Normal") {
        color = Rgb(0x3B82D6);
        stars = 2;
    } else if (mode == "Hard") {
        color = Rgb(0xE5484D);
        stars = 3;
    } else if (mode == "Challenge") {
        color = Rgb(0x8E5BD6);
        stars = 4;
    }
    // No caption: the mode list writes the name under the badge.
    (void)fonts;
    (void)mode;
    Painter p = ItemCard(color);
    p.Circle({kS * 0.5f, kS * 0.5f}, kS * 0.34f, color);
    const float step = kS * 0.14f;
    // Centres the row whatever its length: one star sits at 96, while four start 1.5 steps to the
    // left, at about 56, and end at about 136.
    const float first = kS * 0.5f - step * static_cast<float>(stars - 1) * 0.5f;
    for (int i = 0; i < stars; ++i)
        p.Star({first + step * static_cast<float>(i), kS * 0.5f}, kS * 0.075f, kS * 0.032f,
               Rgb(0xFFC928));
    return p.picture();
}
