#pragma once

#include <cstdint>

#include "game/app/data/save_records.h"
#include "platform/core/date_time.h"

// Root of the event save file: the two weekly events' dates, tickets and stage progress.
// The event dates are local calendar dates of unspecified kind.
struct EventData {
    engine::DateTime lastClaimFreeTicketE = engine::DateTime::MinValue();
    engine::DateTime lastClaimFreeTicketF = engine::DateTime::MinValue();
    int32_t freeTicketEventE = 5;
    int32_t freeTicketEventF = 5;
    engine::DateTime timeStartEventE = engine::DateTime(2024, 6, 8);
    engine::DateTime timeEndEventE = engine::DateTime(2024, 6, 11);  // also the start of event F
    engine::DateTime timeEndEventF = engine::DateTime(2024, 6, 15);
    EventLevelSaveDatas eventELevelSaveDatas;
    EventLevelSaveDatas eventFLevelSaveDatas;

    // Date-times compare by ticks and kind, as they are stored.
    bool operator==(const EventData& other) const;
};
