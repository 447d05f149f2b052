/*
 * Races are paid through PayNormalRace and PayEventRace over invented standings, and the outcome
 * is read from the returned payoff, from the live data under data_ and from what reached store_.
 * Standings builds the finishing order, Race supplies fixed extras of 150 coins and 7 cash, and
 * FreshStart gives known balances. Payment itself moves the level, mode or stage on, so a test
 * that loops either restarts for each row or resets the fields it compares. Level and stage
 * indexes count from 1, while the lists behind them count from 0.
 */
#include "game/frontend/screens/race_payoff.h"

#include "tests/game/app/data/game_data_fixture.h"

namespace {

// The standings of a six-racer race with the player at `place`: 3 laps, 2 of them led.
std::vector<FakePlayerData> Standings(int place, float distance = 0.0f) {
    // Row i - 1 holds the rider who finished i-th, so Standings(2) puts YOU in rows[1]. A place
    // outside 1 to 6 would give a list without a player.
    std::vector<FakePlayerData> rows;
    for (int i = 1; i <= 6; ++i) {
        FakePlayerData row;
        row.name = i == place ? "YOU" : "Rider " + std::to_string(i);
        row.order = i;
        row.isPlayer = i == place;
        row.lapComplete = 3;
        // The rivals' values differ from the player's: no laps led here, and a distance of 1000
        // that the event table never uses. A payoff that read the wrong row would therefore miss
        // the expected sums.
        row.topCount = i == place ? 2 : 0;
        row.distance = i == place ? distance : 1000.0f;
        rows.push_back(row);
    }
    return rows;
}

class RacePayoffTest : public GameDataTest {
protected:
    RacePayoffTest() { FreshStart(); }
    // A first start with 1000 coins and 10 cash.
    void FreshStart() {
        // Both saves are emptied before Restart, so that the start finds no progress from an
        // earlier row of a looping test.
        store_.player.reset();
        store_.events.reset();
        Restart();
        data_->_player->coinCurrency = 1000;
        data_->_player->cashCurrency = 10;
        // Zeroed last, which keeps any write made during the start out of the count.
        store_.playerWrites = 0;
    }
    ModeLevelData& mode(MODETYPE type) {
        return data_->levelDatas.listMode[static_cast<size_t>(EnumNumber(type))];
    }
    // The level is looked up at the moment of the call, so a test chooses what is raced by setting
    // currentModeType and currentLevelIndex first. The 7 is cash: with 10 held beforehand the
    // balance ends at 17.
    NormalRacePayoff Race(int place) {
        return PayNormalRace(*data_, data_->currentMode()->currentLevel(), Standings(place), 150,
                             7);
    }
};

// The place bonus can be read back from the totals: 4950 - 650 leaves 43 hundreds for first place,
// and taking off 2 x 5 and 3 gives 30. Second place comes to 20 and the lower places to 8. For the
// streaks, place 1 turns two losses into one win, place 3 leaves a streak of 2 as it was, and
// place 5 ends a streak of 3 and counts one loss.
TEST_F(RacePayoffTest, PlacesPayStarsStreaksLevelPointAndCoinsSavedAtOnce) {
    struct Case {
        int place, winBefore, loseBefore;
        int stars, winAfter, loseAfter;
        float levelPoint;  // from 1.5
        int totalReward;   // (bonus + 2 x 5 + 3) x 100 + 150 collected + 500 of the level
    };
    // The level point takes a step for the place and then one for the streak. In the second row
    // 1.9 includes 0.1 for one win, and in the third 2.0 includes 0.2 for the two wins kept. A
    // loss weighs a full 1.0, so the fifth row ends at 1.0 - 1 = 0.0 and the sixth, with two
    // losses, would fall below 0.
    const Case cases[] = {
        {1, 0, 2, 3, 1, 0, 2.0f, 4950},  // 1.9, then one win x 0.1
        {2, 0, 0, 2, 1, 0, 1.9f, 3950},
        {3, 2, 0, 1, 2, 0, 2.0f, 2750},  // the kept streak still moves the point
        {4, 0, 0, 0, 0, 0, 1.2f, 2750},
        {5, 3, 0, 0, 0, 1, 0.0f, 2750},  // 1.0 less one loss
        {6, 0, 1, 0, 0, 2, 0.0f, 2750},  // below 0 is stored as 0
    };
    // There is no restart between rows, so after a win the next row races a later level. The
    // totals hold because each level raced here rewards 500; streaks, point and balances are put
    // back by hand.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place);
        UserData& record = data_->_player->userData;
        record._winStreak = c.winBefore;
        record._loseStreak = c.loseBefore;
        record._levelPoint = 1.5f;
        data_->_player->coinCurrency = 1000;
        data_->_player->cashCurrency = 10;
        const NormalRacePayoff payoff = Race(c.place);
        EXPECT_EQ(payoff.rewards.rank, c.place);
        EXPECT_EQ(payoff.rewards.star, c.stars);
        EXPECT_EQ(record.winStreak(), c.winAfter);
        EXPECT_EQ(record.loseStreak(), c.loseAfter);
        EXPECT_FLOAT_EQ(record.levelPoint(), c.levelPoint);
        EXPECT_EQ(payoff.rewards.totalReward, c.totalReward);
        EXPECT_EQ(data_->_player->coinCurrency, 1000 + c.totalReward);
        EXPECT_EQ(data_->_player->cashCurrency, 17);
        // ASSERT rather than EXPECT, because the lines below dereference the save.
        ASSERT_TRUE(store_.player);
        EXPECT_EQ(store_.player->coinCurrency, 1000 + c.totalReward);
        EXPECT_EQ(store_.player->cashCurrency, 17);
        // Comparing the whole record shows that the save was made after the streaks and the level
        // point were settled, not just after the coins were added.
        EXPECT_EQ(store_.player->userData, record);
    }
}

TEST_F(RacePayoffTest, AWinOpensTheNextLevelAndKeepsTheBestStars) {
    ModeLevelData& easy = mode(MODETYPE::Easy);
    ASSERT_FALSE(easy.listLevel[1].isOwner);
    // Level 1 is paid before the index goes to 2, so the stars belong to listLevel[0], the level
    // raced, and not to the one just opened.
    Race(2);
    EXPECT_EQ(easy.currentLevelIndex, 2);
    EXPECT_TRUE(easy.listLevel[1].isOwner);
    EXPECT_EQ(easy.listLevel[0].star, 2);
    EXPECT_EQ(easy.totalStar, 2);
    EXPECT_EQ(data_->_player->totalstar, 2);

    // Back on level 1: a better place adds the difference, a worse one changes nothing.
    easy.currentLevelIndex = 1;
    // Place 1 earns 3 stars where 2 were held, so each total grows by 1, from 2 to 3. Adding all
    // the new stars would give 5.
    Race(1);
    EXPECT_EQ(easy.listLevel[0].star, 3);
    EXPECT_EQ(easy.totalStar, 3);
    EXPECT_EQ(data_->_player->totalstar, 3);
    easy.currentLevelIndex = 1;
    Race(3);
    EXPECT_EQ(easy.listLevel[0].star, 3);
    EXPECT_EQ(easy.totalStar, 3);
    EXPECT_EQ(data_->_player->totalstar, 3);
    ASSERT_TRUE(store_.player);
    EXPECT_EQ(store_.player->levelSaveDatas.listMode[0].listLevel[0].star, 3);
}

// nextOpen tells whether the following mode was owned beforehand. Finishing Easy moves on to
// Normal either way, but playAnimMode and the unlocked name are set only when this race opened it.
// Challenge has no successor, so the mode stays and allModesDone is set instead.
TEST_F(RacePayoffTest, TheEndOfAModeMovesOnAndTheLastModeStays) {
    struct Case {
        MODETYPE mode;
        bool nextOpen;
        MODETYPE modeAfter;
        bool playAnimMode, allDone;
        const char* unlocked;
    };
    const Case cases[] = {
        {MODETYPE::Easy, false, MODETYPE::Normal, true, false, "Normal"},
        {MODETYPE::Easy, true, MODETYPE::Normal, false, false, nullptr},
        {MODETYPE::Hard, false, MODETYPE::Challenge, true, false, "Challenge"},
        {MODETYPE::Challenge, false, MODETYPE::Challenge, false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.mode) << (c.nextOpen ? " next open" : ""));
        FreshStart();
        data_->currentModeType = c.mode;
        // This reference stays on the mode that was raced, while currentModeType may have moved on
        // by the time of the checks.
        ModeLevelData& current = mode(c.mode);
        current.isOwner = true;
        // As the index counts from 1, the size of the list is the index of the last level.
        const int last = static_cast<int>(current.listLevel.size());
        current.currentLevelIndex = last;
        // Challenge is the last mode, so + 1 would name no entry of listMode.
        if (c.mode != MODETYPE::Challenge)
            mode(static_cast<MODETYPE>(EnumNumber(c.mode) + 1)).isOwner = c.nextOpen;
        const NormalRacePayoff payoff = Race(1);
        EXPECT_TRUE(payoff.canWin);
        EXPECT_FALSE(payoff.progression.canNext);
        EXPECT_EQ(data_->currentModeType, c.modeAfter);
        EXPECT_TRUE(mode(c.modeAfter).isOwner);
        // The finished mode keeps its index on the last level instead of going one past it, so the
        // index still names a level.
        EXPECT_EQ(current.currentLevelIndex, last);
        EXPECT_EQ(payoff.progression.playAnimMode, c.playAnimMode);
        EXPECT_EQ(payoff.progression.allModesDone, c.allDone);
        EXPECT_EQ(payoff.progression.unlockedMode.has_value(), c.unlocked != nullptr);
        if (c.unlocked) {
            EXPECT_EQ(*payoff.progression.unlockedMode, c.unlocked);
        }
    }
}

// The limit is inclusive: with 3, third place wins and fourth loses. A win clears totalLose from 2
// to 0 and adds 10 to currentExp; a loss raises totalLose to 3, adds nothing and leaves the player
// on level 1.
TEST_F(RacePayoffTest, OnlyPlacesUpToMinRankToWinCount) {
    struct Case {
        int minRank, place;
        bool win;
    };
    const Case cases[] = {{6, 4, true}, {6, 6, true}, {3, 3, true}, {3, 4, false}, {1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "MinRankToWin " << c.minRank << " place " << c.place);
        FreshStart();
        data_->remoteConfig.MinRankToWin = c.minRank;
        UserData& record = data_->_player->userData;
        record.totalLose = 2;
        data_->_player->playerLevel = 5;
        const int exp = data_->_player->currentExp;
        const NormalRacePayoff payoff = Race(c.place);
        EXPECT_EQ(payoff.canWin, c.win);
        EXPECT_EQ(record.totalLose, c.win ? 0 : 3);
        EXPECT_EQ(mode(MODETYPE::Easy).currentLevelIndex, c.win ? 2 : 1);
        EXPECT_EQ(data_->_player->currentExp, c.win ? exp + 10 : exp);
        // This holds in the lost rows too: level 1 has levels after it whatever the place was.
        EXPECT_TRUE(payoff.progression.canNext);
    }
}

// playerReward is 300, 200 or 80 for the place plus the distance in thousandths of a mile, cut to
// a whole number. A distance of 1609 is one mile, so the second row gives 200 + 1000 = 1200; in
// the last, 804 / 1609 gives 499, and 80 + 499 = 579. Even fifth place, without a star, completes
// the stage.
TEST_F(RacePayoffTest, AnEventRacePaysByPlaceAndDistanceAndCompletesTheStage) {
    struct Case {
        int place;
        float distance;
        int stars, playerReward;
    };
    const Case cases[] = {
        {1, 2000.0f, 3, 1543},  // 300 + 1243 thousandths of a mile
        {2, 1609.0f, 2, 1200},
        {3, 0.0f, 1, 80},
        {5, 804.0f, 0, 579},  // 499.689 cut to 499
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place);
        FreshStart();
        EventLevelDatas& stages = data_->eventFLevelDatas;
        stages.currentLevelIndex = 2;
        // A copy, so the reward can still be compared after the payment. The completed status is
        // read from listEventLevel[1] in the live data, which a change to this copy would not
        // reach.
        const EventLevelData stage = *stages.currentLevel();
        // Reset after the setup, so the single write expected below is the payment's own.
        store_.eventWrites = 0;
        const EventRacePayoff payoff = PayEventRace(*data_, EventsType::EventF, &stage,
                                                    Standings(c.place, c.distance), 150, 4);
        EXPECT_EQ(payoff.rewards.star, c.stars);
        EXPECT_EQ(payoff.rewards.playerReward, c.playerReward);
        EXPECT_EQ(payoff.rewards.totalReward, stage.reward + 150 + c.playerReward);
        EXPECT_EQ(data_->_player->coinCurrency, 1000 + payoff.rewards.totalReward);
        EXPECT_TRUE(payoff.stageCompleted);
        EXPECT_EQ(stages.listEventLevel[1].statusEvent, StatusEvent::Complete);
        EXPECT_EQ(stages.currentLevelIndex, 3);
        EXPECT_EQ(data_->eventELevelDatas.currentLevelIndex, 1);  // the other event untouched
        EXPECT_EQ(store_.eventWrites, 1);
        ASSERT_TRUE(store_.events);
        EXPECT_EQ(store_.events->eventFLevelSaveDatas.currentLevelIndex, 3);
    }
}

TEST_F(RacePayoffTest, AnEventIndexPastTheLastStageNamesNoStage) {
    EventLevelDatas& stages = data_->eventELevelDatas;
    // Stage indexes count from 1, so size + 1 is the first value past the last stage.
    const int past = static_cast<int>(stages.listEventLevel.size()) + 1;
    stages.currentLevelIndex = past;
    ASSERT_EQ(stages.currentLevel(), nullptr);
    // The whole list is copied, so the later comparison would catch a change to any stage, not
    // just a wrong completion.
    const auto before = stages.listEventLevel;
    const EventRacePayoff payoff =
        PayEventRace(*data_, EventsType::EventE, nullptr, Standings(1, 2000.0f), 150, 0);
    EXPECT_FALSE(payoff.stageCompleted);
    EXPECT_EQ(stages.currentLevelIndex, past);
    EXPECT_EQ(stages.listEventLevel, before);
    // The race is still paid: no stage reward, the rest as usual.
    EXPECT_EQ(payoff.rewards.totalReward, 150 + 1543);
    EXPECT_EQ(data_->_player->coinCurrency, 1000 + 1693);
}

}  // namespace
