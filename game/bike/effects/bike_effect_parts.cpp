/*
 * Builds the particle systems of a bike in code and wires them into two components on its root,
 * KartEffects and CarFakeAnimation. Host makes the child object that gives place and direction,
 * Steady or Burst fills the settings, and Make adds a stopped system with them. Nothing plays from
 * here; the two components hold references to the systems. Attach reads Tressik, PRL_Support and
 * the rigid body from the root, so they have to be there before it runs.
 */
#include "game/bike/effects/bike_effect_parts.h"

#include "game/bike/effects/car_fake_animation.h"
#include "game/bike/effects/kart_effects.h"
#include "game/bike/engine/prl_support.h"
#include "game/bike/tressik.h"
#include "platform/math/quaternion.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Vector3;

// An object the particles leave from; its forward is where they go.
engine::GameObject& Host(engine::Transform& parent, const char* name, const Vector3& position,
                         const Vector3& angles) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalRotation(engine::Quaternion::Euler(angles));
    return go;
}

// Emitters that share a place share its object: fewer objects for a moving bike to carry.
ParticleSystem& Make(engine::GameObject& host, const ParticleSettings& settings,
                     bool world = false) {
    auto& system = host.AddComponent<ParticleSystem>();
    // Kept from playing by itself, so that emission is left to the component that holds the
    // system.
    system.playOnAwake = false;
    system.Stop(false, true);  // in case it woke outside a build batch
    // In World space, particles already out stay where they were left as the bike moves on; in
    // Local space they travel with it.
    system.main = settings;
    system.simulationSpace = world ? engine::ParticleSystemSimulationSpace::World
                                   : engine::ParticleSystemSimulationSpace::Local;
    return system;
}

ParticleSettings Steady(float rate, float life, float speed, float size, Color colour, float cone,
                        float gravity = 0.0f) {
    ParticleSettings s;
    s.looping = true;
    s.rateOverTime = rate;
    s.startLifetime = life;
    s.startSpeed = speed;
    s.startSize = size;
    s.startColor = colour;
    s.coneAngle = cone;
    s.gravityModifier = gravity;
    // A cap well above what the looping emitters here need: rate times lifetime is about 11 for
    // the smoke, 15 for the flame and 25 for the dust.
    s.maxParticles = 200;
    return s;
}

// A short puff: `count` particles over `seconds`.
ParticleSettings Burst(int count, float seconds, float life, float speed, float size, Color colour,
                       float cone, float gravity) {
    // The count becomes a rate over the duration: 90 particles in 3 s is 30 a second. `seconds`
    // must not be zero.
    ParticleSettings s =
        Steady(static_cast<float>(count) / seconds, life, speed, size, colour, cone, gravity);
    s.looping = false;
    s.duration = seconds;
    return s;
}

}  // namespace

void BikeEffectParts::Attach(engine::GameObject& root) {
    Tressik* bike = root.GetComponent<Tressik>();
    engine::Transform* rotator = bike ? bike->bikeReferences.Rotator.get() : nullptr;
    // Parts placed on this frame turn with the Rotator; without a bike or a Rotator they hang on
    // the root.
    engine::Transform& frame = rotator ? *rotator : root.transform();

    auto& effects = root.AddComponent<Ferrowin::KartEffects>();
    effects.theKart = bike;
    // Out of the exhaust, backwards and a little up: smoke on the throttle, flame on nitro.
    engine::GameObject& exhaust =
        Host(frame, "Exhaust", {0.18f, 0.45f, -0.85f}, {-8.0f, 180.0f, 0.0f});
    effects.throttlehParticles.particles.emplace_back(
        &Make(exhaust, Steady(18.0f, 0.6f, 1.2f, 0.3f, {0.5f, 0.5f, 0.53f, 0.45f}, 12.0f, -0.05f)));
    effects.boostParticles.particles.emplace_back(
        &Make(exhaust, Steady(70.0f, 0.22f, 4.5f, 0.3f, {0.35f, 0.7f, 1.0f, 0.8f}, 8.0f)));
    engine::GameObject& sparks = Host(frame, "Sparks", {0.0f, 0.5f, 0.6f}, {0.0f, 0.0f, 0.0f});
    effects.collisionParticles = &Make(
        sparks, Burst(40, 0.12f, 0.35f, 7.0f, 0.07f, {1.0f, 0.85f, 0.3f, 1.0f}, 35.0f, 1.0f), true);
    // Hangs on the root and not on the Rotator. The pitch of -90 points its forward straight up.
    engine::GameObject& fire =
        Host(root.transform(), "BrokenFire", {0.0f, 0.4f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    effects.fireBrakePaticle = &Make(
        fire, Burst(90, 3.0f, 1.6f, 1.6f, 0.9f, {0.22f, 0.2f, 0.2f, 0.6f}, 20.0f, -0.08f), true);
    // By item type: coin, cash, nitro, from over the rider.
    engine::GameObject& bursts =
        Host(frame, "PickUpBursts", {0.0f, 1.0f, 0.3f}, {-90.0f, 0.0f, 0.0f});
    // The order of the colours is the order of the list, so a new one must go in at the place of
    // its item type.
    for (const Color colour : {Color{1.0f, 0.82f, 0.2f, 1.0f}, Color{0.35f, 0.9f, 0.4f, 1.0f},
                               Color{0.3f, 0.75f, 1.0f, 1.0f}})
        effects.itemListParticles.emplace_back(
            &Make(bursts, Burst(28, 0.1f, 0.6f, 3.2f, 0.18f, colour, 60.0f, 0.6f), true));

    auto& show = root.AddComponent<CarFakeAnimation>();
    // A component the root lacks leaves its reference empty, and CarFakeAnimation then skips the
    // step that needs it.
    show.pRL_Support = root.GetComponent<PRL_Support>();
    show.m_Rigidbody = root.GetComponent<engine::Rigidbody>();
    show.m_controller = bike;
    if (bike) show.backWheel = bike->bikeReferences.RearWheel;
    engine::GameObject& dust =
        Host(frame, "WheelDust", {0.0f, 0.08f, -0.75f}, {-15.0f, 180.0f, 0.0f});
    // In world space, so the dust stays behind on the track while the exhaust smoke and flame move
    // with the bike.
    show.wheelParticle.particles.emplace_back(&Make(
        dust, Steady(28.0f, 0.9f, 1.6f, 0.55f, {0.62f, 0.55f, 0.45f, 0.4f}, 30.0f, -0.02f), true));
}
