/*
 * Advances one playing state through time and writes its sampled pose to the bones. Play,
 * CrossFadeInFixedTime and the transitions all change state through Begin, which resets the clock
 * and keeps the last written pose as the start of a fade. Evaluate works in a fixed order:
 * transitions, time, events, sampling, fade, write. The playing state is held as a pointer into
 * the controller's list, so the controller and that list must stay in place while it plays.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace engine {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::SetAvatar(const HumanoidRig& rig) {
    for (int i = 0; i < kHumanBoneCount; ++i)
        bones_[static_cast<size_t>(i)] = rig.bones[static_cast<size_t>(i)];
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const int i = static_cast<int>(bone);
    return i >= 0 && i < kHumanBoneCount ? bones_[static_cast<size_t>(i)].get() : nullptr;
}

bool Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
    const AnimatorState* found = controller ? controller->Find(state) : nullptr;
    if (!found) {
        Log::Warning("[Animator] no state \"" + state + "\"");
        return false;
    }
    Begin(*found, normalizedTime, 0.0f);
    return true;
}

bool Animator::CrossFadeInFixedTime(const std::string& state, float seconds) {
    const AnimatorState* found = controller ? controller->Find(state) : nullptr;
    if (!found) {
        Log::Warning("[Animator] no state \"" + state + "\"");
        return false;
    }
    Begin(*found, 0.0f, seconds);
    return true;
}

float Animator::normalizedTime() const {
    if (!state_ || !state_->clip || !(state_->clip->length > 0.0f)) return 0.0f;
    return time_ / state_->clip->length;
}

Animator::Parameter* Animator::FindParameter(const std::string& name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0.0f;
}

// Bools and floats share one list by name: SetBool stores 1 or 0, and a name that was never set
// reads as 0 or false.
void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = FindParameter(name))
        p->value = value;
    else
        parameters_.push_back({name, value});
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->value : 0.0f;
}

void Animator::AddEventListener(const Component& owner, const std::string& function,
                                std::function<void()> action) {
    listeners_.push_back({function, &owner, std::move(action)});
}

void Animator::Start() {
    // A state chosen by an earlier Play or cross-fade is kept; the first state is only the
    // default.
    if (!state_ && controller && !controller->states.empty())
        Begin(controller->states.front(), 0.0f, 0.0f);
}

void Animator::Update() {
    Evaluate(Time::deltaTime());
}

void Animator::Begin(const AnimatorState& state, float normalizedTime, float fade) {
    // During a fade the last written pose is already a blend, so a new fade starts from what the
    // bones show and does not jump.
    from_ = last_;
    // Until a pose has been written there is nothing to fade from, so the first state shows at
    // full weight whatever fade was asked for.
    fadeLength_ = posed_ ? std::max(fade, 0.0f) : 0.0f;
    fadeLeft_ = fadeLength_;
    state_ = &state;
    current_ = state.name;
    const float length = state.clip ? state.clip->length : 0.0f;
    time_ = normalizedTime * length;
    stillWritten_ = false;
}

Animator::Pose Animator::Sample(const AnimatorState& state, float time) const {
    Pose pose;
    const AnimationClip* clip = state.clip.get();
    for (int i = 0; i < kHumanBoneCount; ++i)
        pose.rotations[static_cast<size_t>(i)] =
            clip ? clip->SampleRotation(static_cast<HumanBodyBones>(i), time)
                 : Quaternion::identity();
    // Clip offsets are added to the rest place: an offset of -0.3 in y puts the hips at 0.95 - 0.3
    // = 0.65 above the root.
    pose.hips = HumanoidRig::RestOffset(HumanBodyBones::Hips) +
                (clip ? clip->SampleHipsOffset(time) : Vector3::zero());
    return pose;
}

void Animator::Write(const Pose& pose) {
    for (int i = 0; i < kHumanBoneCount; ++i)
        if (Transform* bone = bones_[static_cast<size_t>(i)].get())
            bone->SetLocalRotation(pose.rotations[static_cast<size_t>(i)]);
    if (Transform* hips = GetBoneTransform(HumanBodyBones::Hips)) hips->SetLocalPosition(pose.hips);
    last_ = pose;
    posed_ = true;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationClip::Event& event : clip.events) {
        // The span leaves out its start and includes its end, so two spans that meet do not both
        // fire an event on their border. An event at time zero lies in no such span, so it is let
        // through when the span starts at zero.
        if (!(event.time > from && event.time <= to) && !(from == 0.0f && event.time == 0.0f))
            continue;
        // A listener may change the state; the copy keeps the loop safe.
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners)
            if (listener.function == event.function && listener.owner && listener.action)
                listener.action();
    }
}

void Animator::FollowTransitions() {
    if (!state_ || !controller) return;
    const float length = state_->clip ? state_->clip->length : 0.0f;
    for (const AnimatorTransition& transition : state_->transitions) {
        // The clock is not wrapped for looping clips, so this test stays passed after the first
        // round. A state without a clip has length 0 and counts as ended at once.
        if (transition.atEnd && time_ < length) continue;
        bool holds = true;
        for (const AnimatorTransition::Condition& c : transition.conditions)
            holds = holds && GetBool(c.parameter) == c.value;
        // A transition to the playing state is skipped, or a condition that stays true would
        // restart it every frame. The first transition that holds and names a known state wins, so
        // their order matters.
        if (!holds || transition.to == current_) continue;
        if (const AnimatorState* next = controller->Find(transition.to)) {
            Begin(*next, 0.0f, transition.duration);
            return;
        }
    }
}

void Animator::Evaluate(float seconds) {
    if (!state_) Start();
    if (!state_) return;
    FollowTransitions();
    // Keeps the state this step began with, to be compared with state_ after the events have run.
    const AnimatorState& state = *state_;
    const AnimationClip* clip = state.clip.get();
    float speed = state.speed;
    if (!state.speedParameter.empty()) speed *= GetFloat(state.speedParameter);
    const float before = time_;
    time_ += std::max(seconds, 0.0f) * speed;
    const float length = clip ? clip->length : 0.0f;
    // Most clips have no events: their wraps need working out only when a pose is written.
    const bool timed = clip && length > 0.0f;
    const bool hasEvents = timed && !clip->events.empty();
    float at = time_;
    if (hasEvents) {
        if (clip->loop) {
            at = std::fmod(time_, length);
            const float wrapsBefore = std::floor(before / length);
            // With a length of 2, a step from 1.9 to 2.1 passes the seam: it fires the events
            // after 1.9 up to 2, then those from 0 to 0.1.
            if (std::floor(time_ / length) > wrapsBefore) {
                FireEvents(*clip, std::fmod(before, length), length);
                FireEvents(*clip, 0.0f, at);
            } else {
                FireEvents(*clip, std::fmod(before, length), at);
            }
        } else {
            at = std::min(time_, length);
            if (before < length || before == 0.0f) FireEvents(*clip, before, at);
        }
    }
    if (state_ != &state) return;  // an event changed the state; it writes next frame
    // Judged before the fade advances, so the step that ends a fade still counts as moving. The
    // next step writes the pose once more, and only then do the writes stop.
    const bool still = (!clip || clip->IsStill()) && !(fadeLeft_ > 0.0f);
    if (still && stillWritten_) return;
    if (timed && !hasEvents) at = clip->loop ? std::fmod(time_, length) : std::min(time_, length);
    Pose pose = Sample(state, at);
    if (fadeLeft_ > 0.0f) {
        fadeLeft_ = std::max(fadeLeft_ - std::max(seconds, 0.0f), 0.0f);
        // With 0.05 s left of a 0.2 s fade the new pose weighs 1 - 0.25 = 0.75. The old pose stays
        // frozen while the new clip keeps running.
        const float w = fadeLength_ > 0.0f ? 1.0f - fadeLeft_ / fadeLength_ : 1.0f;
        for (size_t i = 0; i < pose.rotations.size(); ++i)
            pose.rotations[i] = Quaternion::Slerp(from_.rotations[i], pose.rotations[i], w);
        pose.hips = Vector3::Lerp(from_.hips, pose.hips, w);
    }
    Write(pose);
    stillWritten_ = still;
}

}  // namespace engine
