/*
 * Paints the menu icons, the piles of money and the prize pictures. Each function makes its own
 * painter, lays shapes over one another from back to front and returns the picture, so reordering
 * calls changes what is visible. Coins, notes, gift boxes and blue button discs come from shared
 * helpers, which keeps them alike wherever they appear. Positions are mostly fractions of the
 * picture's side, with y growing upwards, so the icons scale with the requested size.
 */
#include <cmath>

#include "tools/placeholder_art/art.h"
#include "tools/placeholder_art/painter.h"

using engine::Color;
using engine::RgbaPixels;
using engine::Vector2;

namespace {

// In both sets the dark shade makes the rim, the middle one the face and the light one the marks.
// CheckIcon uses the greens too, so a change here reaches beyond the money.
constexpr Color kGold = Rgb(0xF5B921);
constexpr Color kGoldDark = Rgb(0xC98A0B);
constexpr Color kGoldLight = Rgb(0xFFE27A);
constexpr Color kGreen = Rgb(0x3DAA4F);
constexpr Color kGreenDark = Rgb(0x23743A);
constexpr Color kGreenLight = Rgb(0x9BE08E);

// The radius r is the outer edge, rim included; the face is a smaller disc on top, which leaves
// 0.14 r of dark rim showing.
void Coin(Painter& p, Vector2 c, float r) {
    p.Circle(c, r, kGoldDark);
    p.Circle(c, r * 0.86f, kGold);
    p.Ring(c, r * 0.66f, r * 0.08f, kGoldDark);
    p.Star(c, r * 0.45f, r * 0.2f, kGoldLight);
}

// Border, corners and marks are measured from the height alone, so they keep their shape on a
// wider note. In a CashIcon of size 100 the note is 48 high and runs from x = 6 to 94, which puts
// the side dots at 20.4 and 79.6.
void Note(Painter& p, float x0, float y0, float x1, float y1) {
    const float h = y1 - y0;
    p.RoundedRect(x0, y0, x1, y1, h * 0.12f, kGreenDark);
    p.RoundedRect(x0 + h * 0.07f, y0 + h * 0.07f, x1 - h * 0.07f, y1 - h * 0.07f, h * 0.08f,
                  kGreen);
    p.Circle({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, h * 0.26f, kGreenLight);
    // A smaller disc in the face colour turns the light disc into a ring.
    p.Circle({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, h * 0.15f, kGreen);
    p.Circle({x0 + h * 0.3f, (y0 + y1) * 0.5f}, h * 0.08f, kGreenLight);
    p.Circle({x1 - h * 0.3f, (y0 + y1) * 0.5f}, h * 0.08f, kGreenLight);
}

// Laid out for a square of side s with its corner at the origin. It takes no position, so to place
// it elsewhere it must be painted apart and pasted, as FlipCard does.
void Box(Painter& p, float s, const Color& color) {
    const Color ribbon = Rgb(0xFFD54A);
    p.RoundedRect(s * 0.16f, s * 0.12f, s * 0.84f, s * 0.62f, s * 0.04f, color);
    // The lid begins at 0.56, below the body's top at 0.62, so no gap can show between them.
    p.RoundedRect(s * 0.1f, s * 0.56f, s * 0.9f, s * 0.72f, s * 0.04f,
                  Color::Lerp(color, Color::white(), 0.25f));
    p.RoundedRect(s * 0.44f, s * 0.12f, s * 0.56f, s * 0.72f, 0.0f, ribbon);
    p.Circle({s * 0.4f, s * 0.78f}, s * 0.08f, ribbon);
    p.Circle({s * 0.6f, s * 0.78f}, s * 0.08f, ribbon);
    // The bow's loops end at 0.48 and 0.52; the knot, drawn last, spans 0.45 to 0.55 and closes
    // that gap.
    p.Circle({s * 0.5f, s * 0.74f}, s * 0.05f, Rgb(0xE0A800));
}

}  // namespace

RgbaPixels CoinIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    // A radius of 0.46 about the middle leaves a margin of 0.04, so the rim is not cut at the
    // picture's edge.
    Coin(p, {s * 0.5f, s * 0.5f}, s * 0.46f);
    return p.picture();
}

RgbaPixels CashIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    // A tilted note behind the front one. Only slivers of it show, at the lower right, where it
    // reaches down to 0.22, and at the upper left, where it reaches 0.74.
    p.Polygon({{s * 0.08f, s * 0.3f},
               {s * 0.86f, s * 0.22f},
               {s * 0.92f, s * 0.66f},
               {s * 0.14f, s * 0.74f}},
              kGreenDark);
    Note(p, s * 0.06f, s * 0.24f, s * 0.94f, s * 0.72f);
    return p.picture();
}

RgbaPixels StarIcon(int size, bool filled) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.47f};
    // The flag changes the colours alone. The outline is the same in both states, so a star does
    // not shift when an empty one is swapped for a filled one.
    p.Star(c, s * 0.48f, s * 0.22f, filled ? Rgb(0xD88A00) : Rgb(0x6B6F78));
    p.Star(c, s * 0.4f, s * 0.18f, filled ? Rgb(0xFFC928) : Rgb(0xA7ABB4));
    return p.picture();
}

RgbaPixels LockIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Color steel = Rgb(0x9AA3AE);
    // Drawn before the body, whose top at 0.56 hides the ring's lower part and leaves the upper
    // half as the shackle.
    p.Ring({s * 0.5f, s * 0.58f}, s * 0.2f, s * 0.09f, steel);
    p.RoundedRect(s * 0.2f, s * 0.08f, s * 0.8f, s * 0.56f, s * 0.08f, Rgb(0x5A6270));
    p.RoundedRect(s * 0.24f, s * 0.12f, s * 0.76f, s * 0.52f, s * 0.06f, Rgb(0xF2B33D));
    p.Circle({s * 0.5f, s * 0.36f}, s * 0.07f, Rgb(0x3B2A10));
    // The slot of the keyhole widens downwards; its top at 0.34 lies inside the round hole, which
    // hides the join.
    p.Polygon({{s * 0.47f, s * 0.18f},
               {s * 0.53f, s * 0.18f},
               {s * 0.52f, s * 0.34f},
               {s * 0.48f, s * 0.34f}},
              Rgb(0x3B2A10));
    return p.picture();
}

RgbaPixels AdsIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.RoundedRect(s * 0.06f, s * 0.18f, s * 0.94f, s * 0.82f, s * 0.14f, Rgb(0xE5484D));
    // The corners average to x = 0.49, so the triangle looks centred although its box runs from
    // 0.4 to 0.68.
    p.Polygon({{s * 0.4f, s * 0.32f}, {s * 0.68f, s * 0.5f}, {s * 0.4f, s * 0.68f}},
              Color::white());
    return p.picture();
}

RgbaPixels CloseIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.46f, Rgb(0xB3262B));
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.4f, Rgb(0xE5484D));
    p.Line({s * 0.33f, s * 0.33f}, {s * 0.67f, s * 0.67f}, s * 0.11f, Color::white());
    p.Line({s * 0.33f, s * 0.67f}, {s * 0.67f, s * 0.33f}, s * 0.11f, Color::white());
    return p.picture();
}

RgbaPixels CheckIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.46f, kGreenDark);
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.4f, kGreen);
    // Both strokes share the point (0.44, 0.35), the low corner of the tick.
    p.Line({s * 0.28f, s * 0.52f}, {s * 0.44f, s * 0.35f}, s * 0.11f, Color::white());
    p.Line({s * 0.44f, s * 0.35f}, {s * 0.73f, s * 0.66f}, s * 0.11f, Color::white());
    return p.picture();
}

RgbaPixels BackIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.46f, Rgb(0x1F5FA8));
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.4f, Rgb(0x3B82D6));
    p.Line({s * 0.3f, s * 0.5f}, {s * 0.7f, s * 0.5f}, s * 0.1f, Color::white());
    // The head's strokes start at the shaft's left end and go 0.18 across and 0.18 up or down,
    // which makes them 45 degrees steep.
    p.Line({s * 0.3f, s * 0.5f}, {s * 0.48f, s * 0.68f}, s * 0.1f, Color::white());
    p.Line({s * 0.3f, s * 0.5f}, {s * 0.48f, s * 0.32f}, s * 0.1f, Color::white());
    return p.picture();
}

RgbaPixels CoinPile(int size, int count) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const float r = s * 0.16f;
    // Coins stacked in columns from the middle outwards.
    const float columns[3] = {0.5f, 0.3f, 0.7f};
    // Coins go round the three columns and rise a level after each three. With count = 5 the
    // middle and left columns get two coins and the right one gets one. The middle column stands
    // half a radius higher. Nine coins fit whole, a tenth would pass the top edge, and a count of
    // zero draws none.
    for (int i = 0; i < count; ++i) {
        const int column = i % 3;
        const int level = i / 3;
        Coin(p,
             {s * columns[column],
              s * 0.22f + static_cast<float>(level) * r * 1.15f + (column == 0 ? r * 0.5f : 0.0f)},
             r);
    }
    return p.picture();
}

RgbaPixels CashPile(int size, int count) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    // Each note lies 0.11 higher than the one before and covers all but its lowest strip; the
    // sideways shift alternates so the pile looks loose. The sixth note ends at 0.14 + 0.55 + 0.3
    // = 0.99, so six is the most that fit.
    for (int i = 0; i < count; ++i) {
        const float y = s * 0.14f + static_cast<float>(i) * s * 0.11f;
        const float shift = (i % 2 == 0 ? -1.0f : 1.0f) * s * 0.03f;
        Note(p, s * 0.12f + shift, y, s * 0.88f + shift, y + s * 0.3f);
    }
    return p.picture();
}

RgbaPixels GiftBox(int size, const Color& color) {
    Painter p(size, size);
    Box(p, static_cast<float>(size), color);
    return p.picture();
}

// The prize says what it is by its picture alone: no words, which would stay in one language.
RgbaPixels EventReward(const ArtFonts& /*fonts*/, const std::string& kind) {
    // This size is fixed here, unlike the icons, whose callers choose theirs.
    constexpr int kSize = 192;
    const float s = static_cast<float>(kSize);
    Painter p(kSize, kSize);
    p.RoundedRect(0.0f, 0.0f, s, s, s * 0.12f, Rgb(0x233246));
    p.RoundedRect(s * 0.03f, s * 0.03f, s * 0.97f, s * 0.97f, s * 0.1f, Rgb(0x2F4A6B));
    if (kind == "RewardGold") {
        Coin(p, {s * 0.5f, s * 0.58f}, s * 0.28f);
    } else if (kind == "RewardCash") {
        Note(p, s * 0.16f, s * 0.4f, s * 0.84f, s * 0.76f);
    } else if (kind == "RewardGoldCash") {
        Note(p, s * 0.1f, s * 0.44f, s * 0.7f, s * 0.76f);
        // The coin follows the note because they overlap between x = 0.46 and 0.7, and the coin
        // belongs in front.
        Coin(p, {s * 0.66f, s * 0.5f}, s * 0.2f);
    } else if (kind == "RewardItem") {
        p.Circle({s * 0.5f, s * 0.58f}, s * 0.3f, Rgb(0x4C6C94));
        // A wheel: a dark tyre, a light rim inside it and a hub, on a blue disc that sets the tyre
        // off from the panel.
        p.Ring({s * 0.5f, s * 0.58f}, s * 0.22f, s * 0.07f, Rgb(0x1B1F24));
        p.Ring({s * 0.5f, s * 0.58f}, s * 0.13f, s * 0.05f, Rgb(0xC9D1DB));
        p.Circle({s * 0.5f, s * 0.58f}, s * 0.04f, Rgb(0xC9D1DB));
    } else {
        // Any kind not named above gets a star, so an unknown name still yields a usable picture.
        p.Star({s * 0.5f, s * 0.58f}, s * 0.3f, s * 0.13f, Rgb(0xFFC928));
        p.Star({s * 0.5f, s * 0.58f}, s * 0.16f, s * 0.07f, Rgb(0xFFF1B0));
    }
    return p.picture();
}

RgbaPixels FlipCard(const ArtFonts& /*fonts*/, const std::string& kind) {
    constexpr int kWidth = 192;
    constexpr int kHeight = 256;
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Painter p(kWidth, kHeight);
    p.RoundedRect(0.0f, 0.0f, w, h, 18.0f, Rgb(0xE8C15A));
    // Inset by 6 pixels, which leaves the gold below it as a border.
    p.RoundedRect(6.0f, 6.0f, w - 6.0f, h - 6.0f, 14.0f, Rgb(0xFFF6DC));
    if (kind == "CardCash") {
        Note(p, w * 0.14f, h * 0.42f, w * 0.86f, h * 0.7f);
    } else if (kind == "CardGold") {
        Coin(p, {w * 0.5f, h * 0.56f}, w * 0.28f);
    } else {
        // The box needs a square canvas at the origin, so it gets one as wide as the card, 192. It
        // is pasted at 256 / 5 = 51 in whole pixels and ends at 243, inside the card's 256. Any
        // kind other than the two above comes here.
        Painter box(kWidth, kWidth);
        Box(box, w, Rgb(0x8E44AD));
        p.Paste(box.picture(), 0, kHeight / 5);
    }
    return p.picture();
}

// The top bar's buttons: white marks on blue discs, like the back arrow.
namespace {

// BackIcon draws the same disc with its own copy of these radii and colours; change both together
// to keep the buttons matching.
void BarDisc(Painter& p, float s) {
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.46f, Rgb(0x1F5FA8));
    p.Circle({s * 0.5f, s * 0.5f}, s * 0.4f, Rgb(0x3B82D6));
}

}  // namespace

RgbaPixels ShopIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    BarDisc(p, s);
    // A trolley: basket, handle and two wheels.
    p.Polygon({{s * 0.3f, s * 0.62f},
               {s * 0.74f, s * 0.62f},
               {s * 0.68f, s * 0.4f},
               {s * 0.36f, s * 0.4f}},
              Color::white());
    // Three strokes joined end to end: the handle, the slope down behind the basket and the bar
    // under it.
    p.Line({s * 0.2f, s * 0.68f}, {s * 0.3f, s * 0.66f}, s * 0.06f, Color::white());
    p.Line({s * 0.3f, s * 0.66f}, {s * 0.38f, s * 0.34f}, s * 0.06f, Color::white());
    p.Line({s * 0.38f, s * 0.34f}, {s * 0.7f, s * 0.34f}, s * 0.06f, Color::white());
    p.Circle({s * 0.42f, s * 0.25f}, s * 0.06f, Color::white());
    p.Circle({s * 0.64f, s * 0.25f}, s * 0.06f, Color::white());
    return p.picture();
}

RgbaPixels InfoIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    BarDisc(p, s);
    // The dot ends at 0.63 and the stem starts at 0.56, so they stay apart.
    p.Circle({s * 0.5f, s * 0.7f}, s * 0.07f, Color::white());
    p.RoundedRect(s * 0.44f, s * 0.22f, s * 0.56f, s * 0.56f, s * 0.04f, Color::white());
    return p.picture();
}

RgbaPixels SettingsIcon(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    BarDisc(p, s);
    // A cog: eight teeth round a ring.
    const Vector2 c{s * 0.5f, s * 0.5f};
    // One tooth every 45 degrees, from 0.16 to 0.3 of the size. The disc drawn next has radius
    // 0.22, so it hides the inner ends and the teeth stand out by 0.08.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        const Vector2 d{std::cos(a), std::sin(a)};
        p.Line(c + d * (s * 0.16f), c + d * (s * 0.3f), s * 0.1f, Color::white());
    }
    p.Circle(c, s * 0.22f, Color::white());
    // The hole is paint in the inner blue of BarDisc, not transparency, so the two colours must
    // stay equal.
    p.Circle(c, s * 0.09f, Rgb(0x3B82D6));
    return p.picture();
}

RgbaPixels RadarBackdrop(int size) {
    Painter p(size, size);
    const float s = static_cast<float>(size);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // Three rings of the stat diamond and its two axes.
    for (float f : {1.0f, 0.66f, 0.33f}) {
        const float r = s * 0.47f * f;
        // Only the outer diamond gets a visible fill; the inner ones have alpha 0 and show as
        // outlines. The exact comparison with 1.0f holds because f is taken from the list without
        // any arithmetic.
        p.Polygon({{c.x, c.y + r}, {c.x + r, c.y}, {c.x, c.y - r}, {c.x - r, c.y}},
                  Rgb(0x3A4B63, f == 1.0f ? 0.9f : 0.0f));
        const float t = s * 0.008f;
        p.Line({c.x, c.y + r}, {c.x + r, c.y}, t, Rgb(0x7D8CA3));
        p.Line({c.x + r, c.y}, {c.x, c.y - r}, t, Rgb(0x7D8CA3));
        p.Line({c.x, c.y - r}, {c.x - r, c.y}, t, Rgb(0x7D8CA3));
        p.Line({c.x - r, c.y}, {c.x, c.y + r}, t, Rgb(0x7D8CA3));
    }
    // The axes use the same 0.47 as the outer diamond, so they end at its corners, and they come
    // after the fill so that it does not cover them.
    p.Line({c.x, c.y - s * 0.47f}, {c.x, c.y + s * 0.47f}, s * 0.006f, Rgb(0x7D8CA3));
    p.Line({c.x - s * 0.47f, c.y}, {c.x + s * 0.47f, c.y}, s * 0.006f, Rgb(0x7D8CA3));
    return p.picture();
}
