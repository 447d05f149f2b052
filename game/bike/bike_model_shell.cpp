/*
 * Builds the boxes and limbs of a bike's shell and sorts their renderers into the painted and
 * attached lists of a RendererGroup. BikeLookMaterials::For comes first, since Body and Front take
 * their materials from its result. Body hangs its parts on the leaning frame and Front on the
 * steering, so what Front makes turns with the bars. Both are laid out in the frame's space from
 * BikeShape, with fixed sizes chosen by style, and add the garage extras last. Each call creates a
 * new group object and appends to the list it is given, so a second call for the same set would
 * double the parts.
 */
#include "game/bike/bike_model_shell.h"

#include <memory>
#include <string>

#include "game/bike/bike_model_parts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/transform.h"

using BikeModelParts::Group;
using BikeModelParts::Limb;
using BikeModelParts::Part;
using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

engine::MaterialPtr Own(const char* base, const engine::Color& color, const std::string& name) {
    // The loaded material is copied before it is changed, so the colour and name set below land on
    // this bike's own object and not on the one Load returned. The result of Load is dereferenced
    // unchecked, so `base` must name a material that loads.
    auto made = std::make_shared<engine::Material>(*Materials::Load(base));
    made->color = color;
    made->name = name;
    return made;
}

Quaternion Pitch(float degrees) {
    return Quaternion::Euler(degrees, 0.0f, 0.0f);
}

// The tank's size and centre height over the rear tyre, by style.
struct TankShape {
    Vector3 size;
    // Measured from BikeShape::top to the tank's centre. In every style it is half the tank's
    // height less 0.04, so the underside sits 0.04 below `top`: 0.08 - 0.24 / 2 = -0.04 for Naked.
    // Change height and lift together to keep that.
    float lift;
};

TankShape Tank(BikeStyle style) {
    switch (style) {
        case BikeStyle::Supermoto:
            return {{0.3f, 0.22f, 0.42f}, 0.07f};
        case BikeStyle::Sport:
            return {{0.4f, 0.24f, 0.48f}, 0.08f};
        case BikeStyle::Tourer:
            return {{0.44f, 0.26f, 0.5f}, 0.09f};
        // Naked leaves the switch for the return below, which also serves a value outside the
        // enum, so a tank always has a size.
        case BikeStyle::Naked:
            break;
    }
    return {{0.38f, 0.24f, 0.46f}, 0.08f};
}

}  // namespace

BikeLookMaterials BikeLookMaterials::For(const BikeLook& look, const std::string& bikeName) {
    BikeLookMaterials m;
    // Paint, chrome and screen are used as loaded, while frame, trim and seat are copies that
    // carry the look's colours. Trim starts from the same base as paint, so it differs from it
    // only in colour and name.
    m.paint = Materials::Load("bike_paint");
    m.frame = Own("bike_frame", look.frame, bikeName + " frame");
    m.trim = Own("bike_paint", look.trim, bikeName + " trim");
    m.seat = Own("bike_seat", look.seat, bikeName + " seat");
    m.chrome = Materials::Load("bike_chrome");
    m.screen = Materials::Load("bike_screen");
    return m;
}

namespace BikeModelShell {

// `s` supplies the heights and the wheelbase, so the shell follows the bike's dimensions while the
// panel sizes stay fixed. `body` is only appended to, which lets Front add to the same group.
void Body(Transform& frame, const BikeShape& s, BikeStyle style, const BikeLookMaterials& m,
          bool garage, RendererGroup& body) {
    Transform& group = Group(garage ? "GarageBody" : "RaceBody", frame);
    // The list a part joins decides whether it takes the equipped body colour, so the choice
    // between this helper and `trim` matters beyond the material passed to Part.
    auto painted = [&](const std::string& name, const Vector3& size, const Vector3& at,
                       const Quaternion& turn = Quaternion::identity()) {
        body.painted.emplace_back(
            &Part(group, name, PrimitiveMeshes::Box(size), m.paint, at, turn));
    };
    auto trim = [&](const std::string& name, const Vector3& size, const Vector3& at,
                    const Quaternion& turn = Quaternion::identity()) {
        body.attached.emplace_back(
            &Part(group, name, PrimitiveMeshes::Box(size), m.trim, at, turn));
    };

    const TankShape tank = Tank(style);
    painted("Tank", tank.size, {0.0f, s.top + tank.lift, 0.2f});
    // The stripes sit 0.24 of the tank's width to either side. Their centre is 0.005 over the
    // tank's top and they are 0.02 thick, so they sink in by 0.005 and stand 0.015 proud, which
    // keeps the faces from coinciding.
    for (float side : {-1.0f, 1.0f})
        trim("TankStripe", {0.05f, 0.02f, tank.size.z - 0.04f},
             {tank.size.x * 0.24f * side, s.top + tank.lift + tank.size.y * 0.5f + 0.005f, 0.2f});

    switch (style) {
        case BikeStyle::Naked:
            painted("Tail", {0.24f, 0.12f, 0.34f}, {0.0f, s.top + 0.05f, -0.64f}, Pitch(-10.0f));
            // `side` is -1 and then 1. Multiplying both the x offset and the yaw by it makes the
            // two shrouds mirror images.
            for (float side : {-1.0f, 1.0f})
                trim("Shroud", {0.04f, 0.18f, 0.24f}, {0.21f * side, s.r + 0.4f, 0.3f},
                     Quaternion::Euler(0.0f, 8.0f * side, 0.0f));
            break;
        case BikeStyle::Supermoto:
            painted("Tail", {0.2f, 0.1f, 0.4f}, {0.0f, s.top + 0.06f, -0.66f}, Pitch(-12.0f));
            for (float side : {-1.0f, 1.0f}) {
                painted("Shroud", {0.04f, 0.2f, 0.26f}, {0.19f * side, s.r + 0.42f, 0.28f},
                        Quaternion::Euler(0.0f, 6.0f * side, 0.0f));
                trim("NumberBoard", {0.03f, 0.2f, 0.3f}, {0.16f * side, s.top - 0.06f, -0.45f});
            }
            break;
        case BikeStyle::Sport:
            painted("Tail", {0.24f, 0.14f, 0.42f}, {0.0f, s.top + 0.08f, -0.66f}, Pitch(-14.0f));
            for (float side : {-1.0f, 1.0f}) {
                // Shares the tail's centre height, z and pitch so that it stays flat against it.
                // The tail's side is at 0.24 / 2 = 0.12, and the plate, 0.012 thick and centred at
                // 0.126, starts exactly there. Moving or pitching the tail means changing this
                // too.
                trim("TailNumber", {0.012f, 0.08f, 0.26f}, {0.126f * side, s.top + 0.08f, -0.66f},
                     Pitch(-14.0f));
                painted("LowerFairing", {0.04f, 0.3f, 0.52f}, {0.23f * side, s.r + 0.22f, 0.14f});
                // The fairing's outer face is at 0.23 + 0.02 = 0.25. The stripe spans 0.249 to
                // 0.261, so it overlaps slightly and shows on the outside.
                trim("FairingStripe", {0.012f, 0.05f, 0.48f}, {0.255f * side, s.r + 0.26f, 0.14f});
            }
            trim("BellyPan", {0.4f, 0.08f, 0.5f}, {0.0f, s.r - 0.1f, 0.08f});
            break;
        case BikeStyle::Tourer:
            painted("Tail", {0.24f, 0.12f, 0.34f}, {0.0f, s.top + 0.05f, -0.64f}, Pitch(-10.0f));
            for (float side : {-1.0f, 1.0f}) {
                // Placed from the rear axle at -s.half, so the cases move back with a longer
                // wheelbase: a half of 0.7 puts them at z -0.58.
                trim("Pannier", {0.18f, 0.3f, 0.44f}, {0.33f * side, s.r + 0.14f, -s.half + 0.12f});
                // The pannier's top is at s.r + 0.29 and the lid starts at s.r + 0.285, so they
                // overlap with no gap. The lid is 0.01 wider and longer, which leaves a small lip
                // all round.
                painted("PannierLid", {0.19f, 0.05f, 0.45f},
                        {0.33f * side, s.r + 0.31f, -s.half + 0.12f});
            }
            trim("TopCase", {0.38f, 0.26f, 0.32f}, {0.0f, s.top + 0.24f, -0.82f});
            break;
    }

    // Everything below belongs to the garage set alone; the race set ends here with the parts its
    // style gave it.
    if (!garage) return;
    for (float side : {-1.0f, 1.0f}) {
        painted("SidePanel", {0.04f, 0.2f, 0.36f}, {0.2f * side, s.r + 0.26f, -0.08f},
                Quaternion::Euler(0.0f, 0.0f, 8.0f * side));
        body.attached.emplace_back(&Part(group, "KneePad",
                                         PrimitiveMeshes::Box({0.03f, 0.1f, 0.16f}), m.seat,
                                         {0.2f * side, s.top + 0.06f, 0.08f}));
    }
    // Lies at the stripes' height, between them. It reaches 0.03 from the middle, and even on the
    // narrowest tank the stripes begin at 0.3 * 0.24 - 0.025 = 0.047.
    body.attached.emplace_back(
        &Part(group, "TankStrap", PrimitiveMeshes::Box({0.06f, 0.02f, 0.4f}), m.chrome,
              {0.0f, s.top + tank.lift + tank.size.y * 0.5f + 0.005f, 0.2f}));
}

void Front(Transform& steering, const BikeShape& s, BikeStyle style, const BikeLookMaterials& m,
           bool garage, RendererGroup& body) {
    Transform& group = Group(garage ? "GarageFront" : "RaceFront", steering);
    // Positions below are written in the frame's space, as in Body, and shifted here to the
    // steering's origin. Only the offset is removed, so the layout holds for a steering whose axes
    // line up with the frame's when it is built. A point at the pivot becomes zero.
    auto onSteering = [&](const Vector3& inFrame) { return inFrame - s.pivot; };
    auto part = [&](const std::string& name, const Vector3& size, const engine::MaterialPtr& with,
                    const Vector3& inFrame, float pitch) -> engine::MeshRenderer& {
        return Part(group, name, PrimitiveMeshes::Box(size), with, onSteering(inFrame),
                    Pitch(pitch));
    };
    auto painted = [&](const std::string& name, const Vector3& size, const Vector3& inFrame,
                       float pitch = 0.0f) {
        body.painted.emplace_back(&part(name, size, m.paint, inFrame, pitch));
    };
    auto attached = [&](const std::string& name, const Vector3& size,
                        const engine::MaterialPtr& with, const Vector3& inFrame, float pitch) {
        body.attached.emplace_back(&part(name, size, with, inFrame, pitch));
    };

    const Vector3 bar = s.bar;
    // A wheel standing on the ground has its top at 2 * rf. With rf 0.5 the usual fender is
    // centred at 1.05, its underside 0.03 clear of the tyre; the Supermoto one is centred 0.09
    // higher. Both follow the front axle at s.half.
    if (style == BikeStyle::Supermoto)
        painted("Fender", {0.16f, 0.04f, 0.56f}, {0.0f, 2.0f * s.rf + 0.14f, s.half + 0.06f},
                -6.0f);
    else
        painted("Fender", {0.16f, 0.04f, 0.46f}, {0.0f, 2.0f * s.rf + 0.05f, s.half});
    switch (style) {
        case BikeStyle::Naked:
            painted("Flyscreen", {0.26f, 0.16f, 0.05f}, {0.0f, bar.y, bar.z + 0.24f}, -25.0f);
            break;
        case BikeStyle::Supermoto:
            attached("NumberPlate", {0.3f, 0.24f, 0.04f}, m.trim,
                     {0.0f, bar.y - 0.14f, bar.z + 0.22f}, -18.0f);
            break;
        case BikeStyle::Sport:
            painted("Fairing", {0.46f, 0.4f, 0.16f}, {0.0f, bar.y - 0.12f, bar.z + 0.2f}, -24.0f);
            attached("Screen", {0.34f, 0.2f, 0.02f}, m.screen, {0.0f, bar.y + 0.1f, bar.z + 0.17f},
                     -40.0f);
            break;
        case BikeStyle::Tourer:
            painted("Fairing", {0.58f, 0.46f, 0.18f}, {0.0f, bar.y - 0.12f, bar.z + 0.2f}, -20.0f);
            attached("Screen", {0.46f, 0.36f, 0.02f}, m.screen, {0.0f, bar.y + 0.2f, bar.z + 0.12f},
                     -22.0f);
            break;
    }
    if (!garage) return;
    for (float side : {-1.0f, 1.0f}) {
        // Converted to the steering's space once, so the offsets added below must not go through
        // onSteering again, or the pivot would be subtracted twice.
        const Vector3 stem = onSteering(bar + Vector3(0.26f * side, 0.0f, 0.0f));
        body.attached.emplace_back(&Limb(group, "MirrorStem", stem,
                                         stem + Vector3(0.06f * side, 0.16f, 0.0f), 0.012f,
                                         m.chrome));
        // The stem ends 0.16 up and the mirror's lower edge is at 0.19 - 0.035 = 0.155, so the two
        // meet.
        body.attached.emplace_back(&Part(group, "Mirror",
                                         PrimitiveMeshes::Box({0.12f, 0.07f, 0.02f}), m.frame,
                                         stem + Vector3(0.08f * side, 0.19f, 0.0f)));
    }
}

}  // namespace BikeModelShell
