#pragma once

#include <optional>
#include <string>

#include "game/app/data/enums.h"
#include "game/app/data/event_level_data.h"
#include "platform/core/date_time.h"

// What differs between the two weekly events' screens.
struct EventScreenPolicy {
    EventsType kind = EventsType::EventE;
    // Event E grants bikes and swaps its bike prizes for money after the first week.
    bool grantsBikes = true;

    static EventScreenPolicy For(EventsType kind);
};

// A new week: every stage back to Normal and the table on the current week; the next stage to
// race stays. True when the table changed and the event record wants saving.
bool ResetEventWeek(EventLevelDatas& table, int currentWeek);

// After the first week an event-E bike prize is paid in money instead (in memory only).
void SwapWeeklyPrize(EventLevelData& stage, const EventLevelDatas& table, int currentWeek);

// A tap on a stage cell.
enum class StageTap { Claim, AlreadyClaimed, NotComplete };
// A Complete stage becomes Claimped and is to be paid; the others say why not.
StageTap TapStage(EventLevelData& stage);

// What a claimed stage pays.
struct StagePrize {
    int coins = 0;
    int cash = 0;
    int bikeId = 0;  // 0: no bike
};
StagePrize PrizeOf(const EventLevelData& stage, const EventScreenPolicy& policy);

// The value text of a stage cell; empty when the cell shows the chest instead.
struct StageValue {
    bool showsChest = false;
    std::optional<std::string> text;  // none: the text is left as it is
};
StageValue ValueOf(const EventLevelData& stage, const EventScreenPolicy& policy);

// The event's time left, "{0:00}d {1:00}h{2:00}m"; `ended` once no whole minute is left.
struct EventTimeLeft {
    std::string text;
    bool ended = false;
};
EventTimeLeft TimeLeft(engine::DateTime endUtc, engine::DateTime nowUtc);
