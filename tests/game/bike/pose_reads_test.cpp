#include "game/bike/pose_reads.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool SameBits(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The bike steers its wheel frames by their read positions: the read through the parent must
// be the position bit for bit, whichever of the two is read first and however the chain above
// has moved, scaled and turned.
TEST(PoseReads, PositionThroughParentIsThePositionBitForBit) {
    engine::Runtime runtime;
    Transform& root = engine::GameObject::Create("root").transform();
    Transform& heading = engine::GameObject::Create("heading", &root).transform();
    Transform& frame = engine::GameObject::Create("frame", &heading).transform();
    Transform& wheel = engine::GameObject::Create("wheel", &frame).transform();
    EXPECT_TRUE(SameBits(PositionThroughParent(root), root.position()));

    heading.SetLocalScale({1.1f, 0.9f, 1.3f});
    frame.SetLocalPosition({0.0f, 0.31f, 0.68f});
    for (int i = 0; i < 40; ++i) {
        const float t = 0.37f * static_cast<float>(i);
        root.SetPositionAndRotation({105.3f + t, -2.25f, 3871.6f - 7.0f * t},
                                    Quaternion::Euler(3.0f * t, 41.0f * t, -1.5f * t));
        heading.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 17.0f * t));
        wheel.SetLocalPosition({0.0f, 0.1f * t - 0.4f, 0.0f});
        if (i % 2 == 0) {
            const Vector3 through = PositionThroughParent(wheel);
            EXPECT_TRUE(SameBits(through, wheel.position())) << i;
        } else {
            const Vector3 position = wheel.position();
            EXPECT_TRUE(SameBits(PositionThroughParent(wheel), position)) << i;
        }
        EXPECT_TRUE(SameBits(PositionThroughParent(frame), frame.position())) << i;
    }
}

}  // namespace
