/*
 * Tests the lucky wheel from the price of a spin to the angle where it stops. A roll from 0 to 100
 * picks a cell by running rates, FinalAngle turns that cell into a target, AngleAt eases towards
 * it and CellUnderPointer reads the cell back, so the picture must agree with the prize drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frontend/screens/rewards/lucky_wheel_rules.h"
#include "platform/core/random.h"

namespace {

// Free spins go first, however many spins were made. From the fifth spin on the price is 10 + 5 x
// (spins - 5), so a count of 7 costs 20.
TEST(LuckyWheelRules, SpinModeAndPriceByTheDaysSpins) {
    struct Case {
        int freeSpin, spinCount;
        SpinType type;
        int price;
    };
    for (const Case& c : std::vector<Case>{{1, 0, SpinType::Free, 0},
                                           {2, 9, SpinType::Free, 0},
                                           {0, 1, SpinType::Ads, 0},
                                           {0, 4, SpinType::Ads, 0},
                                           {0, 5, SpinType::Cash, 10},
                                           {0, 6, SpinType::Cash, 15},
                                           {0, 7, SpinType::Cash, 20}}) {
        const SpinMode mode = ChooseSpinMode(c.freeSpin, c.spinCount);
        EXPECT_EQ(mode.type, c.type) << c.freeSpin << " free, " << c.spinCount << " spun";
        EXPECT_EQ(mode.price, c.price) << c.spinCount;
    }
}

// The running rates are 50, 80 and 100, and a roll equal to a limit still belongs to that cell: 50
// gives cell 0, 51 cell 1. The second argument is the last prize, used when no limit reaches the
// roll.
TEST(LuckyWheelRules, RollsPickTheFirstCellWhoseRunningRateReachesThem) {
    const LuckyWheel wheel({50.0f, 30.0f, 20.0f});
    struct Case {
        int roll, cell;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {50, 0}, {51, 1}, {80, 1}, {81, 2}, {100, 2}})
        EXPECT_EQ(wheel.CellForRoll(c.roll, 7), c.cell) << c.roll;
    // Rates short of 100: a roll past them keeps the last prize drawn.
    const LuckyWheel shortWheel({40.0f, 40.0f});
    EXPECT_EQ(shortWheel.CellForRoll(81, 1), 1);
    EXPECT_EQ(shortWheel.CellForRoll(100, 0), 0);
}

TEST(LuckyWheelRules, DrawsReachBothEndsOfTheRollAndFollowTheRates) {
    // 0 and 100 both drawn: cells that hold only one of them still come up.
    const LuckyWheel wheel({0.0f, 99.0f, 1.0f});
    engine::Random random(3);
    std::vector<int> hits(3, 0);
    // There are 101 possible rolls, so each end should come up about 198 times in 20000 draws; the
    // limit of 100 leaves wide room for chance.
    for (int i = 0; i < 20000; ++i) ++hits[static_cast<size_t>(wheel.Draw(random, true, 1))];
    EXPECT_GT(hits[0], 100);  // roll 0 only: about 1 in 101
    EXPECT_GT(hits[2], 100);  // roll 100 only
    EXPECT_GT(hits[1], 19000);
    EXPECT_EQ(wheel.Draw(random, false, 0), 1);
}

// Equality is exact on purpose: at the full spin time AngleAt must return the target itself, with
// no rounding left over.
TEST(LuckyWheelRules, EveryAllowedSizeStopsWithTheDrawnCellUnderThePointer) {
    for (size_t n = LuckyWheel::kMinCells; n <= LuckyWheel::kMaxCells; ++n) {
        const LuckyWheel wheel(std::vector<float>(n, 100.0f / static_cast<float>(n)));
        float start = 15.0f;
        for (int cell = 0; cell < static_cast<int>(n); ++cell) {
            const float final = wheel.FinalAngle(cell);
            const float stop = wheel.AngleAt(start, final, LuckyWheel::kSpinSeconds);
            EXPECT_EQ(stop, final);
            EXPECT_EQ(wheel.CellUnderPointer(stop), cell) << n << " cells";
            // The next spin starts where this one stopped.
            start = std::fmod(final, 360.0f);
        }
    }
    // One cell more and the offset reaches past the drawn cell.
    const LuckyWheel tooMany(std::vector<float>(LuckyWheel::kMaxCells + 1, 1.0f));
    // The constructor takes a size it cannot show correctly, so SizeSupported is the call that
    // tells whether a table fits.
    EXPECT_NE(tooMany.CellUnderPointer(tooMany.FinalAngle(3)), 3);
    EXPECT_FALSE(LuckyWheel::SizeSupported(1));
    EXPECT_FALSE(LuckyWheel::SizeSupported(LuckyWheel::kMaxCells + 1));
}

TEST(LuckyWheelRules, TheTurnEasesOverFiveSeconds) {
    EXPECT_FLOAT_EQ(LuckyWheel::Ease(0.5f), 0.25f);
    EXPECT_EQ(LuckyWheel::Ease(0.0f), 0.0f);
    EXPECT_EQ(LuckyWheel::Ease(1.0f), 1.0f);
    const LuckyWheel wheel({50.0f, 50.0f});
    // Half of the five seconds eases to a quarter of the way: 15 + 1800 x 0.25 = 465 degrees. Past
    // the end the angle holds at the target.
    EXPECT_FLOAT_EQ(wheel.AngleAt(15.0f, 1815.0f, 2.5f), 15.0f + 1800.0f * 0.25f);
    EXPECT_EQ(wheel.AngleAt(15.0f, 1815.0f, 9.0f), 1815.0f);
}

// Thousands are cut, not rounded, so 25999 still reads 25K.
TEST(LuckyWheelRules, CellLabelsShortenFromTenThousand) {
    EXPECT_EQ(WheelCellLabel(9999), "9999");
    EXPECT_EQ(WheelCellLabel(10000), "10K");
    EXPECT_EQ(WheelCellLabel(25000), "25K");
    EXPECT_EQ(WheelCellLabel(25999), "25K");
    EXPECT_EQ(WheelCellLabel(5), "5");
}

}  // namespace
