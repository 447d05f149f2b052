/*
 * Covers the daily calendar and the free chest, from pure date and amount rules up to claims on
 * loaded game data. A claim changes the live player and saves it, so the tests compare balances
 * taken before the call with the stored copy after it. Both features take their time from the
 * fixture's clock, which a test moves by hand instead of waiting. The closing test checks that the
 * choice of the first screen follows the calendar date.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/app/flow/first_screen.h"
#include "game/frontend/screens/rewards/daily_calendar_rules.h"
#include "game/frontend/screens/rewards/free_chest_rules.h"
#include "tests/game/app/data/game_data_fixture.h"

namespace {

using engine::TimeSpan;

DailyRewardItem Day(int index, DailyRewardType type, int value, int extra = 0) {
    DailyRewardItem day;
    day.index = index;
    day.Type = type;
    day.value = value;
    day.valueExtra = extra;
    return day;
}

// A day moves on by 7 x week. With the default table coins grow by 200 per week and 500 per level,
// cash by 20 and 50: day 1 in week 1 at level 10 gives 1000 + 200 + 5000 = 6200 on day 8. Item
// days turn into money with a base of their own, so the item number in value is dropped; the bike
// day pays both cash and coins.
TEST(DailyCalendarRules, FromTheSecondWeekDaysMoveOnAndGrowWithWeekAndLevel) {
    const DailyRewardDatabase table;  // the default bonuses
    struct Case {
        DailyRewardItem day;
        int week, level;
        DailyRewardType type;
        int index, value, extra;
    };
    using T = DailyRewardType;
    const std::vector<Case> cases = {
        {Day(1, T::COIN, 1000), 1, 10, T::COIN, 8, 6200, 0},
        {Day(7, T::NEWBIKE, 5), 1, 10, T::CASH, 14, 540, 12700},
        {Day(2, T::NEWWHEEL, 7), 2, 3, T::COIN, 16, 1500 + 400 + 6500, 0},
        {Day(3, T::NEWhELMET, 7), 1, 1, T::CASH, 10, 50 + 20 + 60, 0},
        {Day(5, T::NEWCLOTHES, 7), 3, 2, T::CASH, 26, 100 + 60 + 60, 0},
        {Day(4, T::CASH, 20), 2, 4, T::CASH, 18, 20 + 40 + 200, 0},
        {Day(4, T::CASH, 20), 0, 4, T::CASH, 4, 20, 0},  // the first week as authored
    };
    // The case is copied because UpgradeDayForWeek rewrites the day in place.
    for (Case c : cases) {
        UpgradeDayForWeek(c.day, c.week, c.level, table);
        EXPECT_EQ(c.day.Type, c.type) << c.index;
        EXPECT_EQ(c.day.index, c.index);
        EXPECT_EQ(c.day.value, c.value) << c.index;
        EXPECT_EQ(c.day.valueExtra, c.extra) << c.index;
        // The name is rebuilt from the moved index, and just for later weeks; week 0 returns the
        // day as it was.
        if (c.week > 0) {
            EXPECT_EQ(c.day.name, "Day " + std::to_string(c.index));
        }
    }
}

// DayState compares the day's index with the number of claimed days: up to it is claimed, one past
// it can be claimed if today's claim is open, and further days are locked. The last argument is
// the state the day had before, returned when the next day has to wait.
TEST(DailyCalendarRules, DayStatesAndPictureBands) {
    using C = ClampType;
    EXPECT_EQ(DayState(3, 3, true, C::LOCK), C::CLAMPED);
    EXPECT_EQ(DayState(4, 3, true, C::LOCK), C::CANCLAMP);
    EXPECT_EQ(DayState(4, 3, false, C::LOCK), C::LOCK);  // already claimed today: kept
    EXPECT_EQ(DayState(5, 3, true, C::CANCLAMP), C::LOCK);
    // Each band includes its upper limit: 10000 is still coin band 0 and 10001 starts band 1. Cash
    // bands begin much lower, so 101 already leaves cash band 0 while coins stay in band 0 up to
    // 10000.
    struct Band {
        int amount, coin, cash;
    };
    for (const Band& b : std::vector<Band>{{100, 0, 0},
                                           {101, 0, 1},
                                           {10000, 0, 4},
                                           {10001, 1, 5},
                                           {1000000, 4, 5},
                                           {1000001, 5, 5}}) {
        EXPECT_EQ(CoinPictureBand(b.amount), b.coin) << b.amount;
        EXPECT_EQ(CashPictureBand(b.amount), b.cash) << b.amount;
    }
    EXPECT_EQ(ReceivedText(3), "<color=#ffff00ff>3</color>/7 RECEIVED");
}

// player() is the live model and saved() the one in the store, so a check on saved() also proves
// that the claim was written.
class DailyClaims : public GameDataTest {
protected:
    DailyClaims() { data_->LoadData(); }
    PlayerModel& player() { return *data_->_player; }
    PlayerModel& saved() { return *store_.player; }
    DailyCalendar calendar{clock_};
};

TEST_F(DailyClaims, MoneyDaysPayTimesTheScaleAndSaveTheClaimedDay) {
    struct Case {
        DailyRewardItem day;
        int scale, coins, cash;
        const char* toast;
    };
    using T = DailyRewardType;
    const std::vector<Case> cases = {
        {Day(1, T::COIN, 1000), 1, 1000, 0, "got 1000"},
        {Day(2, T::CASH, 100), 2, 0, 200, "You have received 200 cashs!"},
        {Day(3, T::CASH, 100, 1000), 2, 2000, 200, "You have received 200 cashs and 2000 coins!"},
    };
    for (const Case& c : cases) {
        const int coins = player().coinCurrency, cash = player().cashCurrency;
        const int day = player().dayLogin;
        // Claiming clears this flag, so it is set again for every case.
        player().canClaimDailyReward = true;
        // The scale applies to the extra coins as well: 100 cash and 1000 coins at scale 2 pay 200
        // and 2000. The text passed in is used for the coin day, while days with cash bring their
        // own wording.
        const DailyClaim claim = calendar.Claim(*data_, c.day, c.scale, "got {0}");
        EXPECT_EQ(claim.toast, c.toast);
        EXPECT_EQ(saved().coinCurrency, coins + c.coins);
        EXPECT_EQ(saved().cashCurrency, cash + c.cash);
        EXPECT_EQ(saved().dayLogin, day + 1);
        EXPECT_FALSE(saved().canClaimDailyReward);
        EXPECT_EQ(saved().lastLogin, clock_.UtcNow());
    }
}

// Item values are ids counted from 1, so helmet 7 is entry 6 of the list. Equipping it must take
// the equipped mark from the helmet worn before, which stays owned.
TEST_F(DailyClaims, ItemDaysEquipTheOneItemOfTheirKindAndKeepMissingOnesClaimed) {
    using T = DailyRewardType;
    const DailyClaim helmet = calendar.Claim(*data_, Day(3, T::NEWhELMET, 7), 2, "");
    EXPECT_TRUE(helmet.newItem);
    EXPECT_EQ(helmet.toast, "You have received a new helmet!");
    int equipped = 0;
    for (const HelmetData& item : data_->helmetDatas.listHelmet)
        equipped += item.statusItem == StatusItem::Equiped;
    EXPECT_EQ(equipped, 1);
    EXPECT_EQ(data_->helmetDatas.listHelmet[6].statusItem, StatusItem::Equiped);
    EXPECT_TRUE(data_->helmetDatas.listHelmet[0].isOwner);
    EXPECT_EQ(data_->helmetDatas.listHelmet[0].statusItem, StatusItem::Owner);
    EXPECT_EQ(saved().carDatas.currentHelmetIndex, 7);

    const DailyClaim bike = calendar.Claim(*data_, Day(7, T::NEWBIKE, 5), 1, "");
    EXPECT_EQ(bike.toast, "You have received a new moto!");
    EXPECT_EQ(saved().currentCarIndex, 5);

    // Owned already or not in the table: nothing paid, the day still claimed and saved.
    const int coins = player().coinCurrency;
    // Helmet 7 is owned because of the first claim in this test, so the order matters. Wheel 99 is
    // in no table; itemFound is what tells the two apart, since newItem is false for both.
    for (const DailyRewardItem& day : {Day(3, T::NEWhELMET, 7), Day(2, T::NEWWHEEL, 99)}) {
        const int before = saved().dayLogin;
        const DailyClaim again = calendar.Claim(*data_, day, 1, "");
        EXPECT_FALSE(again.newItem);
        EXPECT_EQ(again.itemFound, day.value == 7);
        EXPECT_EQ(saved().dayLogin, before + 1);
    }
    EXPECT_EQ(saved().coinCurrency, coins);
}

class FreeChestClaims : public GameDataTest {
protected:
    FreeChestClaims() { data_->LoadData(); }
    PlayerModel& player() { return *data_->_player; }
    FreeChest chest{clock_};
};

// Four claims of kReward add up to 20000. The claim calls return false when it is not their turn,
// and the countdown is still at its full three hours because the clock has not moved.
TEST_F(FreeChestClaims, OneFreeClaimThenThreeAdvertClaimsThenTheCountdown) {
    EXPECT_EQ(chest.Offer(player()), ChestOffer::Free);
    ASSERT_TRUE(chest.ClaimFree(player()));
    EXPECT_FALSE(chest.ClaimFree(player()));
    int paid = FreeChest::kReward;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chest.Offer(player()), ChestOffer::Advert);
        ASSERT_TRUE(chest.ClaimAdvert(player()));
        paid += FreeChest::kReward;
    }
    EXPECT_EQ(paid, 20000);
    EXPECT_FALSE(chest.ClaimAdvert(player()));
    EXPECT_EQ(chest.Offer(player()), ChestOffer::Countdown);
    EXPECT_EQ(chest.CountdownText(player()), "3h0m0s");

    struct Step {
        TimeSpan after;
        bool reopened;
        const char* countdown;
    };
    // Times from the free claim.
    const engine::DateTime claimed = clock_.UtcNow();
    // The wait is three hours from the claim: after 1:59:30 there is 1h0m30s left. A clock set
    // back five hours lengthens it to eight instead of opening the chest.
    for (const Step& s : std::vector<Step>{{TimeSpan(1, 59, 30), false, "1h0m30s"},
                                           {TimeSpan(2, 59, 59), false, "0h0m1s"},
                                           {TimeSpan(-5, 0, 0), false, "8h0m0s"},
                                           {TimeSpan(3, 0, 0), true, "0h0m0s"}}) {
        clock_.SetUtcNow(claimed + s.after);
        // A copy per step, because reopening changes the player and later steps must start from
        // the claimed state.
        PlayerModel copy = player();
        EXPECT_EQ(chest.ReopenWhenDue(copy), s.reopened);
        EXPECT_EQ(chest.CountdownText(copy), s.countdown);
    }
    // While shown the countdown hands over a full second past its end.
    clock_.SetUtcNow(claimed + TimeSpan(3, 0, 0) + TimeSpan::FromMilliseconds(900));
    EXPECT_FALSE(chest.CountdownOver(player()));
    clock_.SetUtcNow(claimed + TimeSpan(3, 0, 1));
    EXPECT_TRUE(chest.CountdownOver(player()));
    EXPECT_EQ(chest.Offer(player()), ChestOffer::Free);
}

}  // namespace

namespace {

// Dates are compared, not elapsed hours: 23:00 on the 12th to midnight on the 13th is one hour,
// yet a new day. An earlier date counts as already claimed.
TEST(DailyCalendarRules, AClockSetBackDoesNotReopenAClaimedDay) {
    FirstScreenPlayer player;
    player.dayLogin = 3;
    player.lastLogin = engine::DateTime(2024, 6, 12, 23, 0, 0, engine::DateTimeKind::Utc);
    const auto at = [](int day, int hour) {
        return engine::DateTime(2024, 6, day, hour, 0, 0, engine::DateTimeKind::Utc);
    };
    EXPECT_EQ(ChooseDailyScreen(player, at(12, 23)), DailyScreen::Home);
    EXPECT_EQ(ChooseDailyScreen(player, at(10, 8)), DailyScreen::Home);  // set back two days
    EXPECT_EQ(ChooseDailyScreen(player, at(13, 0)), DailyScreen::Calendar);
}

}  // namespace
