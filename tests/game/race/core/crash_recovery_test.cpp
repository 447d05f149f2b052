/*
 * Checks the way back from a crash, first as a pure rule on a reading and then with a ragdoll in a
 * physics world. A thrown rider is made limp by OnDead and given a mount point and a completion by
 * SetTarget. From there he either gets up, walks and jumps on, or is finished by the seven second
 * cap. Both ways must call the completion exactly once.
 */
#include <gtest/gtest.h>

#include "game/app/shared/game_layers.h"
#include "game/bike/ragdoll_mover.h"
#include "game/bike/rider_recovery_rules.h"
#include "game/race/core/crash_ragdolls.h"
#include "platform/animation/animated_ragdoll.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

using engine::LyingState;
using engine::Vector3;

namespace {

TEST(RiderRecoveryRulesTest, TheGetUpWaitsForAStillLyingRiderOnTheGround) {
    // The time and the speed sit exactly on their limits, so 1.2 s and 0.3 must still pass, while
    // 1.19 s and 0.31 below are refused.
    GetUpReading ready;
    ready.freeFall = true;
    ready.sinceFall = 1.2f;
    ready.lying = LyingState::OnBack;
    ready.limbsVelocity = 0.3f;
    ready.groundBelow = true;
    EXPECT_TRUE(RiderRecoveryRules::CanGetUp(ready));
    struct Case {
        const char* what;
        void (*change)(GetUpReading&);
    };
    const Case refused[] = {
        {"too soon", [](GetUpReading& r) { r.sinceFall = 1.19f; }},
        {"still moving", [](GetUpReading& r) { r.limbsVelocity = 0.31f; }},
        {"not lying clearly", [](GetUpReading& r) { r.lying = LyingState::None; }},
        {"nothing below", [](GetUpReading& r) { r.groundBelow = false; }},
        {"not limp", [](GetUpReading& r) { r.freeFall = false; }},
        {"already up", [](GetUpReading& r) { r.gettingUp = true; }},
    };
    for (const Case& c : refused) {
        // Each case starts from a fresh copy, so a refusal can come only from the one field it
        // changes.
        GetUpReading r = ready;
        c.change(r);
        EXPECT_FALSE(RiderRecoveryRules::CanGetUp(r)) << c.what;
    }
    GetUpReading face = ready;
    face.lying = LyingState::FaceDown;
    EXPECT_TRUE(RiderRecoveryRules::CanGetUp(face));
}

// The thrown rider on a flat road, his mount point a few metres off.
class CrashRecoveryTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // The layers are registered before the road is put on one of them.
        GameLayers::Register();
        engine::GameObject& road = engine::GameObject::Create("road");
        road.SetLayer(GameLayers::Road);
        // The box is 1 high and centred at -0.5, so the road surface lies at height 0 and reaches
        // 30 out to each side.
        road.transform().SetPosition({0.0f, -0.5f, 0.0f});
        road.AddComponent<engine::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
        mount = &engine::GameObject::Create("mount").transform();
        mount->SetPosition({3.0f, 0.0f, 1.0f});
    }

    RagdollMover& Throw(const Vector3& at) {
        engine::GameObject& rider =
            engine::Instantiate(CrashRagdolls::Rider(), at, engine::Quaternion::identity());
        return *rider.GetComponent<RagdollMover>();
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    // Built on the runtime, so it is declared after it and destroyed before it.
    engine::PhysicsWorld world{runtime};
    engine::Transform* mount = nullptr;
};

TEST_F(CrashRecoveryTest, ARiderWhoCannotGetUpIsDoneOnceAtTheSevenSecondCap) {
    // High over the road, so he is still falling, then never lies still under the cap.
    RagdollMover& mover = Throw({0.0f, 400.0f, 0.0f});
    Run(0.1f);
    mover.OnDead({0.0f, 0.0f, 0.0f});
    int completions = 0;
    mover.SetTarget(true, mount, [&] { ++completions; });
    // 6.9 s stays just short of the cap, and the 0.2 s that follow carry the rider over it.
    Run(6.9f);
    EXPECT_EQ(0, completions);
    EXPECT_FALSE(mover.isGettingUp);
    Run(0.2f);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(mover.active);
    // The rider is already done and inactive, so an animation event arriving now must not complete
    // him a second time.
    mover.OnAnimComplete();  // a late jump event
    Run(2.0f);
    EXPECT_EQ(1, completions);
}

TEST_F(CrashRecoveryTest, ARiderOnTheRoadGetsUpWalksToTheBikeAndJumpsOnInTime) {
    RagdollMover& mover = Throw({0.0f, 0.3f, 0.0f});
    Run(0.05f);
    mover.OnDead({2.0f, 0.0f, 4.0f});
    int completions = 0;
    mover.SetTarget(true, mount, [&] { ++completions; });
    float gotUpAt = -1.0f;
    // The loop runs a little past the cap, so a completion forced by the cap would end it too; the
    // timeAnimCount check below tells the two apart.
    for (float t = 0.0f; t < 7.5f && completions == 0; t += kFrame) {
        runtime.Step(kFrame);
        // Keeps the time before the step that showed the get-up, which is why the check below
        // allows one frame less than 1.2 s. If he never gets up, the -1 fails that check.
        if (gotUpAt < 0.0f && mover.isGettingUp) gotUpAt = t;
    }
    EXPECT_GE(gotUpAt, 1.2f - kFrame);  // within the frame that saw it
    EXPECT_EQ(1, completions);
    EXPECT_LT(mover.timeAnimCount, 7.0f);  // by the jump, not the cap
    // He starts about 3.2 from the mount point, so ending within 1 of it shows that he really went
    // there.
    EXPECT_LT(Vector3::Distance(mover.transform().position(), mount->position()), 1.0f);
}

}  // namespace
