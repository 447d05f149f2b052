/*
 * Turns a scenery item, named by its kind, into a few boxes, cylinders and balls in the track's
 * material batches. Add sets up a local frame from the item's position, yaw and scale, then the
 * branch for the kind places parts in that frame, and the batches bake them into world space.
 * Reach answers how much room the same item takes, so its sizes have to agree with those drawn by
 * Add. Random-looking variety comes from the position alone, which makes a track look the same on
 * every build.
 */
#include "game/race/track/scenery_pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/mathf.h"
#include "platform/render/primitive_meshes.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Built on first use and shared from then on. The unit size matters: the size passed to a part
// then equals its finished dimensions before the piece's scale.
const engine::Mesh& UnitBox() {
    static const engine::MeshPtr mesh = engine::PrimitiveMeshes::Box({1, 1, 1});
    return *mesh;
}
const engine::Mesh& UnitCylinder() {
    static const engine::MeshPtr mesh = engine::PrimitiveMeshes::Cylinder(0.5f, 1.0f, 12);
    return *mesh;
}
const engine::Mesh& UnitSphere() {
    static const engine::MeshPtr mesh = engine::PrimitiveMeshes::Sphere(0.5f, 12, 8);
    return *mesh;
}

// A piece in its own frame: parts are placed by their centre relative to the foot.
struct Piece {
    SceneryBatches& batches;
    Vector3 foot;
    Quaternion turn;
    // Multiplies both the offsets and the sizes of the parts, so a piece grows about its foot and
    // keeps its proportions.
    float scale;

    // Works in the piece's frame: `centre` is scaled, turned and added to the foot, while `tilt`
    // turns the part about its own centre before the piece's yaw applies. Taper runs along the
    // shape's own height, so it follows the tilt.
    void Part(std::string_view material, const engine::Mesh& shape, const Vector3& centre,
              const Vector3& size, float taper = 0.0f,
              const Quaternion& tilt = Quaternion::identity()) const {
        batches.Add(material, shape, foot + turn * (centre * scale), turn * tilt, size * scale,
                    taper);
    }
    void Box(std::string_view m, const Vector3& c, const Vector3& s) const {
        Part(m, UnitBox(), c, s);
    }
    void Cylinder(std::string_view m, const Vector3& c, float diameter, float height,
                  float taper = 0.0f) const {
        Part(m, UnitCylinder(), c, {diameter, height, diameter}, taper);
    }
    void Ball(std::string_view m, const Vector3& c, const Vector3& s) const {
        Part(m, UnitSphere(), c, s);
    }
};

// A fixed number from a position, so rows of pieces vary the same way every time.
float Hash(const Vector3& p, float salt) {
    // The large factor leaves only the fraction to matter, giving a value from 0 to 1 that jumps
    // between neighbouring positions. Height is not used, so two pieces at the same x and z vary
    // alike.
    const float h = std::sin(p.x * 12.9898f + p.z * 78.233f + salt * 37.719f) * 43758.5453f;
    return h - std::floor(h);
}

std::string Or(const std::string& chosen, const char* fallback) {
    return chosen.empty() ? std::string(fallback) : chosen;
}

// A zero vector means that no size was given. The fallback replaces the whole vector, so an item
// that sets one component has to set the others it needs too.
Vector3 SizeOr(const Vector3& size, const Vector3& fallback) {
    return size == Vector3::zero() ? fallback : size;
}

// Two overlapping cones on a short trunk. With h = 10 the lower runs from 1.5 to 7.5 and the upper
// from 5.2 to 10.2.
void Pine(const Piece& p, float variation) {
    const float h = 7.0f + 4.0f * variation;
    p.Cylinder("trunk", {0, 1.0f, 0}, 0.5f, 2.0f);
    p.Cylinder("pine", {0, 1.5f + h * 0.3f, 0}, 4.0f, h * 0.6f, 1.0f);
    p.Cylinder("pine", {0, 1.5f + h * 0.62f, 0}, 3.0f, h * 0.5f, 1.0f);
}

void LeafyTree(const Piece& p, const std::string& leaves, float variation) {
    const float h = 3.0f + 1.5f * variation;
    p.Cylinder("trunk", {0, h / 2.0f, 0}, 0.5f, h);
    // The crown is 4 high around h + 1.6, so it starts 0.4 below the trunk's top and hides the
    // join.
    p.Ball(leaves, {0, h + 1.6f, 0}, {4.5f, 4.0f, 4.5f});
    p.Ball(leaves, {0.9f, h + 2.6f, 0.4f}, {3.0f, 2.8f, 3.0f});
}

void Palm(const Piece& p) {
    const float h = 8.0f;
    // Leaning an 8 metre trunk by 6 degrees moves its top about 0.4 sideways from its centre. The
    // centre at x = 0.4 therefore keeps the foot near 0 and puts the top near 0.8, where the
    // leaves are attached.
    p.Part("palm_trunk", UnitCylinder(), {0.4f, h / 2.0f, 0}, {0.45f, h, 0.45f}, 0.3f,
           Quaternion::Euler(0, 0, -6));
    // Each leaf is centred on the trunk's top and pitched before it is turned, so the six keep the
    // same slope while spreading 60 degrees apart.
    for (int k = 0; k < 6; ++k)
        p.Part("palm_leaves", UnitBox(), {0.8f, h, 0}, {0.9f, 0.12f, 4.5f}, 0.0f,
               Quaternion::Euler(0, 60.0f * static_cast<float>(k), 0) *
                   Quaternion::Euler(-18, 0, 0) * Quaternion::Euler(0, 0, 0));
}

void Cactus(const Piece& p, float variation) {
    const float h = 3.0f + 2.0f * variation;
    p.Cylinder("cactus", {0, h / 2.0f, 0}, 0.7f, h);
    p.Ball("cactus", {0, h, 0}, {0.7f, 0.7f, 0.7f});
    // Each arm is a stub beside the stem and a taller upright further out. With h = 4 the right
    // upright spans 1.7 to 3.1, which covers the stub's centre at 1.8.
    p.Cylinder("cactus", {0.7f, h * 0.45f, 0}, 0.45f, 0.45f);
    p.Cylinder("cactus", {0.95f, h * 0.6f, 0}, 0.45f, h * 0.35f);
    p.Cylinder("cactus", {-0.7f, h * 0.6f, 0}, 0.45f, 0.45f);
    p.Cylinder("cactus", {-0.95f, h * 0.72f, 0}, 0.45f, h * 0.3f);
}

void Building(const Piece& p, const Vector3& size, const std::string& wall, bool night) {
    p.Box(wall, {0, size.y / 2.0f, 0}, size);
    p.Box("roof_flat", {0, size.y + 0.3f, 0}, {size.x + 0.4f, 0.6f, size.z + 0.4f});
    // Bands of windows on every side, one per storey.
    const char* glass = night ? "windows_lit" : "windows";
    // A band's top edge is at y + 1.5, so the test keeps it below the roof. A height of 20 gives
    // bands at 3, 6.5, 10, 13.5 and 17; a height of 4.5 or less gives none.
    for (float y = 3.0f; y + 1.5f < size.y; y += 3.5f) {
        // Panes are 0.1 thick and centred 0.05 outside the wall, so they stand in front of it
        // instead of sharing its surface.
        p.Box(glass, {0, y + 0.8f, size.z / 2.0f + 0.05f}, {size.x * 0.85f, 1.4f, 0.1f});
        p.Box(glass, {0, y + 0.8f, -size.z / 2.0f - 0.05f}, {size.x * 0.85f, 1.4f, 0.1f});
        p.Box(glass, {size.x / 2.0f + 0.05f, y + 0.8f, 0}, {0.1f, 1.4f, size.z * 0.85f});
        p.Box(glass, {-size.x / 2.0f - 0.05f, y + 0.8f, 0}, {0.1f, 1.4f, size.z * 0.85f});
    }
}

// Seats rising away from the road (the stand faces -z in its own frame, toward the track).
void Grandstand(const Piece& p, const Vector3& size, const std::string& seats) {
    const int steps = 6;
    const float depth = size.z / static_cast<float>(steps);
    // Each step is a solid block from the ground up, 1 metre taller than the one before. With a
    // depth of 12, the first is centred at z = -5 and is 1 high, the last at z = 5 and 6 high.
    for (int k = 0; k < steps; ++k) {
        const float h = 1.0f + 1.0f * static_cast<float>(k);
        const float z = -size.z / 2.0f + depth * (static_cast<float>(k) + 0.5f);
        p.Box("stand_frame", {0, h / 2.0f, z}, {size.x, h, depth});
        p.Box(k % 2 == 0 ? seats : "stand_seats_alt", {0, h + 0.25f, z - depth * 0.2f},
              {size.x * 0.98f, 0.5f, depth * 0.5f});
    }
    const float back = size.z / 2.0f;
    const float top = 1.0f + static_cast<float>(steps) + 3.0f;
    p.Box("stand_frame", {0, top / 2.0f, back}, {size.x, top, 0.5f});
    // The extra 0.1 lets the last post through when rounding carries x slightly past the edge. A
    // 40 metre stand gets posts at -20, -10, 0, 10 and 20.
    for (float x = -size.x / 2.0f; x <= size.x / 2.0f + 0.1f; x += size.x / 4.0f)
        p.Box("stand_frame", {x, top / 2.0f, -size.z / 2.0f + 0.3f}, {0.4f, top, 0.4f});
    p.Part("stand_roof", UnitBox(), {0, top + 0.2f, 0}, {size.x + 1.0f, 0.4f, size.z + 2.0f}, 0.0f,
           Quaternion::Euler(-6, 0, 0));
}

void Lamp(const Piece& p, std::vector<Vector3>& lamps, float height) {
    p.Cylinder("lamp_pole", {0, height / 2.0f, 0}, 0.25f, height);
    p.Box("lamp_pole", {0, height, -1.0f}, {0.2f, 0.2f, 2.2f});
    p.Box("lamp_glow", {0, height - 0.15f, -2.0f}, {0.7f, 0.2f, 0.9f});
    // The light hangs below the glowing box at the arm's end. Batches keep no record of parts, so
    // the world position is worked out here with the same scale, turn and foot order as Part; the
    // two have to change together.
    lamps.push_back(p.foot + p.turn * (Vector3(0, height - 0.6f, -2.0f) * p.scale));
}

void Barn(const Piece& p, const Vector3& size, const std::string& wall) {
    p.Box(wall, {0, size.y / 2.0f, 0}, size);
    // The roof rises 2 over half the width, and each panel is the long side of that triangle. A
    // width of 10 gives a panel 5.39 long at 21.8 degrees; centring it a quarter width out and 1
    // up makes the two meet in the middle.
    const float slope = std::sqrt(size.x * size.x / 4.0f + 4.0f);
    const float angle = std::atan2(2.0f, size.x / 2.0f) * engine::Mathf::Rad2Deg;
    p.Part("roof", UnitBox(), {-size.x / 4.0f, size.y + 1.0f, 0}, {slope, 0.3f, size.z + 0.6f}, 0,
           Quaternion::Euler(0, 0, angle));
    p.Part("roof", UnitBox(), {size.x / 4.0f, size.y + 1.0f, 0}, {slope, 0.3f, size.z + 0.6f}, 0,
           Quaternion::Euler(0, 0, -angle));
    p.Box("stand_frame", {0, size.y * 0.35f, size.z / 2.0f + 0.05f},
          {size.x * 0.4f, size.y * 0.7f, 0.1f});
}

}  // namespace

// Matches the exact spelling. A new kind needs an entry here and a branch in both Reach and Add;
// Add draws nothing for a name it does not have.
bool SceneryPieces::Known(std::string_view kind) {
    static const char* const kinds[] = {"pine",       "tree",  "autumn_tree", "palm",  "cactus",
                                        "rock",       "hill",  "mountain",    "mesa",  "building",
                                        "grandstand", "water", "lamp",        "tyres", "container",
                                        "tank",       "barn",  "lighthouse"};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

float SceneryPieces::Reach(const TrackSceneryItem& item) {
    const float s = item.scale;
    // Half the diagonal of the footprint, which covers a rectangular base at any yaw: 14 by 14
    // gives 9.9. The fallbacks repeat the default sizes in Add, and changing one alone would make
    // the clearance disagree with what is drawn.
    const auto half = [&](const Vector3& fallback) {
        const Vector3 size = SizeOr(item.size, fallback);
        return 0.5f * std::sqrt(size.x * size.x + size.z * size.z) * s;
    };
    const std::string& k = item.kind;
    if (k == "pine" || k == "tree" || k == "autumn_tree") return 2.5f * s;
    if (k == "palm") return 3.5f * s;
    // The outer tyre stacks are centred 1 metre out with a radius of 0.475, so they end just
    // inside 1.5.
    if (k == "cactus" || k == "tyres") return 1.5f * s;
    // Covers the pole only; the arm stretches about 2 metres towards the piece's -z side.
    if (k == "lamp") return 0.5f * s;
    if (k == "rock") return half({4, 2, 4});
    if (k == "hill") return half({80, 20, 80});
    if (k == "mountain") return half({120, 60, 120});
    if (k == "mesa") return half({40, 25, 30});
    if (k == "building") return half({14, 20, 14});
    if (k == "grandstand") return half({40, 8, 12});
    if (k == "water") return half({60, 0, 60});
    if (k == "container") return half({12, 2.6f, 2.5f});
    if (k == "tank") return half({10, 10, 10});
    if (k == "barn") return half({10, 6, 14});
    if (k == "lighthouse") return 3.0f * s;
    return 1.0f * s;
}

void SceneryPieces::Add(SceneryBatches& batches, const TrackSceneryItem& item,
                        const Vector3& position, bool night, std::vector<Vector3>& lamps) {
    const Piece p{batches, position, Quaternion::Euler(0, item.yaw, 0), item.scale};
    const float variation = Hash(position, 1.0f);
    const std::string& k = item.kind;
    if (k == "pine") {
        Pine(p, variation);
    } else if (k == "tree") {
        LeafyTree(p, Or(item.material, "leaves"), variation);
    } else if (k == "autumn_tree") {
        static const char* const colours[] = {"autumn_orange", "autumn_red", "autumn_yellow"};
        // Multiplying by 2.999 instead of 3 keeps the index at 2 even when the variation is 1. A
        // variation of 0.5 gives 1.4995 and picks the second colour.
        LeafyTree(p, Or(item.material, colours[static_cast<int>(variation * 2.999f)]), variation);
    } else if (k == "palm") {
        Palm(p);
    } else if (k == "cactus") {
        Cactus(p, variation);
    } else if (k == "rock") {
        const Vector3 size = SizeOr(item.size, {4, 2, 4});
        // The ball is sunk so that it looks bedded in the ground: for a height of 2 it reaches
        // from -1 to 2.2.
        p.Ball(Or(item.material, "rock"), {0, size.y * 0.3f, 0},
               Vector3(size.x, size.y * 1.6f, size.z));
    } else if (k == "hill") {
        const Vector3 size = SizeOr(item.size, {80, 20, 80});
        // Centred on the foot at twice the height, so only the upper half shows and its top is at
        // size.y.
        p.Ball(Or(item.material, "hill_grass"), {0, 0, 0}, {size.x, size.y * 2.0f, size.z});
    } else if (k == "mountain") {
        const Vector3 size = SizeOr(item.size, {120, 60, 120});
        // The rock ends at 0.7 of the height with 0.4 of its base width. The snow cone starts
        // lower, at 0.6, inside the rock, so no gap shows: for a height of 60, rock reaches 42 and
        // snow covers 36 to 60.
        p.Cylinder(Or(item.material, "mountain_rock"), {0, size.y * 0.35f, 0}, size.x,
                   size.y * 0.7f, 0.6f);
        p.Cylinder("snow", {0, size.y * 0.8f, 0}, size.x * 0.4f, size.y * 0.4f, 1.0f);
    } else if (k == "mesa") {
        const Vector3 size = SizeOr(item.size, {40, 25, 30});
        p.Part(Or(item.material, "mesa"), UnitCylinder(), {0, size.y / 2.0f, 0}, size, 0.25f);
        // The body narrows to 0.75 of its width, so a cap of 0.76 just overhangs the edge.
        p.Part("mesa_top", UnitCylinder(), {0, size.y + 0.3f, 0},
               {size.x * 0.76f, 0.6f, size.z * 0.76f});
    } else if (k == "building") {
        Building(p, SizeOr(item.size, {14, 20, 14}), Or(item.material, "building_grey"), night);
    } else if (k == "grandstand") {
        Grandstand(p, SizeOr(item.size, {40, 8, 12}), Or(item.material, "stand_seats"));
    } else if (k == "water") {
        const Vector3 size = SizeOr(item.size, {60, 0, 60});
        // A thin disc from 0.03 to 0.13 above the foot, which lifts the surface clear of ground at
        // foot height.
        p.Part(Or(item.material, "water"), UnitCylinder(), {0, 0.08f, 0}, {size.x, 0.1f, size.z});
    } else if (k == "lamp") {
        Lamp(p, lamps, SizeOr(item.size, {0, 8, 0}).y);
    } else if (k == "tyres") {
        // Three stacks of three, side by side. Levels are 0.4 apart and tyres 0.38 high, leaving a
        // thin gap between them.
        for (int k2 = 0; k2 < 3; ++k2)
            for (int level = 0; level < 3; ++level)
                p.Cylinder(level == 1 ? "tyres_band" : "tyres",
                           {(static_cast<float>(k2) - 1.0f) * 1.0f, 0.2f + 0.4f * level, 0}, 0.95f,
                           0.38f);
    } else if (k == "container") {
        static const char* const colours[] = {"container_red", "container_blue",
                                              "container_yellow"};
        const Vector3 size = SizeOr(item.size, {12, 2.6f, 2.5f});
        p.Box(Or(item.material, colours[static_cast<int>(variation * 2.999f)]), {0, size.y / 2, 0},
              size);
    } else if (k == "tank") {
        const Vector3 size = SizeOr(item.size, {10, 10, 10});
        p.Cylinder(Or(item.material, "tank"), {0, size.y / 2.0f, 0}, size.x, size.y);
        p.Cylinder("tank", {0, size.y + 0.5f, 0}, size.x, 1.0f, 0.7f);
    } else if (k == "barn") {
        Barn(p, SizeOr(item.size, {10, 6, 14}), Or(item.material, "barn"));
    } else if (k == "lighthouse") {
        // Bands of 3 metres stack up to 15. Each narrows by 8 percent, close to the 0.4 drop to
        // the next diameter: the first goes from 5.0 to 4.6, where the second begins.
        for (int band = 0; band < 5; ++band)
            p.Cylinder(band % 2 == 0 ? "lighthouse_white" : "lighthouse_red",
                       {0, 3.0f * band + 1.5f, 0}, 5.0f - 0.4f * band, 3.0f, 0.08f);
        // The lantern stands on the top band, from 15 to 17.4. It glows at night but adds no entry
        // to `lamps`.
        p.Cylinder(night ? "lamp_glow" : "windows", {0, 16.2f, 0}, 2.6f, 2.4f);
        p.Cylinder("lighthouse_red", {0, 18.0f, 0}, 3.2f, 1.4f, 1.0f);
    }
}
