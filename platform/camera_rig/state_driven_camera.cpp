/*
 * Picks a virtual camera from the animator's playing state in each LateUpdate, moves it on, and
 * writes the resulting pose to the output camera. A change of camera either cuts or starts a timed
 * blend from the pose shown last, looked up by the old and new state. Only the chosen camera is
 * updated, so a newly chosen one is snapped first. The stored pose leaves out the shake, which is
 * added on the way to the output camera.
 */
#include "platform/camera_rig/state_driven_camera.h"

#include "platform/camera_rig/camera_shake.h"
#include "platform/camera_rig/rig_animator.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace engine {

const CameraStateInstruction* StateDrivenCamera::InstructionFor(const std::string& state) const {
    for (const CameraStateInstruction& instruction : instructions)
        if (instruction.state == state && instruction.camera) return &instruction;
    // A state without a usable entry falls back to the first entry that has a camera, which need
    // not be the first in the list.
    for (const CameraStateInstruction& instruction : instructions)
        if (instruction.camera) return &instruction;
    return nullptr;
}

namespace {

const std::string kNoState;

const std::string& StateOf(const RigAnimator* animator) {
    return animator ? animator->currentState() : kNoState;
}

}  // namespace

VirtualCamera* StateDrivenCamera::LiveChild() const {
    const CameraStateInstruction* instruction = InstructionFor(StateOf(animatedTarget.get()));
    return instruction ? instruction->camera.get() : nullptr;
}

CameraBlendDefinition StateDrivenCamera::BlendFor(const std::string& from,
                                                  const std::string& to) const {
    // The first match in list order wins, so an entry from "*" to "Run" placed before one from
    // "Idle" to "Run" hides it.
    for (const CameraCustomBlend& custom : customBlends)
        if ((custom.from == from || custom.from == "*") && (custom.to == to || custom.to == "*"))
            return custom.blend;
    return defaultBlend;
}

void StateDrivenCamera::CutToLive() {
    cutNext_ = true;
}

void StateDrivenCamera::Output(const CameraPose& pose) {
    pose_ = pose;
    Camera* camera = outputCamera.get();
    if (!camera) return;
    Vector3 position = pose.position;
    Quaternion rotation = pose.rotation;
    if (const CameraShake* shaker = shake.get()) {
        // Turned by the unshaken rotation, so the offset acts along the camera's own axes; the
        // rotation must be shaken after this.
        position = position + rotation * shaker->positionOffset();
        rotation = rotation * shaker->rotationOffset();
    }
    camera->transform().SetPositionAndRotation(position, rotation);
    camera->fieldOfView = pose.fieldOfView;
}

void StateDrivenCamera::LateUpdate() {
    const std::string& state = StateOf(animatedTarget.get());
    const CameraStateInstruction* instruction = InstructionFor(state);
    VirtualCamera* next = instruction ? instruction->camera.get() : nullptr;
    // Leaving here keeps cutNext_ set, so a requested cut waits until there is a camera to show.
    if (!next) return;
    const float dt = Time::deltaTime();
    Transform* rigFollow = follow.get();
    Transform* rigLookAt = lookAt.get();

    if (next != live_.get()) {
        // A camera that was idle takes its place at once; the rig blends to it from the
        // pose shown last.
        const bool cut = !started_ || cutNext_ || BlendFor(liveState_, state).IsCut();
        next->Snap();
        blend_ = BlendFor(liveState_, state);
        // pose_ may itself be partway through a blend, so an interrupted blend goes on from there
        // without a jump.
        from_ = pose_;
        blending_ = !cut;
        blendElapsed_ = 0.0f;
        live_ = next;
    } else if (cutNext_) {
        blending_ = false;
    }
    if (liveState_ != state) liveState_ = state;
    cutNext_ = false;
    started_ = true;

    next->UpdateState(dt, rigFollow, rigLookAt);
    if (!blending_) {
        Output(next->state());
        return;
    }
    blendElapsed_ += dt;
    const float weight = blend_.Weight(blendElapsed_);
    if (weight >= 1.0f) blending_ = false;
    Output(CameraPose::Lerp(from_, next->state(), weight));
}

}  // namespace engine
