/*
 * Picks the start-up popup and the daily screen from the values passed in; the first matching test
 * decides.
 */
#include "game/app/flow/first_screen.h"

FirstPopup ChooseFirstPopup(const FirstScreenPlayer& player) {
    if (!player.chooseLang) return FirstPopup::Language;
    if (!player.chooseAge) return FirstPopup::Age;
    return FirstPopup::None;
}

DailyScreen ChooseDailyScreen(const FirstScreenPlayer& player, engine::DateTime utcNow) {
    if (player.canClaimDailyReward) return DailyScreen::Home;
    if (player.dayLogin == 0) return DailyScreen::FirstCalendar;
    // Whole dates are compared, so a last login at 23:50 makes the calendar due ten minutes later,
    // at midnight.
    if (utcNow.Date() >= player.lastLogin.AddDays(1).Date()) return DailyScreen::Calendar;
    return DailyScreen::Home;
}
