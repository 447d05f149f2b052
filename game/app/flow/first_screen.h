#pragma once

#include "platform/core/date_time.h"

// What the first-screen sequence opens after the start loading bar, and what follows the
// daily check: pure decisions over the player's record, tested by tables.
enum class FirstPopup { Language, Age, None };
enum class DailyScreen { Home, FirstCalendar, Calendar };

struct FirstScreenPlayer {
    bool chooseLang = false;
    bool chooseAge = false;
    bool canClaimDailyReward = false;
    int dayLogin = 0;
    engine::DateTime lastLogin;  // UTC
};

// At most one of the two popups per start, the language first.
FirstPopup ChooseFirstPopup(const FirstScreenPlayer& player);
// The calendar when a reward is due: the very first one, or one a day after the last login.
DailyScreen ChooseDailyScreen(const FirstScreenPlayer& player, engine::DateTime utcNow);
// After the first calendar closes: straight into a race when online, otherwise home.
inline bool RaceAfterFirstCalendar(bool firstOpen, bool online) {
    return firstOpen && online;
}
