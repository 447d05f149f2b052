/*
 * Turns an ImageGeometry into vertices. BuildImageMesh picks the path by image type: a single
 * quad, a bordered grid, or a partial fill. Bars crop a quad or reuse the sliced path, while the
 * radial methods build a triangle fan around a centre. Positions and texture coordinates are cut
 * by the same fractions in the cropped and radial fills, so those uncover the picture without
 * stretching it.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct Quad {
    Rect position;
    Rect uv;
};

// Corners run bottom-left, top-left, top-right, bottom-right, with positions and texture
// coordinates in the same order; changing one list alone would twist the picture.
void AddQuad(VertexHelper& vh, const Quad& q, const Color& color) {
    const Rect& p = q.position;
    const Rect& t = q.uv;
    const UIVertex quad[4] = {
        {Vector3(p.xMin(), p.yMin(), 0.0f), color, Vector2(t.xMin(), t.yMin())},
        {Vector3(p.xMin(), p.yMax(), 0.0f), color, Vector2(t.xMin(), t.yMax())},
        {Vector3(p.xMax(), p.yMax(), 0.0f), color, Vector2(t.xMax(), t.yMax())},
        {Vector3(p.xMax(), p.yMin(), 0.0f), color, Vector2(t.xMax(), t.yMin())},
    };
    vh.AddUIVertexQuad(quad);
}

Rect SpriteUv(const Sprite* sprite) {
    return sprite ? sprite->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

// The aspect comes from the sprite's own rect. Without a sprite there is no aspect to keep, so the
// full rectangle is used.
Rect DrawingRect(const ImageGeometry& g) {
    if (!g.preserveAspect || !g.sprite) return g.rect;
    return FitAspect(g.rect, g.pivot, g.sprite->rect.size());
}

// Needs a sprite, as it is dereferenced at once; both callers check for one first.
void BuildSliced(const ImageGeometry& g, VertexHelper& vh) {
    const Sprite& sprite = *g.sprite;
    // Denser sprites get thinner borders: 200 pixels per unit gives a factor of 0.5, so a 20-pixel
    // border is drawn 10 wide.
    const float unitsPerPixel = sprite.pixelsPerUnit > 0.0f ? 100.0f / sprite.pixelsPerUnit : 1.0f;
    // Border in canvas units, shrunk evenly when the rectangle is smaller than the borders.
    float left = sprite.border.x * unitsPerPixel, bottom = sprite.border.y * unitsPerPixel;
    float right = sprite.border.z * unitsPerPixel, top = sprite.border.w * unitsPerPixel;
    const Rect r = g.rect;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and meet without
    // overlapping. The middle column is then empty and gets skipped below.
    if (left + right > r.width && left + right > 0.0f) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = sprite.uvRect();
    const Vector2 tex = sprite.textureSize;
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // The texture cuts use the unscaled pixel borders, so a shrunken border still shows its whole
    // strip of the texture, only smaller.
    const float us[4] = {uv.xMin(), uv.xMin() + sprite.border.x / tex.x,
                         uv.xMax() - sprite.border.z / tex.x, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + sprite.border.y / tex.y,
                         uv.yMax() - sprite.border.w / tex.y, uv.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !g.fillCenter) continue;
            // Skips cells without area, such as the column of a border that is 0.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            AddQuad(vh,
                    {Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                     Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1])},
                    g.color);
        }
    }
}

// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 ExitPoint(const Vector2& centre, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 dir{std::cos(radians), std::sin(radians)};
    constexpr float kTiny = 1e-6f;
    float best = Mathf::Infinity;
    // For each axis, finds the distance to the side the ray is heading for and keeps the nearest.
    // From (0.5, 0.5) at 0 degrees only x moves, t is 0.5 and the exit is (1, 0.5). Components
    // near zero are skipped to avoid a huge or undefined quotient, and a side the centre already
    // lies on gives t = 0, which is ignored.
    for (int axis = 0; axis < 2; ++axis) {
        float t = Mathf::Infinity;
        if (dir[axis] > kTiny) t = (1.0f - centre[axis]) / dir[axis];
        if (dir[axis] < -kTiny) t = -centre[axis] / dir[axis];
        if (t > kTiny && t < best) best = t;
    }
    if (best == Mathf::Infinity) return centre;
    Vector2 p = centre + dir * best;
    // Rounding can leave the point slightly outside the square, which would sample beyond the
    // sprite's area.
    p.x = Mathf::Clamp01(p.x);
    p.y = Mathf::Clamp01(p.y);
    return p;
}

// The centre is in 0..1 coordinates of the rectangle. Angles are counter-clockwise from the right,
// and the range is positive whichever way the fill turns.
struct RadialSetup {
    Vector2 centre;
    float startDegrees;
    float rangeDegrees;
};

// The tables hold clockwise starts, and a counter-clockwise fill starts where the clockwise one
// ends. For Radial90 at origin 0, clockwise runs from 90 down to 0 degrees and counter-clockwise
// from 0 up to 90. A full circle needs no such shift. Origins outside the tables are clamped.
RadialSetup RadialFor(FillMethod method, int origin, bool clockwise) {
    switch (method) {
        case FillMethod::Radial90: {
            static constexpr Vector2 kCentres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kClockwiseStart[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = std::clamp(origin, 0, 3);
            return {kCentres[o], clockwise ? kClockwiseStart[o] : kClockwiseStart[o] - 90.0f,
                    90.0f};
        }
        case FillMethod::Radial180: {
            static constexpr Vector2 kCentres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kClockwiseStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};
            const int o = std::clamp(origin, 0, 3);
            return {kCentres[o], clockwise ? kClockwiseStart[o] : kClockwiseStart[o] - 180.0f,
                    180.0f};
        }
        default: {
            static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            return {{0.5f, 0.5f}, kStart[std::clamp(origin, 0, 3)], 360.0f};
        }
    }
}

void BuildRadial(const ImageGeometry& g, const Rect& r, const Rect& uv, VertexHelper& vh) {
    const RadialSetup setup = RadialFor(g.fillMethod, g.fillOrigin, g.fillClockwise);
    const float direction = g.fillClockwise ? -1.0f : 1.0f;
    const float sweep = setup.rangeDegrees * g.fillAmount;
    // Boundary points along the sweep: its two ends and every square corner in between.
    std::vector<float> along{0.0f, sweep};
    static constexpr Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& corner : kCorners) {
        const Vector2 d = corner - setup.centre;
        // A corner that is the centre itself has no direction, so no angle can be taken from it.
        if (d.sqrMagnitude() < 1e-12f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Measures the corner's angle from the start, in the direction of travel. For Radial360
        // clockwise from the bottom, corner (0, 0) lies at -135 degrees and its offset is (-135 +
        // 90) * -1 = 45. A fill of 0.25 sweeps 90 degrees, so this corner is included.
        const float offset = Mathf::Repeat((angle - setup.startDegrees) * direction, 360.0f);
        if (offset > 0.0f && offset < sweep) along.push_back(offset);
    }
    // The fan joins neighbouring points, so they must follow the sweep; corners were added in
    // table order.
    std::sort(along.begin(), along.end());
    const auto toVertex = [&](const Vector2& n) {
        return UIVertex{Vector3(r.x + n.x * r.width, r.y + n.y * r.height, 0.0f), g.color,
                        Vector2(uv.x + n.x * uv.width, uv.y + n.y * uv.height)};
    };
    const int centre = vh.currentVertCount();
    vh.AddVert(toVertex(setup.centre));
    for (float offset : along)
        vh.AddVert(toVertex(ExitPoint(setup.centre, setup.startDegrees + direction * offset)));
    const int points = static_cast<int>(along.size());
    // Each pair of neighbours forms a triangle with the centre: offsets 0, 45 and 90 give two
    // triangles.
    for (int i = 1; i < points; ++i) vh.AddTriangle(centre, centre + i, centre + i + 1);
}

void BuildFilled(const ImageGeometry& g, VertexHelper& vh) {
    const float amount = Mathf::Clamp01(g.fillAmount);
    if (amount <= 0.0f) return;
    const Rect r = DrawingRect(g);
    const Rect uv = SpriteUv(g.sprite);
    const bool bordered = g.sprite && (g.sprite->border.x > 0 || g.sprite->border.z > 0);
    if (g.fillMethod == FillMethod::Horizontal && bordered) {
        // A bar of a bordered sprite keeps its rounded ends: the filled part is drawn sliced.
        ImageGeometry part = g;
        part.rect = r;
        // BuildSliced shrinks the borders by itself once the filled part is narrower than both of
        // them.
        part.rect.width = r.width * amount;
        if (g.fillOrigin == 1) part.rect.x = r.xMax() - part.rect.width;
        BuildSliced(part, vh);
        return;
    }
    if (g.fillMethod == FillMethod::Horizontal || g.fillMethod == FillMethod::Vertical) {
        Rect p = r;
        Rect t = uv;
        const bool fromEnd = g.fillOrigin == 1;
        if (g.fillMethod == FillMethod::Horizontal) {
            // Position and texture lose the same share. At 0.25 of a 200-wide bar, 50 remain, and
            // a fill from the right starts 150 in.
            p.width *= amount;
            t.width *= amount;
            if (fromEnd) {
                p.x = r.xMax() - p.width;
                t.x = uv.xMax() - t.width;
            }
        } else {
            p.height *= amount;
            t.height *= amount;
            if (fromEnd) {
                p.y = r.yMax() - p.height;
                t.y = uv.yMax() - t.height;
            }
        }
        AddQuad(vh, {p, t}, g.color);
        return;
    }
    // BuildRadial reads the amount from the struct, so it gets a copy with the clamped value.
    ImageGeometry clamped = g;
    clamped.fillAmount = amount;
    BuildRadial(clamped, r, uv, vh);
}

}  // namespace

Rect FitAspect(const Rect& rect, const Vector2& pivot, const Vector2& spriteSize) {
    // Without positive sizes the ratios below would divide by zero or have no meaning.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    Rect fitted = rect;
    // A 200 by 100 sprite in a 100 by 100 rectangle has ratio 2 against 1, so the height drops to
    // 50; a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void BuildImageMesh(const ImageGeometry& g, VertexHelper& vh) {
    switch (g.type) {
        case ImageType::Sliced:
            // Without a sprite or any border there is nothing to slice, and a plain quad over the
            // full rectangle does.
            if (g.sprite && (g.sprite->border.x > 0 || g.sprite->border.y > 0 ||
                             g.sprite->border.z > 0 || g.sprite->border.w > 0)) {
                BuildSliced(g, vh);
                return;
            }
            AddQuad(vh, {g.rect, SpriteUv(g.sprite)}, g.color);
            return;
        case ImageType::Filled:
            BuildFilled(g, vh);
            return;
        case ImageType::Simple:
            AddQuad(vh, {DrawingRect(g), SpriteUv(g.sprite)}, g.color);
            return;
    }
}

}  // namespace engine
