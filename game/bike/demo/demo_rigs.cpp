/*
 * Passes the speed of a rigid body to an animator each physics step.
 */
#include "game/bike/demo/demo_rigs.h"

#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"

void CharacterController::FixedUpdate() {
    // Looked up only while the reference is empty, so one set by the scene is kept and a missing
    // one is tried again next step.
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!body) body = GetComponent<engine::Rigidbody>();
    engine::Animator* rig = animator.get();
    const engine::Rigidbody* moving = body.get();
    if (rig && moving) rig->SetFloat("forwardSpeed", moving->velocity().magnitude());
}
