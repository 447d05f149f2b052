#pragma once

#include <cstdint>

#include "game/app/data/enums.h"
#include "platform/core/date_time.h"

// The weekly event dates: every start moves event E's start and end and event F's end on by
// whole weeks so that they frame the current week. The week number is a counter kept beside
// the event record, so it keeps counting across weeks instead of restarting at each move.
struct EventWeekDates {
    engine::DateTime startE;
    engine::DateTime endE;  // also the start of event F
    engine::DateTime endF;
};

struct EventWeekResult {
    EventWeekDates dates;
    int32_t weeksMoved = 0;   // 0 when the dates stay (same week, or a clock set back)
    int32_t currentWeek = 1;  // the new value of the week counter
};

// `storedWeek` is the counter as saved (1 before any move; values below 1 count as 1).
EventWeekResult AdvanceEventWeek(const EventWeekDates& stored, int32_t storedWeek,
                                 engine::DateTime localNow);

// Before `start`: Coming; at or after `end`: Ended; otherwise Happenning.
EventStatus EventWindowState(engine::DateTime start, engine::DateTime end,
                             engine::DateTime localNow);
