/*
 * Counts the whole weeks since event E started and shifts all three event dates by that number; a
 * second function places a moment against a start and an end. Both take the current time as an
 * argument and store nothing.
 */
#include "game/app/flow/event_week.h"

#include <algorithm>

EventWeekResult AdvanceEventWeek(const EventWeekDates& stored, int32_t storedWeek,
                                 engine::DateTime localNow) {
    EventWeekResult result{stored, 0, std::max(storedWeek, 1)};
    const double days = (localNow - stored.startE).TotalDays();
    // With 17 days gone, 17 / 7 is about 2.43 and gives 2 weeks: the dates move 14 days and a
    // counter of 3 becomes 5.
    const auto weeks = static_cast<int32_t>(days / 7.0);  // toward zero
    // A clock set back leaves the dates and the counter alone; the events show as coming.
    if (weeks < 1) return result;
    const double shift = 7.0 * weeks;
    result.dates = {stored.startE.AddDays(shift), stored.endE.AddDays(shift),
                    stored.endF.AddDays(shift)};
    result.weeksMoved = weeks;
    result.currentWeek += weeks;
    return result;
}

EventStatus EventWindowState(engine::DateTime start, engine::DateTime end,
                             engine::DateTime localNow) {
    if (localNow < start) return EventStatus::Coming;
    if (localNow >= end) return EventStatus::Ended;
    return EventStatus::Happenning;
}
