#pragma once

#include <string>
#include <vector>

#include "platform/camera_rig/camera_pose.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Camera;
class CameraShake;
class RigAnimator;
class Transform;
class VirtualCamera;

// Which virtual camera a state of the rig's animator shows.
struct CameraStateInstruction {
    std::string state;
    WeakRef<VirtualCamera> camera;
};

// A blend for one hand-over; "*" stands for any state.
struct CameraCustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

// The rig's brain: shows the virtual camera mapped to the animator's playing state, blends
// from the camera before when the state changes, adds the shake, and moves the output
// camera to the result every LateUpdate. Without an animator, or for an unmapped state,
// the first instruction's camera is live.
class StateDrivenCamera final : public Component {
public:
    WeakRef<RigAnimator> animatedTarget;
    std::vector<CameraStateInstruction> instructions;
    CameraBlendDefinition defaultBlend;
    std::vector<CameraCustomBlend> customBlends;
    // Targets for the children that have none of their own.
    WeakRef<Transform> follow;
    WeakRef<Transform> lookAt;
    WeakRef<Camera> outputCamera;
    WeakRef<CameraShake> shake;

    void LateUpdate() override;
    // The camera the playing state shows (the one blended to during a blend).
    VirtualCamera* LiveChild() const;
    const std::string& liveState() const { return liveState_; }
    bool IsBlending() const { return blending_; }
    // The pose last given to the output camera.
    const CameraPose& pose() const { return pose_; }
    // The live child takes over now, with no blend from the camera before.
    void CutToLive();

private:
    const CameraStateInstruction* InstructionFor(const std::string& state) const;
    CameraBlendDefinition BlendFor(const std::string& from, const std::string& to) const;
    void Output(const CameraPose& pose);

    std::string liveState_;
    WeakRef<VirtualCamera> live_;
    CameraPose from_;
    CameraBlendDefinition blend_;
    CameraPose pose_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
    bool started_ = false;
    bool cutNext_ = false;
};

}  // namespace engine
