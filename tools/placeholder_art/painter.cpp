/*
 * Rasterises simple shapes into an RGBA byte picture through distance functions. A shape method
 * hands Shape a box and a function giving the signed distance to its outline; Shape samples that
 * at pixel centres, Coverage turns it into a soft edge, and Blend composites the result. Paste and
 * Label skip the distance step and feed Blend their own coverage, while Fill and VerticalGradient
 * overwrite pixels outright. The picture is the only state, so later calls land on top of earlier
 * ones.
 */
#include "tools/placeholder_art/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/ui/true_type_font.h"
#include "platform/ui/utf8.h"

using engine::Color;
using engine::Vector2;

namespace {

// Spreads an edge over one pixel: a distance of -0.5 gives 1, 0 gives 0.5, 0.25 gives 0.25, and
// 0.5 or more gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    // Clamping t to the segment makes points past an end measure to that end, which is what rounds
    // the ends of Line. A zero-length segment takes t = 0, so repeated points measure to a instead
    // of dividing by zero.
    const float t =
        length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

}  // namespace

Painter::Painter(int width, int height) {
    picture_.width = width;
    picture_.height = height;
    // Zero bytes mean transparent black. The cast comes first so the product is computed in size_t
    // rather than int.
    picture_.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
}

void Painter::Blend(int x, int y, const Color& color, float coverage) {
    // Pixels outside the picture are dropped here, which lets Paste and Label hang over an edge.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps out above zero for the division below.
    if (a <= 0.0f) return;
    uint8_t* p = picture_.At(x, y);
    const float below = static_cast<float>(p[3]) / 255.0f;
    // Source-over with colour stored unpremultiplied, hence the division by out. Half-covered
    // white over opaque black gives grey 128 at alpha 255; over a transparent pixel it stays pure
    // white at alpha 128, with no dark fringe.
    const float out = a + below * (1.0f - a);
    const float source[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float mixed =
            (source[c] * a + static_cast<float>(p[c]) / 255.0f * below * (1.0f - a)) / out;
        p[c] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
    }
    p[3] = static_cast<uint8_t>(std::lround(out * 255.0f));
}

template <class Distance>
void Painter::Shape(float x0, float y0, float x1, float y1, const Color& color, Distance distance) {
    // The box grows by a pixel on each side because soft edges reach half a pixel past the
    // outline, then is clipped to the picture. A box wholly outside leaves the loops empty.
    const int xa = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int ya = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int xb = std::min(width() - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int yb = std::min(height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            Blend(x, y, color, Coverage(distance(p)));
        }
}

void Painter::Fill(const Color& color) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            uint8_t* p = picture_.At(x, y);
            // Replaces alpha as well as colour, with no blending. Components must already lie in
            // 0..1, as nothing clamps them before the cast.
            p[0] = static_cast<uint8_t>(std::lround(color.r * 255.0f));
            p[1] = static_cast<uint8_t>(std::lround(color.g * 255.0f));
            p[2] = static_cast<uint8_t>(std::lround(color.b * 255.0f));
            p[3] = static_cast<uint8_t>(std::lround(color.a * 255.0f));
        }
}

void Painter::VerticalGradient(const Color& top, const Color& bottom) {
    for (int y = 0; y < height(); ++y) {
        // Row 0 is the bottom, so t = 0 picks the bottom colour; a picture one row high takes that
        // colour too.
        const float t =
            height() > 1 ? static_cast<float>(y) / static_cast<float>(height() - 1) : 0.0f;
        const Color c = Color::Lerp(bottom, top, t);
        for (int x = 0; x < width(); ++x) {
            uint8_t* p = picture_.At(x, y);
            p[0] = static_cast<uint8_t>(std::lround(c.r * 255.0f));
            p[1] = static_cast<uint8_t>(std::lround(c.g * 255.0f));
            p[2] = static_cast<uint8_t>(std::lround(c.b * 255.0f));
            p[3] = static_cast<uint8_t>(std::lround(c.a * 255.0f));
        }
    }
}

void Painter::RoundedRect(float x0, float y0, float x1, float y1, float radius,
                          const Color& color) {
    const Vector2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const Vector2 half{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    // Capping the radius at the shorter half side keeps the inner box, half minus r, from turning
    // negative.
    const float r = std::min({radius, half.x, half.y});
    Shape(x0, y0, x1, y1, color, [&](const Vector2& p) {
        // qx and qy measure how far p lies beyond the box shrunk by r. For a 100 by 40 box with
        // radius 10, the middle of the right side gives qx = 10, qy = -10 and a distance of 0; the
        // square corner gives hypot(10, 10) - 10, about 4.1 outside; the centre gives -20.
        const float qx = std::abs(p.x - centre.x) - (half.x - r);
        const float qy = std::abs(p.y - centre.y) - (half.y - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

void Painter::Circle(const Vector2& centre, float radius, const Color& color) {
    Shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, color,
          [&](const Vector2& p) { return Vector2::Distance(p, centre) - radius; });
}

void Painter::Ring(const Vector2& centre, float radius, float thickness, const Color& color) {
    Shape(centre.x - radius - thickness, centre.y - radius - thickness,
          centre.x + radius + thickness, centre.y + radius + thickness, color,
          [&](const Vector2& p) {
              // The radius runs along the middle of the stroke, with half the thickness on either
              // side.
              return std::abs(Vector2::Distance(p, centre) - radius) - thickness * 0.5f;
          });
}

void Painter::Line(const Vector2& a, const Vector2& b, float thickness, const Color& color) {
    const float h = thickness * 0.5f;
    Shape(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
          std::max(a.y, b.y) + h, color,
          [&](const Vector2& p) { return SegmentDistance(p, a, b) - h; });
}

void Painter::Polygon(const std::vector<Vector2>& points, const Color& color) {
    if (points.size() < 3) return;
    Vector2 min = points[0];
    Vector2 max = points[0];
    for (const Vector2& p : points) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    Shape(min.x, min.y, max.x, max.y, color, [&](const Vector2& p) {
        float nearest = engine::Mathf::Infinity;
        bool inside = false;
        // j trails i and starts at the last point, so the outline closes itself and the first
        // point need not be repeated.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2& a = points[i];
            const Vector2& b = points[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed to the right of p flips inside, so winding order
            // doesn't matter and concave outlines work. The first condition rejects horizontal
            // edges, which also keeps b.y - a.y from being zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

void Painter::Star(const Vector2& centre, float outer, float inner, const Color& color) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up; even ones are the tips and odd ones
        // the notches.
        const float angle =
            engine::Mathf::PI * 0.5f + static_cast<float>(i) * engine::Mathf::PI / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    Polygon(points, color);
}

void Painter::Paste(const engine::RgbaPixels& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column) {
            const uint8_t* p = picture.At(column, row);
            // The source alpha goes in as coverage, so the colour's own alpha is 1; otherwise it
            // would count twice.
            const Color color{static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
                              static_cast<float>(p[2]) / 255.0f, 1.0f};
            Blend(x + column, y + row, color, static_cast<float>(p[3]) / 255.0f);
        }
}

void Painter::Label(const engine::TrueTypeFont& font, std::string_view text, const Vector2& centre,
                    int fontSize, float maxWidth, const Color& color, bool shadow) {
    const std::u32string chars = engine::DecodeUtf8(text);
    auto widthAt = [&](int size) {
        float w = 0.0f;
        for (size_t i = 0; i < chars.size(); ++i) {
            w += font.Glyph(chars[i], size).advance;
            if (i + 1 < chars.size()) w += font.Kerning(chars[i], chars[i + 1], size);
        }
        return w;
    };
    // Shrinks one size at a time and stops at 6, so a very long text can still exceed maxWidth.
    int size = fontSize;
    while (size > 6 && widthAt(size) > maxWidth) --size;
    const engine::LineMetrics line = font.Line(size);
    // Centres the line's full height, taking descent as a positive depth: with ascent 30 and
    // descent 10 the baseline sits 10 below the centre and the line spans 20 either way.
    const float baseline = centre.y - (line.ascent - line.descent) * 0.5f;
    const float left = centre.x - widthAt(size) * 0.5f;
    const engine::GlyphAtlas& atlas = font.atlas();
    auto draw = [&](const Vector2& offset, const Color& ink) {
        float pen = left;
        for (size_t i = 0; i < chars.size(); ++i) {
            const engine::GlyphMetrics g = font.Glyph(chars[i], size);
            if (g.visible) {
                // Turns the normalised atlas position back into whole texels, so the glyph is
                // copied texel for pixel.
                const int ax =
                    static_cast<int>(std::lround(g.uv.x * static_cast<float>(atlas.width())));
                const int ay =
                    static_cast<int>(std::lround(g.uv.y * static_cast<float>(atlas.height())));
                // Only the drawing position is rounded. The pen stays fractional, so rounding
                // errors don't add up along the text.
                const int gx = static_cast<int>(std::lround(pen + g.quad.x + offset.x));
                const int gy = static_cast<int>(std::lround(baseline + g.quad.y + offset.y));
                for (int y = 0; y < static_cast<int>(g.quad.height); ++y)
                    for (int x = 0; x < static_cast<int>(g.quad.width); ++x)
                        Blend(gx + x, gy + y, ink,
                              static_cast<float>(atlas.At(ax + x, ay + y)) / 255.0f);
            }
            pen += g.advance;
            if (i + 1 < chars.size()) pen += font.Kerning(chars[i], chars[i + 1], size);
        }
    };
    if (shadow) {
        // The offset grows with the final size, 4 pixels at size 64 and never under 1, and goes
        // right and down since y points up. It is drawn first so the text covers it, and its alpha
        // follows the label's.
        const float d = std::max(1.0f, static_cast<float>(size) / 16.0f);
        draw({d, -d}, Color(0.0f, 0.0f, 0.0f, 0.45f * color.a));
    }
    draw({0.0f, 0.0f}, color);
}
