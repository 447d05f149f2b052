/*
 * Tests camera motion from the arithmetic up: blend weights and damping shares, then a
 * state-driven rig, then a shake. In the rig an animator's state picks a virtual camera, the brain
 * blends toward it, and the result lands on the output camera, which is where the tests look. Time
 * moves only through Runtime::Step in frames of 1/60 s, so blend and shake lengths can be counted
 * in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera_rig/camera_shake.h"
#include "platform/camera_rig/rig_animator.h"
#include "platform/camera_rig/state_driven_camera.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(CameraBlendTest, WeightsAndDampingShares) {
    struct Case {
        CameraBlendDefinition blend;
        float elapsed;
        float weight;
    };
    // EaseInOut follows 3t² - 2t³: a quarter of the way in, 0.1875 - 0.03125 = 0.15625. Linear
    // divides by its duration, so 0.5 s of 2 s gives 0.25, and time beyond the end stays at 1.
    const Case cases[] = {
        {{CameraBlendStyle::Cut, 1.0f}, 0.0f, 1.0f},
        {{CameraBlendStyle::EaseInOut, 0.0f}, 0.0f, 1.0f},  // no time is a cut
        {{CameraBlendStyle::EaseInOut, 1.0f}, 0.0f, 0.0f},
        {{CameraBlendStyle::EaseInOut, 1.0f}, 0.5f, 0.5f},
        {{CameraBlendStyle::EaseInOut, 1.0f}, 0.25f, 0.15625f},
        {{CameraBlendStyle::EaseInOut, 1.0f}, 2.0f, 1.0f},
        {{CameraBlendStyle::Linear, 2.0f}, 0.5f, 0.25f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.weight, c.blend.Weight(c.elapsed));
    // The share is the part of a gap closed in one step. No damping closes it all, no time closes
    // none, and a step as long as the damping time closes 99 percent.
    EXPECT_FLOAT_EQ(1.0f, DampShare(0.0f, kFrame));
    EXPECT_FLOAT_EQ(0.0f, DampShare(0.5f, 0.0f));
    EXPECT_NEAR(0.99f, DampShare(0.5f, 0.5f), 1e-5f);
}

TEST(CameraBlendTest, AKeptDampShareFollowsEveryChangeOfDampingOrStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Ask {
        float damping;
        float deltaTime;
    };
    // Repeats, then a change of one key at a time, zeros of either sign and NaN.
    const Ask asks[] = {{0.3f, kFrame}, {0.3f, kFrame}, {0.2f, kFrame}, {0.2f, 0.02f},
                        {0.2f, 0.02f},  {0.0f, 0.02f},  {-0.0f, 0.02f}, {0.5f, 0.0f},
                        {0.5f, -0.0f},  {0.5f, kFrame}, {nan, kFrame},  {0.5f, kFrame},
                        {0.5f, nan},    {0.3f, kFrame}};
    // One object serves the whole list, so an answer kept from the row before would show up as a
    // wrong value in the next.
    KeptDampShare kept;
    for (const Ask& a : asks) {
        const float want = DampShare(a.damping, a.deltaTime);
        const float got = kept(a.damping, a.deltaTime);
        // Zeros of either sign compare equal and NaN equals nothing, so the sign bit is checked
        // apart and NaN gets its own branch below.
        EXPECT_EQ(std::signbit(want), std::signbit(got));
        EXPECT_TRUE(want == got || (std::isnan(want) && std::isnan(got)))
            << a.damping << " " << a.deltaTime;
    }
}

// A rig of two cameras looking at a target from either side, an animator choosing.
class StateDrivenCameraTest : public ::testing::Test {
protected:
    // The members declared further down are already built when this body runs, runtime first. The
    // two cameras stand 4 units to either side of the target, so x alone tells which one is seen
    // and how far a blend has gone.
    StateDrivenCameraTest() {
        target.SetPosition({0.0f, 0.0f, 10.0f});
        animator.states = {"Left", "Right"};
        brain.animatedTarget = &animator;
        brain.outputCamera = &camera;
        brain.lookAt = &target;
        brain.follow = &target;
        left.transposer.followOffset = {-4.0f, 1.0f, 0.0f};
        right.transposer.followOffset = {4.0f, 1.0f, 0.0f};
        brain.instructions = {{"Left", &left}, {"Right", &right}};
        brain.defaultBlend = {CameraBlendStyle::Linear, 1.0f};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }
    // Reads the output camera, not a virtual one, so it includes the blend.
    Vector3 Seen() const { return camera.transform().position(); }

    Runtime runtime;
    Transform& target = GameObject::Create("Target").transform();
    Camera& camera = GameObject::Create("Eye").AddComponent<Camera>();
    GameObject& rig = GameObject::Create("Rig");
    RigAnimator& animator = rig.AddComponent<RigAnimator>();
    StateDrivenCamera& brain = rig.AddComponent<StateDrivenCamera>();
    VirtualCamera& left =
        GameObject::Create("Left", &rig.transform()).AddComponent<VirtualCamera>();
    VirtualCamera& right =
        GameObject::Create("Right", &rig.transform()).AddComponent<VirtualCamera>();
};

TEST_F(StateDrivenCameraTest, ThePlayingStatesCameraTakesOverThroughABlend) {
    ASSERT_TRUE(animator.Play("Left"));
    Frames(1);
    EXPECT_EQ(&left, brain.LiveChild());
    EXPECT_NEAR(-4.0f, Seen().x, 1e-4f);  // the first camera is placed at once
    // It looks at the target.
    const Vector3 toward = Vector3::Normalize(target.position() - Seen());
    EXPECT_NEAR(1.0f, Vector3::Dot(toward, camera.transform().forward()), 1e-4f);

    animator.Play("Right");
    Frames(30);  // half of the one-second blend
    EXPECT_TRUE(brain.IsBlending());
    // Halfway from -4 to 4 is 0. One frame moves the view by 8 / 60, about 0.13, so the tolerance
    // allows for a blend that is one frame off.
    EXPECT_NEAR(0.0f, Seen().x, 0.2f);
    // Together 61 frames, one more than the blend's second, so rounding in the summed steps cannot
    // leave it unfinished.
    Frames(31);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(4.0f, Seen().x, 1e-4f);

    // A cut shows the new camera in the very next frame.
    brain.customBlends = {{"*", "Left", {CameraBlendStyle::Cut, 0.0f}}};
    // The wildcard covers the switch from Right, and its cut takes the place of the one-second
    // default blend.
    animator.Play("Left");
    Frames(1);
    EXPECT_NEAR(-4.0f, Seen().x, 1e-4f);

    // An unknown state is refused with a warning and the camera stays.
    LogCapture log;
    EXPECT_FALSE(animator.Play("Nowhere"));
    EXPECT_EQ("Left", animator.currentState());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(StateDrivenCameraTest, TheChaseOffsetLagsAndCatchesUpWithItsDamping) {
    // Only z is damped; height and side follow at once.
    left.transposer.damping = {0.0f, 0.0f, 0.5f};
    left.transposer.followOffset = {0.0f, 2.0f, -5.0f};
    animator.Play("Left");
    Frames(1);
    // The target's 10 minus the offset of 5: the first frame has no earlier position to lag
    // behind.
    EXPECT_NEAR(5.0f, Seen().z, 1e-4f);
    target.SetPosition({0.0f, 0.0f, 20.0f});
    Frames(1);
    EXPECT_LT(Seen().z, 14.0f);  // behind where it is heading
    // Two damping times of 0.5 s. At 99 percent per damping time a gap of 10 shrinks to about
    // 0.001, well inside the tolerance.
    Frames(60);
    EXPECT_NEAR(15.0f, Seen().z, 0.01f);
    EXPECT_NEAR(2.0f, Seen().y, 1e-4f);
    // A damping changed between frames holds from the next one: none closes the gap at once.
    left.transposer.damping.z = 0.0f;
    target.SetPosition({0.0f, 0.0f, 40.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(35.0f, Seen().z);
}

TEST(CameraShakeTest, RunsItsSwingsOnceAndRefusesWhatCannotRun) {
    Runtime runtime;
    CameraShake& shake = GameObject::Create("Rig").AddComponent<CameraShake>();
    CameraShakeRequest request;
    request.speed = 0.0f;
    EXPECT_FALSE(shake.Shake(request));
    request.speed = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(shake.Shake(request));
    request.speed = 2.0f * 3.14159274f;  // one swing a second
    request.numberOfShakes = 0;
    EXPECT_FALSE(shake.Shake(request));

    request.numberOfShakes = 2;
    int done = 0;
    ASSERT_TRUE(shake.Shake(request, [&] { ++done; }));
    // The refused request must not keep its callback either; both raise the same counter, which
    // has to end at one.
    EXPECT_FALSE(shake.Shake(request, [&] { ++done; }));  // one at a time
    float largest = 0.0f;
    // Two swings of one second take 120 frames. After 100 the shake is still running, and the 30
    // that follow carry it past the end.
    for (int i = 0; i < 100; ++i) {
        runtime.Step(kFrame);
        largest = std::max(largest, shake.positionOffset().magnitude());
    }
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_GT(largest, 0.0f);
    // An offset of at most 0.05 on each of three axes is at most 0.05 * sqrt(3), about 0.087,
    // long.
    EXPECT_LE(largest, 0.05f * std::sqrt(3.0f) + 1e-5f);
    for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(1, done);
    // The comparison is exact: a finished shake leaves no remainder on the camera.
    EXPECT_EQ(Vector3::zero(), shake.positionOffset());
}

}  // namespace
