/*
 * Assembles a bike's object hierarchy, physics components and references from a tuning, placed so
 * that the suspension already balances gravity. The rest compression gives the rest height, and
 * that height sets both the root's position and the offsets between the nested transforms. The
 * overload that takes an id loads the tuning and hands it to the other.
 */
#include "game/bike/bike_template.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_suspension_rules.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/fence_glance.h"
#include "game/bike/racer_contact.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Solves SpringForce * (1 - groundStickFactor) * compression = gravity, the spring term of
// SpringAcceleration without damping. The defaults give 9.81 / 80, about 0.123. A spring that
// carries nothing, or less than gravity, yields full compression.
float BikeTemplate::RestCompression(const BikeTuning& tuning) {
    const BikeSuspension& s = tuning.suspension;
    const float carried = s.SpringForce * (1.0f - s.groundStickFactor);
    if (carried <= 0.0f) return 1.0f;
    return engine::Mathf::Clamp01(tuning.settings.gravity / carried);
}

float BikeTemplate::RestParentHeight(const BikeTuning& tuning) {
    const BikeGeometry& g = tuning.geometry;
    const float frontRay = BikeSuspensionRules::RayLength(g.FrontWheelRadius, g.FrontWheelAngle);
    const float rearRay = BikeSuspensionRules::RayLength(g.RearWheelRadius, g.RearWheelAngle);
    // Each ray starts one radius over its parent; the mean compression is the rest value.
    const float rest = RestCompression(tuning);
    // At height h a wheel's compression is 1 - (h + radius) / ray. Setting the mean of both wheels
    // to `rest` and solving for h gives this line. With the default tuning h is about 0.385, where
    // the rear wheel is at 0.115 and the front at 0.130. Both radii must be non-zero, since the
    // ray lengths divide.
    return (2.0f - 2.0f * rest - g.FrontWheelRadius / frontRay - g.RearWheelRadius / rearRay) /
           (1.0f / frontRay + 1.0f / rearRay);
}

namespace {

Transform& Child(const char* name, Transform& parent, const Vector3& localPosition) {
    GameObject& object = GameObject::Create(name, &parent);
    object.SetLayer(GameLayers::Bike);
    object.transform().SetLocalPosition(localPosition);
    return object.transform();
}

}  // namespace

Tressik& BikeTemplate::Build(const BikeTuning& tuning, const BikeSpawn& spawn) {
    // Lives until the function returns, so the components, settings and references below are all
    // in place before the batch ends.
    engine::BuildScope batch;
    const float height = RestParentHeight(tuning);
    const float half = tuning.layout.wheelbase / 2.0f;

    GameObject& root = GameObject::Create(spawn.name.empty() ? tuning.name : spawn.name);
    root.SetLayer(GameLayers::Bike);
    // The spawn point is on the ground, so the root is lifted by the rest height. The heading goes
    // on the root, and the rotator starts with no turn of its own.
    root.transform().SetPositionAndRotation(spawn.position + Vector3::up() * height,
                                            Quaternion::Euler(0.0f, spawn.heading, 0.0f));

    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(tuning.body.mass);
    body.SetDrag(tuning.body.drag);
    body.SetAngularDrag(tuning.body.angularDrag);
    // The controller turns its heading frame itself, never the body.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(1);
    capsule.SetRadius(tuning.collider.radius);
    capsule.SetHeight(tuning.collider.height);
    capsule.SetCenter(tuning.collider.center);

    Transform& rotator = Child("Rotator", root.transform(), Vector3::zero());
    // The offsets cancel down the chain while moving each pivot. This one sits at the rear axle,
    // so a wheelie pitches about it; the next returns to the middle and drops to the ground, so
    // leaning rolls about the ground line. Steering and rear parent then climb back by `height`.
    // Changing one offset means changing those beneath it.
    Transform& wheelie = Child("WheelieTransform", rotator, {0.0f, 0.0f, -half});
    Transform& lean = Child("LeanTransform", wheelie, {0.0f, -height, half});
    Transform& steering = Child("BikeSteering", lean, {0.0f, height, half});
    // Under the steering, so the front wheel turns with the bars, while the rear parent hangs on
    // the lean and does not.
    Transform& frontParent = Child("FrontWheelParent", steering, Vector3::zero());
    Transform& frontWheel = Child("FrontWheel", frontParent, Vector3::zero());
    Transform& rearParent = Child("RearWheelParent", lean, {0.0f, height, -half});
    Transform& rearWheel = Child("RearWheel", rearParent, Vector3::zero());

    auto& bike = root.AddComponent<Tressik>();
    root.AddComponent<RacerContact>();
    root.AddComponent<FenceGlanceContact>();
    bike.bikeGeometry = tuning.geometry;
    bike.bikeSuspension = tuning.suspension;
    bike.bikeSettings = tuning.settings;
    bike.bikeCurves = tuning.curves;
    bike.layerMask = GameLayers::DrivableMask();
    bike.fenceLayer = GameLayers::FenceMask();
    // BikeReferences::Resolve fails if any of the ten set here is absent. `skidmarks` is left
    // unset, which it accepts as optional.
    BikeReferences& refs = bike.bikeReferences;
    refs.Rotator = &rotator;
    refs.WheelieTransform = &wheelie;
    refs.LeanTransform = &lean;
    refs.FrontWheelParent = &frontParent;
    refs.RearWheelParent = &rearParent;
    refs.FrontWheel = &frontWheel;
    refs.RearWheel = &rearWheel;
    refs.BikeSteering = &steering;
    refs.BikeRb = &body;
    refs.collider = &capsule;
    return bike;
}

Tressik& BikeTemplate::Build(int bikeId, const BikeSpawn& spawn) {
    // The loaded result lasts until this whole expression is done, so the tuning passed by
    // reference stays valid throughout the build.
    return Build(BikeTuningLoader::Load(bikeId).tuning, spawn);
}
