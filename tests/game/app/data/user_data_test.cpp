/*
 * Checks that the getters of UserData correct out-of-range fields and that SetLevelPoint moves the
 * level point by the current streak.
 */
#include <gtest/gtest.h>

#include "game/app/data/user_data.h"
#include "platform/core/log.h"

namespace {

TEST(UserData, PropertiesRepairStoredValues) {
    UserData data;
    data._winPoint = 0.0f;
    data._losePoint = 0.5f;
    // The getter must run before the field is compared, since reading is what writes the corrected
    // 0.1 back over the stored 0.
    EXPECT_FLOAT_EQ(data.winPoint(), 0.1f);
    EXPECT_FLOAT_EQ(data._winPoint, 0.1f);
    EXPECT_FLOAT_EQ(data.losePoint(), -1.0f);
    EXPECT_FLOAT_EQ(data._losePoint, -1.0f);
    data.set_levelPoint(-0.3f);
    EXPECT_EQ(data.levelPoint(), 0.0f);
    data.set_winStreak(2);
    data.set_loseStreak(3);
    EXPECT_EQ(data.winStreak(), 0);
    EXPECT_EQ(data.loseStreak(), 3);
    // A positive streak clears the opposite one, so the 3 losses drop to 0 here.
    data.set_winStreak(1);
    EXPECT_EQ(data.loseStreak(), 0);
    data.set_loseStreak(0);  // a zero streak leaves the other one
    EXPECT_EQ(data.winStreak(), 1);
}

TEST(UserData, LevelPointMovesByTheStreaksWithinZeroToTwo) {
    struct Case {
        float levelPoint, winPoint, losePoint;
        int32_t winStreak, loseStreak;
        float expected;
    };
    // The streak times its point is added and the sum held to 0..2: 1.9 + 3 * 0.1 = 2.2 gives 2,
    // and 0.5 + 2 * -1 = -1.5 gives 0.
    const Case cases[] = {
        {1.9f, 0.1f, -1.0f, 3, 0, 2.0f},
        {0.5f, 0.1f, -1.0f, 0, 2, 0.0f},
        {0.5f, 0.1f, -1.0f, 2, 0, 0.7f},
        {1.0f, 0.0f, -1.0f, 5, 0, 1.5f},  // a stored win point of 0 counts as 0.1
        {1.0f, 0.1f, 0.0f, 0, 1, 0.0f},   // a stored lose point of 0 counts as -1
        {0.0f, 0.1f, -0.25f, 0, 1, 0.0f},
    };
    for (const auto& c : cases) {
        UserData data;
        data._levelPoint = c.levelPoint;
        data._winPoint = c.winPoint;
        data._losePoint = c.losePoint;
        data._winStreak = c.winStreak;
        data._loseStreak = c.loseStreak;
        data.SetLevelPoint();
        EXPECT_FLOAT_EQ(data.levelPoint(), c.expected) << c.levelPoint << " " << c.winStreak;
    }
    engine::LogCapture log;
    UserData data;
    // No win point is set, so the 0.7 also relies on a fresh record giving 0.1 per win.
    data._levelPoint = 0.5f;
    data._winStreak = 2;
    data.SetLevelPoint();
    EXPECT_TRUE(log.Contains("Set Level Point: winStreak: 2 loseStreak: 0 levelPoint: 0.7"));
}

}  // namespace
