#include "game/bike/bike_model.h"
#include "game/bike/biker_animation_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/transform.h"
#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;

float Gap(const engine::Transform* a, const engine::Transform* b) {
    return Vector3::Distance(a->position(), b->position());
}

// The rider is a rig on the leaning frame: at a standstill he settles in the idle pose with
// his hands on the grips; riding on he bends forward into the higher bands and keeps them there.
TEST_F(BikeOnTestTrack, TheRiderHoldsTheGripsAndTucksWithSpeed) {
    Tressik& bike = Spawn(20.0f);
    BikeModel::Dress(bike, BikeTuningLoader::Load(1).tuning);
    auto* pose = bike.gameObject().GetComponentInChildren<BikerAnimationController>();
    auto* animator = bike.gameObject().GetComponentInChildren<engine::Animator>();
    ASSERT_TRUE(pose && animator);
    Run(3.0f);
    EXPECT_LT(Gap(pose->hipTarget.get(), pose->hipIdleTarget.get()), 0.02f);
    EXPECT_LT(Gap(animator->GetBoneTransform(HumanBodyBones::Hips), pose->hipTarget.get()), 1e-3f);
    for (auto [hand, grip] : {std::pair{HumanBodyBones::LeftHand, pose->handlebarLeft.get()},
                              std::pair{HumanBodyBones::RightHand, pose->handlebarRight.get()}})
        EXPECT_LT(Gap(animator->GetBoneTransform(hand), grip), 0.03f);
    const float headIdle = animator->GetBoneTransform(HumanBodyBones::Head)->position().y -
                           bike.bikeReferences.LeanTransform->position().y;

    bike.SetAccel(1.0f);
    Run(6.0f);
    ASSERT_GT(pose->currentSpeed, 10.0f);
    EXPECT_LT(Gap(pose->hipTarget.get(), pose->hipHighSpeedTarget.get()), 0.05f);
    const float headTucked = animator->GetBoneTransform(HumanBodyBones::Head)->position().y -
                             bike.bikeReferences.LeanTransform->position().y;
    EXPECT_LT(headTucked, headIdle - 0.1f);
    EXPECT_LT(
        Gap(animator->GetBoneTransform(HumanBodyBones::RightHand), pose->handlebarRight.get()),
        0.03f);
}

}  // namespace
