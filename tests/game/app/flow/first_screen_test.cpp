/*
 * Checks the choices made at start-up: which popup comes first, whether the daily calendar opens,
 * and whether a race follows it. Each is a plain function of the player's flags and the time
 * passed in.
 */
#include "game/app/flow/first_screen.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(FirstScreenTest, ChoosesAtMostOnePopupLanguageFirst) {
    struct Case {
        bool lang, age;
        FirstPopup expected;
    };
    // With both answers missing only the language popup is chosen; age has to wait until the
    // language is set.
    for (const Case& c :
         {Case{false, false, FirstPopup::Language}, Case{false, true, FirstPopup::Language},
          Case{true, false, FirstPopup::Age}, Case{true, true, FirstPopup::None}}) {
        FirstScreenPlayer player;
        player.chooseLang = c.lang;
        player.chooseAge = c.age;
        EXPECT_EQ(ChooseFirstPopup(player), c.expected) << c.lang << c.age;
    }
}

TEST(FirstScreenTest, TheDailyCheckOpensTheCalendarWhenARewardIsDue) {
    // Set half an hour before midnight, so that a new calendar day and a full 24 hours can be told
    // apart.
    const DateTime lastLogin(2024, 6, 9, 23, 30, 0, engine::DateTimeKind::Utc);
    struct Case {
        const char* what;
        bool canClaim;
        int dayLogin;
        DateTime now;
        DailyScreen expected;
    };
    // 00:01 on 10 June is only 31 minutes after the last login and still opens the calendar, so
    // dates are compared, not elapsed hours. An unclaimed reward wins over the date, and a day
    // count of 0 gives the first calendar even on the same day.
    const Case cases[] = {
        {"reward unclaimed", true, 0, DateTime(2024, 6, 12), DailyScreen::Home},
        {"first start", false, 0, DateTime(2024, 6, 9, 23, 40, 0), DailyScreen::FirstCalendar},
        {"same day", false, 3, DateTime(2024, 6, 9, 23, 59, 0), DailyScreen::Home},
        {"next day just after midnight", false, 3, DateTime(2024, 6, 10, 0, 1, 0),
         DailyScreen::Calendar},
        {"days later", false, 3, DateTime(2024, 6, 20), DailyScreen::Calendar},
        {"clock set back", false, 3, DateTime(2024, 6, 1), DailyScreen::Home},
    };
    for (const Case& c : cases) {
        FirstScreenPlayer player;
        player.chooseLang = player.chooseAge = true;
        player.canClaimDailyReward = c.canClaim;
        player.dayLogin = c.dayLogin;
        player.lastLogin = lastLogin;
        EXPECT_EQ(ChooseDailyScreen(player, c.now), c.expected) << c.what;
    }
}

TEST(FirstScreenTest, OnlyAnOnlineFirstStartRacesAfterTheCalendar) {
    EXPECT_TRUE(RaceAfterFirstCalendar(true, true));
    EXPECT_FALSE(RaceAfterFirstCalendar(true, false));
    EXPECT_FALSE(RaceAfterFirstCalendar(false, true));
}

}  // namespace
