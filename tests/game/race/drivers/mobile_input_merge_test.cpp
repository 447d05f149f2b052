/*
 * Checks how the pending on-screen controls and the tuning are merged into the values a driver
 * gets. Merge returns a new record and keeps the last turn in a variable owned by the caller,
 * through which a turn can be held over from one call to the next.
 */
#include <gtest/gtest.h>

#include "game/race/drivers/mobile_input.h"

using Ferrowin::MobileInputMerge;
using Ferrowin::MobileInputStruct;
using Ferrowin::MobileInputTuning;

TEST(MobileInputMerge, MergesThePendingControlsWithTheTuning) {
    struct Case {
        const char* name;
        MobileInputStruct pending;
        MobileInputTuning tuning;
        float lastSteerBefore;
        float accel, steer, lastSteerAfter;
    };
    const MobileInputTuning none{};
    // In order: the throttle given without any input, at full steering, while drifting and while
    // boosting, then the share of the last turn held in a drift.
    const MobileInputTuning tuned{0.3f, 0.8f, 0.9f, 1.0f, 0.7f};
    // The throttle is the larger of the pending one and the tuned one less the brake. Boosting
    // gives 1.0 - 0.5 = 0.5, and steering by -0.5 gives 0.8 * 0.5 = 0.4, which beats the automatic
    // 0.3. Without tuning, a pending -0.5 loses to 0 - 0.2 = -0.2. A held turn is -1 * 0.7 = -0.7.
    const Case cases[] = {
        {"no tuning: the pending throttle", {0.6f, 0, 0, false, false, false}, none, 0, 0.6f, 0, 0},
        {"no tuning: minus the brake", {0, 0.4f, 0, false, false, false}, none, 0, 0, 0, 0},
        {"no tuning: brake wins over a small throttle",
         {-0.5f, 0.2f, 0, false, false, false},
         none,
         0,
         -0.2f,
         0,
         0},
        {"auto throttle less brake", {0, 0.1f, 0, false, false, false}, tuned, 0, 0.2f, 0, 0},
        {"steering adds throttle",
         {0, 0, -0.5f, false, false, false},
         tuned,
         0,
         0.4f,
         -0.5f,
         -0.5f},
        {"drift throttle", {0, 0, 0, true, false, false}, tuned, 0, 0.9f, 0, 0},
        {"boost throttle", {0, 0.5f, 0, false, true, false}, tuned, 0, 0.5f, 0, 0},
        {"drift while steering keeps the steering",
         {0, 0, 0.2f, true, false, false},
         tuned,
         -1.0f,
         0.9f,
         0.2f,
         0.2f},
        {"drift holds a turn let go",
         {0, 0, 0, true, false, false},
         tuned,
         -1.0f,
         0.9f,
         -0.7f,
         -1.0f},
        {"no hold without drift", {0, 0, 0, false, false, false}, tuned, -1.0f, 0.3f, 0, -1.0f},
        {"no hold without hold tuning",
         {0, 0, 0, true, false, false},
         MobileInputTuning{0, 0, 0, 0, 0},
         -1.0f,
         0,
         0,
         -1.0f},
    };
    for (const auto& c : cases) {
        // Merge overwrites this when the player steers and leaves it alone otherwise, even while a
        // turn is being held.
        float last = c.lastSteerBefore;
        const MobileInputStruct merged = MobileInputMerge::Merge(c.pending, c.tuning, last);
        EXPECT_FLOAT_EQ(merged.accelInput, c.accel) << c.name;
        EXPECT_FLOAT_EQ(merged.steerInput, c.steer) << c.name;
        EXPECT_FLOAT_EQ(last, c.lastSteerAfter) << c.name;
        // The brake lowers the throttle but is itself passed on unchanged, as are the drift and
        // boost buttons.
        EXPECT_FLOAT_EQ(merged.brakeInput, c.pending.brakeInput) << c.name;
        EXPECT_EQ(merged.driftButton, c.pending.driftButton) << c.name;
        EXPECT_EQ(merged.boostButton, c.pending.boostButton) << c.name;
    }
}
