#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/humanoid_rig.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class Transform;

// When a state hands over to another: every condition holds (a bool parameter has the
// value), and with `atEnd` the state's clip has also played through once.
struct AnimatorTransition {
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    std::string to;
    std::vector<Condition> conditions;
    bool atEnd = false;
    float duration = 0.2f;  // cross-fade, seconds
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, when named
    std::vector<AnimatorTransition> transitions;
};

// The states of an animator, the first one playing when it starts.
struct AnimatorController {
    std::vector<AnimatorState> states;
    const AnimatorState* Find(const std::string& name) const;
};

// Plays an AnimatorController's states on a humanoid rig: samples the playing clip into the
// bones' local rotations (and the hips' position) every frame, cross-fades from the last
// pose in fixed time, follows the transitions, and calls the listeners of clip events. A
// still pose (a clip of single keys) is written once when its state begins, not every frame.
class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;

    void SetAvatar(const HumanoidRig& rig);
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // Starts the state at a normalised time, without a fade; an unknown name is logged.
    bool Play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    bool CrossFadeInFixedTime(const std::string& state, float seconds);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const;
    bool IsInTransition() const { return fadeLeft_ > 0.0f; }
    // The bones were moved by someone who needs the still pose back under them each frame.
    void PoseOverwritten() { stillWritten_ = false; }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // A clip event naming `function` calls `action` while `owner` lives.
    void AddEventListener(const Component& owner, const std::string& function,
                          std::function<void()> action);

    void Start() override;
    void Update() override;
    // Advances by `seconds` and writes the pose; Update calls it with the frame time.
    void Evaluate(float seconds);

private:
    struct Parameter {
        std::string name;
        float value = 0.0f;
    };
    struct Listener {
        std::string function;
        WeakRef<const Component> owner;
        std::function<void()> action;
    };
    struct Pose {
        std::array<Quaternion, kHumanBoneCount> rotations;
        Vector3 hips;
    };

    Parameter* FindParameter(const std::string& name);
    const Parameter* FindParameter(const std::string& name) const;
    void Begin(const AnimatorState& state, float normalizedTime, float fade);
    Pose Sample(const AnimatorState& state, float time) const;
    void Write(const Pose& pose);
    void FireEvents(const AnimationClip& clip, float from, float to);
    void FollowTransitions();

    std::array<WeakRef<Transform>, kHumanBoneCount> bones_;
    std::vector<Parameter> parameters_;
    std::vector<Listener> listeners_;
    const AnimatorState* state_ = nullptr;
    std::string current_;
    float time_ = 0.0f;  // seconds into the state
    float fadeLeft_ = 0.0f;
    float fadeLength_ = 0.0f;
    Pose from_{};  // the pose a cross-fade starts from
    Pose last_{};  // the pose written last
    bool posed_ = false;
    bool stillWritten_ = false;  // the playing still pose is on the bones
};

}  // namespace engine
