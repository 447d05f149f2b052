/*
 * Builds the rider's clips key by key and joins them into two animator controllers. Each clip
 * function returns a new clip of bone angles in degrees and hip offsets, timed in seconds; the
 * controller functions wrap the clips in named states with transitions. RagdollMover plays states,
 * sets parameters and listens for the event by these same strings, so a name changed here must
 * change there too.
 */
#include "game/bike/rider_clips.h"

#include "platform/animation/animator.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using B = engine::HumanBodyBones;

namespace {
using Clip = std::shared_ptr<AnimationClip>;

Clip Make(const char* name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// Both sides of a symmetric key: x and y turn alike, z mirrored.
void Pair(AnimationClip& clip, B left, B right, float t, float x, float z = 0.0f) {
    // With z at 6 the left side gets -6 and the right +6, which swings both limbs outward by the
    // same amount.
    clip.Key(left, t, {x, 0.0f, -z});
    clip.Key(right, t, {x, 0.0f, z});
}

Clip Idle() {
    Clip c = Make("Idle", 1.0f, true);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.0f, 0.0f, 6.0f);
    return c;
}

Clip Fall() {
    Clip c = Make("Fall", 1.0f, true);
    // The first and last keys hold the same pose, so the loop closes without a jerk. The lower
    // arms get no middle key and stay bent at -30 throughout.
    for (float t : {0.0f, 1.0f}) {
        Pair(*c, B::LeftUpperArm, B::RightUpperArm, t, -20.0f, 115.0f);
        Pair(*c, B::LeftLowerArm, B::RightLowerArm, t, -30.0f);
        c->Key(B::LeftUpperLeg, t, {-35.0f, 0.0f, -10.0f});
        c->Key(B::RightUpperLeg, t, {10.0f, 0.0f, 12.0f});
        Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, t, 40.0f);
    }
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.5f, -50.0f, 85.0f);
    c->Key(B::LeftUpperLeg, 0.5f, {15.0f, 0.0f, -12.0f});
    c->Key(B::RightUpperLeg, 0.5f, {-35.0f, 0.0f, 10.0f});
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.5f, 60.0f);
    return c;
}

// From lying on the back, heading toward the feet: sit up, crouch, stand.
Clip GetUpBack() {
    Clip c = Make("Get Up Back", 1.6f, false);
    c->Key(B::Hips, 0.0f, {-90.0f, 0.0f, 0.0f});
    c->KeyHips(0.0f, {0.0f, -0.83f, 0.0f});
    c->Key(B::Hips, 0.5f, {-30.0f, 0.0f, 0.0f});
    c->KeyHips(0.5f, {0.0f, -0.8f, -0.05f});
    c->Key(B::Spine, 0.5f, {45.0f, 0.0f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 0.5f, -60.0f, 8.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.5f, 100.0f);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.5f, 35.0f, 10.0f);
    // Angles add up along the bones: thighs at -110 on hips at 20 point straight forward (-90),
    // and shins at 120 on those come to 30, tucked back under the body.
    c->Key(B::Hips, 1.0f, {20.0f, 0.0f, 0.0f});
    c->KeyHips(1.0f, {0.0f, -0.48f, 0.1f});
    c->Key(B::Spine, 1.0f, {20.0f, 0.0f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 1.0f, -110.0f, 8.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 1.0f, 120.0f);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 1.0f, -30.0f, 10.0f);
    // Every bone keyed above returns to zero at 1.5 s, 0.1 s before the end, so the clip finishes
    // standing upright. A bone added above belongs in this list too.
    for (B bone : {B::Hips, B::Spine, B::LeftUpperLeg, B::RightUpperLeg, B::LeftLowerLeg,
                   B::RightLowerLeg, B::LeftUpperArm, B::RightUpperArm})
        c->Key(bone, 1.5f, {0.0f, 0.0f, 0.0f});
    c->KeyHips(1.5f, {0.0f, 0.0f, 0.0f});
    return c;
}

// From lying face down, heading toward the head: hands and knees, kneel, stand.
Clip GetUpFace() {
    Clip c = Make("Get Up Face", 1.6f, false);
    c->Key(B::Hips, 0.0f, {90.0f, 0.0f, 0.0f});
    c->KeyHips(0.0f, {0.0f, -0.83f, 0.0f});
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.0f, -20.0f, 20.0f);
    // Hands and knees: thighs at -85 on hips at 85 come to 0 and stand upright, shins at 90 lie
    // flat behind, and arms at -90 reach almost straight down.
    c->Key(B::Hips, 0.5f, {85.0f, 0.0f, 0.0f});
    c->KeyHips(0.5f, {0.0f, -0.45f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 0.5f, -85.0f, 5.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.5f, 90.0f);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.5f, -90.0f, 5.0f);
    c->Key(B::Hips, 1.0f, {10.0f, 0.0f, 0.0f});
    c->KeyHips(1.0f, {0.0f, -0.4f, -0.1f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 1.0f, -80.0f, 5.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 1.0f, 100.0f);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 1.0f, -20.0f, 10.0f);
    // The spine is not in this list because this clip never keys it.
    for (B bone : {B::Hips, B::LeftUpperLeg, B::RightUpperLeg, B::LeftLowerLeg, B::RightLowerLeg,
                   B::LeftUpperArm, B::RightUpperArm})
        c->Key(bone, 1.5f, {0.0f, 0.0f, 0.0f});
    c->KeyHips(1.5f, {0.0f, 0.0f, 0.0f});
    return c;
}

Clip Walk() {
    Clip c = Make("Move", 0.8f, true);
    for (float t : {0.0f, 0.8f}) {
        c->Key(B::LeftUpperLeg, t, {-25.0f, 0.0f, 0.0f});
        c->Key(B::RightUpperLeg, t, {20.0f, 0.0f, 0.0f});
        c->Key(B::LeftLowerLeg, t, {10.0f, 0.0f, 0.0f});
        c->Key(B::RightLowerLeg, t, {35.0f, 0.0f, 0.0f});
        c->Key(B::LeftUpperArm, t, {18.0f, 0.0f, -5.0f});
        c->Key(B::RightUpperArm, t, {-18.0f, 0.0f, 5.0f});
    }
    // Half a cycle later left and right swap angles. Arms swing against the legs: while the left
    // thigh is forward at -25, the left arm is back at 18.
    c->Key(B::LeftUpperLeg, 0.4f, {20.0f, 0.0f, 0.0f});
    c->Key(B::RightUpperLeg, 0.4f, {-25.0f, 0.0f, 0.0f});
    c->Key(B::LeftLowerLeg, 0.4f, {35.0f, 0.0f, 0.0f});
    c->Key(B::RightLowerLeg, 0.4f, {10.0f, 0.0f, 0.0f});
    c->Key(B::LeftUpperArm, 0.4f, {-18.0f, 0.0f, -5.0f});
    c->Key(B::RightUpperArm, 0.4f, {18.0f, 0.0f, 5.0f});
    return c;
}

// A hop sideways onto the seat; `side` +1 hops to the right (mounting from the left).
Clip Jump(const char* name, float side) {
    Clip c = Make(name, 0.7f, false);
    c->KeyHips(0.0f, {0.0f, -0.1f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 0.0f, -30.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.0f, 50.0f);
    // At the midpoint the hips are highest, 0.4 up, and the thighs open 40 degrees each way to
    // straddle the seat; the hop then settles 0.2 up and 0.6 to the side.
    c->KeyHips(0.35f, {0.35f * side, 0.4f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 0.35f, -20.0f, 40.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.35f, 30.0f);
    c->KeyHips(0.7f, {0.6f * side, 0.2f, 0.0f});
    Pair(*c, B::LeftUpperLeg, B::RightUpperLeg, 0.7f, -70.0f, 15.0f);
    Pair(*c, B::LeftLowerLeg, B::RightLowerLeg, 0.7f, 80.0f);
    Pair(*c, B::LeftUpperArm, B::RightUpperArm, 0.7f, -60.0f, 5.0f);
    // Fires at the clip's last moment. RagdollMover's completion hangs on it; without it the
    // recovery would end only by its timeout.
    c->events.push_back({0.7f, "OnAnimComplete"});
    return c;
}

AnimatorTransition When(const char* to, const char* parameter, bool value, float fade = 0.2f) {
    return {to, {{parameter, value}}, false, fade};
}
}  // namespace

std::shared_ptr<const AnimatorController> RiderClips::RidingController() {
    // Made on the first call and kept, so all callers share one controller; it is handed out as
    // const because a change would reach each of them.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->states.push_back({"Idle", Idle(), 1.0f, "", {}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RiderClips::RagdollController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        const std::vector<AnimatorTransition> mount{When("Jump Left", "jumpLeft", true, 0.1f),
                                                    When("Jump Right", "jumpRight", true, 0.1f)};
        AnimatorState idle{"Idle", Idle(), 1.0f, "", mount};
        idle.transitions.push_back(When("Move", "Moving", true));
        AnimatorState walk{"Move", Walk(), 0.3f, "Speed", mount};
        walk.transitions.push_back(When("Idle", "Moving", false));
        // Names no parameter, so a get-up state returns to Idle without RagdollMover having to set
        // a bool.
        AnimatorTransition stand{"Idle", {}, true, 0.25f};
        c->states.push_back(idle);
        // Fall has no transition of its own: RagdollMover fades into it and leaves it by playing a
        // get-up state.
        c->states.push_back({"Fall", Fall(), 1.0f, "", {}});
        c->states.push_back({"Get Up Back", GetUpBack(), 1.0f, "", {stand}});
        c->states.push_back({"Get Up Face", GetUpFace(), 1.0f, "", {stand}});
        c->states.push_back(walk);
        // The name tells the side he mounts from, so "Jump Left" takes side +1 and carries the
        // hips 0.6 to the right.
        c->states.push_back({"Jump Left", Jump("Jump Left", 1.0f), 1.0f, "", {}});
        c->states.push_back({"Jump Right", Jump("Jump Right", -1.0f), 1.0f, "", {}});
        return c;
    }();
    return controller;
}
