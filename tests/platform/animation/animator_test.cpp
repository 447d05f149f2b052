/*
 * Builds a three-state controller from small clips, puts it on a generated humanoid rig and
 * advances it by hand through Evaluate. The tests read bone transforms and state names after
 * chosen time steps, so the results rest on those steps and not on a frame clock. One test changes
 * state from code, the other through a bool parameter.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

using B = HumanBodyBones;

std::shared_ptr<AnimatorController> Controller() {
    auto stand = std::make_shared<AnimationClip>();
    stand->name = "Stand";
    auto raise = std::make_shared<AnimationClip>();
    raise->name = "Raise";
    raise->Key(B::LeftUpperArm, 0.0f, {0.0f, 0.0f, -90.0f});
    auto hop = std::make_shared<AnimationClip>();
    hop->name = "Hop";
    hop->length = 0.5f;
    hop->KeyHips(0.0f, {0.0f, 0.0f, 0.0f});
    hop->KeyHips(0.5f, {0.0f, 0.4f, 0.0f});
    hop->events.push_back({0.5f, "Landed"});
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Stand", stand, 1.0f, "", {{"Hop", {{"jump", true}}, false, 0.0f}}});
    c->states.push_back({"Raise", raise, 1.0f, "", {}});
    c->states.push_back({"Hop", hop, 1.0f, "", {{"Stand", {}, true, 0.0f}}});
    return c;
}

struct Rigged {
    Runtime runtime;
    GameObject& root = GameObject::Create("rider");
    // Members are built in declaration order: the rig needs root, and the animator is added once
    // the bones exist.
    HumanoidRig rig = HumanoidRig::Build(root.transform(), 0);
    Animator& animator = root.AddComponent<Animator>();
    Rigged() {
        animator.SetAvatar(rig);
        animator.controller = Controller();
    }
};

TEST(AnimatorTest, ACrossFadeInFixedTimeBlendsFromTheLastPose) {
    Rigged r;
    r.animator.Evaluate(0.1f);
    ASSERT_EQ("Stand", r.animator.currentState());
    ASSERT_TRUE(r.animator.CrossFadeInFixedTime("Raise", 0.4f));
    r.animator.Evaluate(0.2f);
    EXPECT_TRUE(r.animator.IsInTransition());
    // The key of -90 degrees reads back as 270, hence the subtraction from 360. After 0.2 s of a
    // 0.4 s fade the arm stands at 315, which gives 45.
    EXPECT_NEAR(45.0f, 360.0f - r.rig.bone(B::LeftUpperArm)->localEulerAngles().z, 0.1f);
    r.animator.Evaluate(0.2f);
    EXPECT_FALSE(r.animator.IsInTransition());
    EXPECT_NEAR(90.0f, 360.0f - r.rig.bone(B::LeftUpperArm)->localEulerAngles().z, 0.1f);
    EXPECT_FALSE(r.animator.Play("Missing"));  // logged, nothing changes
    EXPECT_EQ("Raise", r.animator.currentState());
}

TEST(AnimatorTest, BoolsStartStatesAndAClipEventFiresOnceAtItsEnd) {
    Rigged r;
    int landed = 0;
    r.animator.AddEventListener(r.animator, "Landed", [&] { ++landed; });
    r.animator.Evaluate(0.1f);
    r.animator.SetBool("jump", true);
    r.animator.Evaluate(0.25f);
    EXPECT_EQ("Hop", r.animator.currentState());
    // Halfway through the 0.5 s hop the hips have risen half of 0.4, so 0.2 above their height of
    // 0.95.
    EXPECT_NEAR(0.95f + 0.2f, r.rig.bone(B::Hips)->localPosition().y, 0.05f);
    // Lowered before Hop ends, or Stand would take its jump transition again.
    r.animator.SetBool("jump", false);
    for (int i = 0; i < 10; ++i) r.animator.Evaluate(0.1f);
    EXPECT_EQ(1, landed);
    EXPECT_EQ("Stand", r.animator.currentState());  // back at the clip's end
}

}  // namespace
}  // namespace engine
