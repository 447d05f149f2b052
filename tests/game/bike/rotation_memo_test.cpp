#include "game/bike/rotation_memo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool SameBits(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A run of rotations with repeats, near-repeats and zeros of either sign: the kept answers are
// the very floats a fresh sum gives.
TEST(RotationMemo, KeptAnswersAreTheFreshSumsBitForBit) {
    const Quaternion tilted = Quaternion::Euler(12.5f, -40.0f, 3.0f);
    const Quaternion nudged{tilted.x, tilted.y, std::nextafter(tilted.z, 1.0f), tilted.w};
    const Quaternion rotations[] = {Quaternion::identity(),
                                    Quaternion::identity(),
                                    {-0.0f, 0.0f, -0.0f, 1.0f},
                                    tilted,
                                    tilted,
                                    nudged,
                                    Quaternion::Euler(0.0f, 0.0f, -28.0f),
                                    Quaternion::identity()};
    RotationMemo::EulerAnglesOf angles;
    RotationMemo::RollOf roll;
    for (const Quaternion& q : rotations) {
        EXPECT_TRUE(SameBits(angles(q), q.eulerAngles()));
        const float fresh = q.eulerAngles().z;
        const float kept = roll(q);
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0);
    }

    const float pitches[] = {0.0f, 0.0f, -0.0f, -14.25f, -14.25f, 345.0f, 0.0f};
    RotationMemo::PitchRotation pitch;
    for (float degrees : pitches) {
        const Quaternion fresh = Quaternion::Euler(degrees, 0.0f, 0.0f);
        EXPECT_TRUE(RotationMemo::SameBits(pitch(degrees), fresh)) << degrees;
    }

    // An angle turned about a new axis each time: the kept half turn gives the fresh turn.
    RotationMemo::HalfTurnOf turn;
    const Vector3 axes[] = {Vector3::up(), {0.2f, -1.0f, 0.4f}, Vector3::zero(), {3.0f, 0, 1.0f}};
    int index = 0;
    for (float degrees : pitches) {
        const Vector3& axis = axes[index++ % 4];
        EXPECT_TRUE(RotationMemo::SameBits(Quaternion::AngleAxis(turn(degrees), axis),
                                           Quaternion::AngleAxis(degrees, axis)))
            << degrees;
    }
}

// Setting the rotation a transform already holds leaves its pose alone; any other rotation,
// however close, is stored exactly as a plain set would store it and moves the parts below.
TEST(RotationMemo, SetLocalRotationWhenMovedSkipsOnlyTheRotationAlreadyHeld) {
    engine::Runtime runtime;
    Transform& frame = engine::GameObject::Create("frame").transform();
    Transform& part = engine::GameObject::Create("part", &frame).transform();
    part.SetLocalPosition({0.0f, 0.0f, 1.0f});
    Transform& plain = engine::GameObject::Create("plain").transform();

    const Quaternion held = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    frame.SetLocalRotation(held);
    const Vector3 partBefore = part.position();
    const uint64_t pose = part.poseVersion();
    RotationMemo::SetLocalRotationWhenMoved(frame, held);
    EXPECT_EQ(part.poseVersion(), pose);
    EXPECT_TRUE(SameBits(part.position(), partBefore));

    const Quaternion tilted = Quaternion::Euler(5.0f, 30.0f, 0.0f);
    const Quaternion sets[] = {{held.x * 2.0f, held.y * 2.0f, held.z * 2.0f, held.w * 2.0f},
                               {held.x, std::nextafter(held.y, 1.0f), held.z, held.w},
                               tilted};
    for (const Quaternion& q : sets) {
        RotationMemo::SetLocalRotationWhenMoved(frame, q);
        plain.SetLocalRotation(q);
        EXPECT_TRUE(RotationMemo::SameBits(frame.localRotation(), plain.localRotation()));
    }
    EXPECT_NE(part.poseVersion(), pose);
    EXPECT_GT(Vector3::Distance(part.position(), partBefore), 0.05f);
}

}  // namespace
