/*
 * Checks the small decisions behind the home screen: generated player names, when the event button
 * shows, what a tap on a level does, and which open level is last. All of them are plain functions
 * without a scene or runtime, so they are called directly with values.
 */
#include "game/frontend/screens/home_rules.h"

#include <gtest/gtest.h>

#include "game/app/data/level_data.h"
#include "game/frontend/screens/level_tap.h"
#include "platform/core/random.h"

namespace {

TEST(HomeRulesTest, AGeneratedNameHasFourDigitsAndNeverTheTopDraw) {
    EXPECT_EQ(HomeRules::PlayerNameFor(42), "Tolvane 0042");
    EXPECT_EQ(HomeRules::PlayerNameFor(0), "Tolvane 0000");
    EXPECT_EQ(HomeRules::PlayerNameFor(9998), "Tolvane 9998");
    // The fixed seed gives the same draws on each run. A name has 12 characters: a prefix of 8,
    // its space included, and 4 digits padded with zeros.
    engine::Random random(3);
    for (int i = 0; i < 20000; ++i) {
        const std::string name = HomeRules::GeneratedPlayerName(random);
        ASSERT_EQ(name.size(), 12u) << name;
        ASSERT_NE(name, "Tolvane 9999");
    }
}

TEST(HomeRulesTest, EventButtonsShowOnlyWhileTheEventRuns) {
    EXPECT_FALSE(HomeRules::EventButtonShown(EventStatus::Coming));
    EXPECT_TRUE(HomeRules::EventButtonShown(EventStatus::Happenning));
    EXPECT_FALSE(HomeRules::EventButtonShown(EventStatus::Ended));
}

TEST(LevelTapTest, ALevelTapAsATable) {
    // A closed level wins over all else. An open one suggests an upgrade only if the popup is
    // available, the bike is not faster than the level, and this level was not the last suggested.
    // So with speed 90 a first tap on level 3 suggests, and a second, with lastSuggested now 3,
    // races.
    struct Case {
        const char* what;
        bool open;
        int id;
        int lastSuggested;
        float bikeSpeed;
        bool popup;
        LevelTap expected;
    };
    // The level's own speed is 100 in every case.
    const Case cases[] = {
        {"closed level", false, 3, 0, 150, true, LevelTap::Locked},
        {"closed even with a slow bike", false, 3, 0, 50, true, LevelTap::Locked},
        {"slow bike, first tap", true, 3, 0, 90, true, LevelTap::SuggestUpgrade},
        {"equal speed counts as slow", true, 3, 0, 100, true, LevelTap::SuggestUpgrade},
        {"same level again races", true, 3, 3, 90, true, LevelTap::Race},
        {"another slow level suggests again", true, 4, 3, 90, true, LevelTap::SuggestUpgrade},
        {"fast bike races", true, 3, 0, 100.5f, true, LevelTap::Race},
        {"no suggestion popup races", true, 3, 0, 90, false, LevelTap::Race},
    };
    for (const Case& c : cases) {
        LevelTapInput tap;
        tap.open = c.open;
        tap.levelId = c.id;
        tap.lastSuggestedId = c.lastSuggested;
        tap.bikeSpeed = c.bikeSpeed;
        tap.levelSpeed = 100.0f;
        tap.suggestionAvailable = c.popup;
        EXPECT_EQ(DecideLevelTap(tap), c.expected) << c.what;
    }
}

TEST(LevelTapTest, TheLastOpenLevelInListOrder) {
    std::vector<LevelData> levels(4);
    EXPECT_EQ(LastOpenLevelIndex(levels), -1);
    // Level 1 stays closed between two open ones, so the search must not stop at the first gap;
    // with no open level the result is -1.
    levels[0].isOwner = levels[2].isOwner = true;
    EXPECT_EQ(LastOpenLevelIndex(levels), 2);
}

}  // namespace
