#include "game/bike/bike_model.h"

#include "game/bike/bike_model_parts.h"
#include "game/bike/bike_tuning.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/transform.h"

using BikeModelParts::Limb;
using BikeModelParts::Part;
using engine::Materials;
using engine::PrimitiveMeshes;
using engine::Quaternion;
using engine::Vector3;

void BikeModel::Dress(Tressik& bike, const BikeTuning& tuning, std::optional<engine::Color> paint) {
    const BikeReferences& refs = bike.bikeReferences;
    if (!refs.LeanTransform || !refs.BikeSteering || !refs.FrontWheel || !refs.RearWheel) return;
    engine::BuildScope batch;
    engine::Transform& frame = *refs.LeanTransform;
    engine::Transform& steering = *refs.BikeSteering;
    const float r = tuning.geometry.RearWheelRadius;
    const float rf = tuning.geometry.FrontWheelRadius;
    const float half = tuning.layout.wheelbase * 0.5f;
    const float top = 2.0f * r;  // over the rear tyre

    engine::MaterialPtr body = Materials::Load("bike_paint");
    if (paint) {
        body = std::make_shared<engine::Material>(*body);
        body->color = *paint;
    }
    const auto metal = Materials::Load("bike_frame");
    const auto chrome = Materials::Load("bike_chrome");

    // The leaning frame: ground at y 0 under the middle of the bike, z forward.
    Part(frame, "Engine", PrimitiveMeshes::Box({0.34f, 0.36f, 0.32f}), metal,
         {0.0f, r + 0.1f, 0.0f});
    Part(frame, "Spine", PrimitiveMeshes::Box({0.12f, 0.12f, 1.0f}), metal,
         {0.0f, top - 0.04f, 0.02f}, Quaternion::Euler(-8.0f, 0.0f, 0.0f));
    Part(frame, "Tank", PrimitiveMeshes::Box({0.38f, 0.24f, 0.46f}), body,
         {0.0f, top + 0.08f, 0.2f});
    Part(frame, "Seat", PrimitiveMeshes::Box({0.3f, 0.09f, 0.5f}), Materials::Load("bike_seat"),
         {0.0f, top + 0.03f, -0.27f});
    Part(frame, "Tail", PrimitiveMeshes::Box({0.24f, 0.12f, 0.34f}), body,
         {0.0f, top + 0.05f, -0.64f}, Quaternion::Euler(-10.0f, 0.0f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        Limb(frame, "Swingarm", {0.14f * side, r, -half}, {0.12f * side, r + 0.1f, -0.12f}, 0.04f,
             metal);
    Limb(frame, "Exhaust", {0.21f, r - 0.05f, -0.05f}, {0.23f, r + 0.1f, -half - 0.1f}, 0.06f,
         chrome);

    // The steering assembly yaws about the front wheel; its parts are laid out in the frame's
    // space and moved into the steering's.
    const Vector3 pivot = frame.InverseTransformPoint(steering.position());
    auto onSteering = [&](const Vector3& inFrame) { return inFrame - pivot; };
    const Vector3 bar(0.0f, top + 0.36f, half - 0.24f);
    for (float side : {-1.0f, 1.0f})
        Limb(steering, "Fork", onSteering({0.13f * side, rf, half}),
             onSteering({0.11f * side, bar.y - 0.06f, bar.z + 0.04f}), 0.035f, chrome);
    Part(steering, "Handlebar", PrimitiveMeshes::Capsule(0.025f, 0.72f, 10), metal, onSteering(bar),
         Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Part(steering, "Fairing", PrimitiveMeshes::Box({0.36f, 0.3f, 0.12f}), body,
         onSteering({0.0f, bar.y - 0.12f, bar.z + 0.16f}), Quaternion::Euler(-20.0f, 0.0f, 0.0f));
    Part(steering, "Lamp", PrimitiveMeshes::Sphere(0.09f, 16, 8), Materials::Load("bike_lamp"),
         onSteering({0.0f, bar.y - 0.2f, bar.z + 0.24f}));
    Part(steering, "Fender", PrimitiveMeshes::Box({0.16f, 0.04f, 0.46f}), body,
         onSteering({0.0f, 2.0f * rf + 0.05f, half}));

    BikeModelParts::Wheel(*refs.FrontWheel, rf);
    BikeModelParts::Wheel(*refs.RearWheel, r);
    BikeModelParts::Rider(frame, r, {-0.34f, bar.y, bar.z}, {0.34f, bar.y, bar.z});
}
