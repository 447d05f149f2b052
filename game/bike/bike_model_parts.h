#pragma once

#include <string>

#include "game/bike/renderer_group.h"
#include "platform/animation/humanoid_rig.h"

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

// Pieces of the code-built models: a child object on the bike layer drawing one mesh.
namespace BikeModelParts {

// An empty child object on the bike layer that holds a group of parts.
engine::Transform& Group(const char* name, engine::Transform& parent);

engine::MeshRenderer& Part(
    engine::Transform& parent, const std::string& name, engine::MeshPtr mesh,
    engine::MaterialPtr material, const engine::Vector3& localPosition,
    const engine::Quaternion& localRotation = engine::Quaternion::identity());

// A capsule from `from` to `to` (the parent's space), its round ends centred on them.
engine::MeshRenderer& Limb(engine::Transform& parent, const std::string& name,
                           const engine::Vector3& from, const engine::Vector3& to, float radius,
                           engine::MaterialPtr material);

// A wheel's tyre and hub about its centre, turning with it about x.
void Wheel(engine::Transform& wheel, float radius);
// The rim that sits in the tyre; its faces show the wheel's design, so it is seen to turn.
engine::MeshRenderer& Rim(engine::Transform& parent, float radius);

// The rider's dressed parts.
struct RiderParts {
    RendererGroup suit;    // torso and limbs; the boots go with it
    RendererGroup helmet;  // the shell; the visor goes with it
};

// The rider's suit, boots and helmet drawn on the bones of a humanoid rig.
RiderParts Rider(const engine::HumanoidRig& rig);

}  // namespace BikeModelParts
