#pragma once

#include "platform/core/date_time.h"
#include "platform/nrbf/value.h"

// Between the stream's date-time and the engine's. The framework stores a local time's ticks as
// they are, without moving them to UTC, so the conversion keeps ticks unchanged both ways.
namespace engine::nrbf {

DateTimeValue ToStreamDateTime(const DateTime& date);

// Kind 3 (local, flagged ambiguous in daylight saving) reads as local; ticks past the maximum
// clamp as DateTime does.
DateTime FromStreamDateTime(const DateTimeValue& date);

}  // namespace engine::nrbf
