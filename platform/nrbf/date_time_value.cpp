/*
 * Converts date-times field by field: the kind is cast to a byte going out and, coming back,
 * matched as 0, 1 or anything else.
 */
#include "platform/nrbf/date_time_value.h"

namespace engine::nrbf {

DateTimeValue ToStreamDateTime(const DateTime& date) {
    return DateTimeValue{date.Ticks(), static_cast<uint8_t>(date.Kind())};
}

DateTime FromStreamDateTime(const DateTimeValue& date) {
    const DateTimeKind kind = date.kind == 0   ? DateTimeKind::Unspecified
                              : date.kind == 1 ? DateTimeKind::Utc
                                               : DateTimeKind::Local;
    return DateTime(date.ticks, kind);
}

}  // namespace engine::nrbf
