/*
 * Tests the event screens' tickets and stages against a fixed time. Tickets are a count and a
 * last-refill time, both owned by the caller and updated by the rules, with the countdown worked
 * out from them on demand. Stages go from normal to complete to claimed, and a policy per event
 * decides what a stage pays and shows. A new week clears the statuses and, after the first, turns
 * bike prizes into money.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/frontend/screens/rewards/event_stage_rules.h"
#include "game/frontend/screens/rewards/event_ticket_rules.h"
#include "platform/core/clock.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

const DateTime kNow(2024, 6, 12, 9, 0, 0, engine::DateTimeKind::Utc);

// Negative minutes give a time after kNow, which is how the cases express a clock that was set
// back.
DateTime MinutesAgo(double minutes) {
    return kNow - TimeSpan::FromMinutes(minutes);
}

// The last refill moves on by whole periods, so a part of a period is not lost: 31 minutes credit
// three tickets and leave one minute running. The text is a second behind the real wait, so nine
// minutes left reads 08:59 and a fresh wait reads 09:59.
TEST(EventTickets, OpeningCreditsEachFullTenMinutesUpToFive) {
    struct Case {
        int tickets;
        double minutesAgo;
        int expectTickets;
        DateTime expectLast;
        const char* countdown;
    };
    const std::vector<Case> cases = {
        {3, 25, 5, MinutesAgo(5), "Full"},      // two refills, the last time moves on 20 min
        {2, 120, 5, kNow, "Full"},              // more than fills: the countdown starts now
        {4, 9.5, 4, MinutesAgo(9.5), "00:29"},  // not a full period yet
        {0, 31, 3, MinutesAgo(1), "08:59"},
        {5, 600, 5, MinutesAgo(600), "Full"},   // full: nothing moves
        {1, -90, 1, MinutesAgo(-90), "09:59"},  // clock set back: no refill, a full wait
    };
    engine::ManualClock clock(kNow);
    const EventTickets rules(clock);
    for (const Case& c : cases) {
        int tickets = c.tickets;
        DateTime last = MinutesAgo(c.minutesAgo);
        // The braces bind to the two local variables, not to copies, so the call changes tickets
        // and last directly.
        rules.RefillOnOpen({tickets, last});
        EXPECT_EQ(tickets, c.expectTickets) << c.tickets << " tickets, " << c.minutesAgo;
        EXPECT_EQ(last, c.expectLast) << c.tickets << " tickets, " << c.minutesAgo;
        EXPECT_EQ(rules.CountdownText({tickets, last}), c.countdown) << c.minutesAgo;
    }
}

TEST(EventTickets, SpendingTheFirstOfFiveStartsTheCountdownThatRefillsAfterTenMinutes) {
    engine::ManualClock clock(kNow);
    const EventTickets rules(clock);
    int tickets = 5;
    DateTime last = MinutesAgo(500);
    // From a full count there is no countdown running, so this spend has to stamp the current
    // time. With the old time, 500 minutes back, the ticket would return at once.
    ASSERT_TRUE(rules.Spend({tickets, last}));
    EXPECT_EQ(tickets, 4);
    EXPECT_EQ(last, kNow);
    EXPECT_EQ(rules.CountdownText({tickets, last}), "09:59");
    // One second before the refill the text already reads 00:00, but Tick must not credit anything
    // until the full 600 seconds are over.
    clock.Advance(TimeSpan::FromSeconds(599));
    EXPECT_FALSE(rules.Tick({tickets, last}));
    EXPECT_EQ(rules.CountdownText({tickets, last}), "00:00");
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(rules.Tick({tickets, last}));
    EXPECT_EQ(tickets, 5);
    EXPECT_EQ(rules.CountdownText({tickets, last}), "Full");
    // Spending again from 4 keeps the running countdown.
    ASSERT_TRUE(rules.Spend({tickets, last}));
    ASSERT_TRUE(rules.Spend({tickets, last}));
    EXPECT_EQ(last, clock.UtcNow());
    EXPECT_EQ(tickets, 3);
    tickets = 0;
    // With no tickets left Spend refuses and the count stays at 0 instead of going negative.
    EXPECT_FALSE(rules.Spend({tickets, last}));
    EXPECT_EQ(tickets, 0);
    EXPECT_TRUE(rules.FillByAdvert({tickets, last}));
    EXPECT_EQ(tickets, 5);
    EXPECT_EQ(EventTickets::CountText(3), "<color=#6DE34B>3</color>/5");
}

// The last refill time is kept while the clock is behind it. Ten minutes past that time credit a
// single ticket, 2 to 3; the five hours set back add nothing.
TEST(EventTickets, AClockSetBackCreditsNothingUntilItPassesTheLastRefillAgain) {
    engine::ManualClock clock(kNow);
    const EventTickets rules(clock);
    int tickets = 2;
    DateTime last = kNow;
    clock.SetUtcNow(kNow - TimeSpan::FromHours(5));
    EXPECT_FALSE(rules.RefillOnOpen({tickets, last}));
    EXPECT_FALSE(rules.Tick({tickets, last}));
    clock.SetUtcNow(kNow + TimeSpan::FromMinutes(10));
    EXPECT_TRUE(rules.Tick({tickets, last}));
    EXPECT_EQ(tickets, 3);
}

// The thumb "own" marks the stage's original picture, so a later swap can be seen.
EventLevelData Stage(int id, EventRewardType type, int coins, int cash, int bike = 0) {
    EventLevelData stage;
    stage.id = id;
    stage.typeEventReward = type;
    stage.valueCoinReward = coins;
    stage.valueCashReward = cash;
    stage.valueItemReward = bike;
    stage.itemThumb = "own";
    return stage;
}

// The return value tells whether a reset took place. Asking again for the current week must change
// nothing, or claimed stages could be claimed twice in one week.
TEST(EventStages, AWeeklyResetClearsStatusesAndKeepsTheNextStage) {
    EventLevelDatas table;
    table.currentWeek = 1;
    table.currentLevelIndex = 3;
    for (StatusEvent status : {StatusEvent::Claimped, StatusEvent::Complete, StatusEvent::Normal}) {
        table.listEventLevel.push_back(Stage(1, EventRewardType::GOLD, 10, 0));
        table.listEventLevel.back().statusEvent = status;
    }
    EXPECT_FALSE(ResetEventWeek(table, 1));
    EXPECT_EQ(table.listEventLevel[0].statusEvent, StatusEvent::Claimped);
    EXPECT_TRUE(ResetEventWeek(table, 2));
    for (const EventLevelData& stage : table.listEventLevel)
        EXPECT_EQ(stage.statusEvent, StatusEvent::Normal);
    EXPECT_EQ(table.currentWeek, 2);
    EXPECT_EQ(table.currentLevelIndex, 3);
}

TEST(EventStages, ClaimsPayOnceAndOnlyCompleteStages) {
    EventLevelData stage = Stage(1, EventRewardType::GOLD, 100, 0);
    EXPECT_EQ(TapStage(stage), StageTap::NotComplete);
    stage.statusEvent = StatusEvent::Complete;
    // The tap itself moves the stage to claimed before any prize is worked out, which is why the
    // next tap cannot claim it again.
    EXPECT_EQ(TapStage(stage), StageTap::Claim);
    EXPECT_EQ(stage.statusEvent, StatusEvent::Claimped);
    EXPECT_EQ(TapStage(stage), StageTap::AlreadyClaimed);
}

// In event E the kind decides: an item stage gives just the bike and ignores its 900 coins and 9
// cash, while a special stage gives bike, coins and cash. An empty text means the label is left as
// it is, which is different from showing an empty one.
TEST(EventStages, PrizesAndValueTextsByEventAndKind) {
    const auto e = EventScreenPolicy::For(EventsType::EventE);
    const auto f = EventScreenPolicy::For(EventsType::EventF);
    struct Case {
        EventLevelData stage;
        EventScreenPolicy policy;
        int coins, cash, bike;
        bool chest;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {Stage(1, EventRewardType::GOLD, 2000, 0), e, 2000, 0, 0, false, "2000"},
        {Stage(2, EventRewardType::CASH, 0, 10), f, 0, 10, 0, false, "10"},
        {Stage(3, EventRewardType::ITEM, 900, 9, 7), e, 0, 0, 7, false, "X1"},
        {Stage(4, EventRewardType::SPECIAL, 25000, 60, 9), e, 25000, 60, 9, true, std::nullopt},
        {Stage(5, EventRewardType::GOLDCASH, 3000, 15), f, 3000, 15, 0, true, std::nullopt},
        // Event F pays money for every kind and leaves other value texts alone.
        {Stage(6, EventRewardType::ITEM, 500, 5, 7), f, 500, 5, 0, false, std::nullopt},
        {Stage(7, EventRewardType::SPECIAL, 800, 8, 9), f, 800, 8, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const StagePrize prize = PrizeOf(c.stage, c.policy);
        EXPECT_EQ(prize.coins, c.coins) << "stage " << c.stage.id;
        EXPECT_EQ(prize.cash, c.cash) << "stage " << c.stage.id;
        EXPECT_EQ(prize.bikeId, c.bike) << "stage " << c.stage.id;
        const StageValue value = ValueOf(c.stage, c.policy);
        EXPECT_EQ(value.showsChest, c.chest) << "stage " << c.stage.id;
        EXPECT_EQ(value.text, c.text) << "stage " << c.stage.id;
    }
}

TEST(EventStages, AfterTheFirstWeekBikePrizesBecomeMoney) {
    EventLevelDatas table;
    table.listThumbEvent = {"gold", "cash", "item", "special", "goldcash"};
    EventLevelData item = Stage(1, EventRewardType::ITEM, 0, 0, 7);
    EventLevelData special = Stage(2, EventRewardType::SPECIAL, 0, 0, 9);
    // The first week must leave the stage alone. The same stage is then swapped for week 2, where
    // the item becomes 5000 coins and the special stage 25000 coins and 60 cash, both without a
    // bike.
    SwapWeeklyPrize(item, table, 1);
    EXPECT_EQ(item.typeEventReward, EventRewardType::ITEM);
    SwapWeeklyPrize(item, table, 2);
    SwapWeeklyPrize(special, table, 2);
    const auto e = EventScreenPolicy::For(EventsType::EventE);
    EXPECT_EQ(item.itemThumb, "gold");
    EXPECT_EQ(PrizeOf(item, e).coins, 5000);
    EXPECT_EQ(PrizeOf(item, e).bikeId, 0);
    EXPECT_EQ(special.typeEventReward, EventRewardType::GOLDCASH);
    EXPECT_EQ(special.itemThumb, "goldcash");
    EXPECT_EQ(PrizeOf(special, e).coins, 25000);
    EXPECT_EQ(PrizeOf(special, e).cash, 60);
}

// Seconds are cut from the text, so 4 minutes 30 reads 04m. The end is judged on the real time
// left: 30 seconds still count as running, and exactly zero is over.
TEST(EventStages, TimeLeftEndsWithTheLastMinute) {
    const DateTime end = kNow + TimeSpan(2, 3, 4, 30);
    EXPECT_EQ(TimeLeft(end, kNow).text, "02d 03h04m");
    EXPECT_FALSE(TimeLeft(end, kNow).ended);
    EXPECT_FALSE(TimeLeft(kNow + TimeSpan::FromSeconds(30), kNow).ended);
    EXPECT_TRUE(TimeLeft(kNow, kNow).ended);
    EXPECT_TRUE(TimeLeft(kNow - TimeSpan::FromHours(1), kNow).ended);
}

}  // namespace
