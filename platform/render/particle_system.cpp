/*
 * Ties a particle simulation to a scene object: it registers with the renderer while enabled,
 * seeds the random source and supplies the emitter's pose and gravity. Play, Stop and Clear can
 * reach through the object's children, while Emit and Simulate act on this system alone. Both of
 * those draw from the same random source, so the order of their calls affects the particles that
 * come out.
 */
#include "platform/render/particle_system.h"

#include "platform/render/render_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {
constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
}  // namespace

ParticleSystem::~ParticleSystem() {
    RenderRegistry::Remove(RenderRegistry::Get().particleSystems, this);
}

void ParticleSystem::Awake() {
    // A seed of 0 means none was chosen, so the instance id stands in; set a nonzero seed before
    // this runs to get a repeatable sequence.
    random_.InitState(randomSeed != 0 ? randomSeed : static_cast<uint32_t>(GetInstanceID()));
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(RenderRegistry::Get().particleSystems, this);
    // Remembered for the component's lifetime, so disabling and enabling it again does not restart
    // a system that has finished or been stopped.
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        simulation_.Play();
    }
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Get().particleSystems, this);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.simulation_.Play(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& s) { s.simulation_.Stop(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.simulation_.Clear(); });
}

// Works on a stopped system too: the particles are added without the system counting as playing,
// and Simulate still steps them.
void ParticleSystem::Emit(int count) {
    Vector3 origin;
    Quaternion rotation;
    EmitterPose(origin, rotation);
    simulation_.Emit(count, main, origin, rotation, random_);
}

void ParticleSystem::Simulate(float dt) {
    Vector3 origin;
    Quaternion rotation;
    EmitterPose(origin, rotation);
    // Local particles live in the object's axes, so world gravity is turned into them. On an
    // object rolled 180 degrees about z it becomes (0, 9.81, 0), which is still down in the world.
    const Vector3 gravity = simulationSpace == ParticleSystemSimulationSpace::World
                                ? kGravity
                                : transform().InverseTransformDirection(kGravity);
    simulation_.Simulate(dt, main, origin, rotation, gravity, random_);
}

// A local system emits from the origin unrotated, because its particles are already relative to
// the object; adding the pose here would count it twice.
void ParticleSystem::EmitterPose(Vector3& origin, Quaternion& rotation) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        origin = transform().position();
        rotation = transform().rotation();
    } else {
        origin = Vector3::zero();
        rotation = Quaternion::identity();
    }
}

}  // namespace engine
