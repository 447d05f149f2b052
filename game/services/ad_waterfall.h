#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace Tolvane {

// What the advert slots share as they walk their unit ids.

// Seconds from `since` to now on the local clock.
double SecondsSince(const engine::DateTime& since);

// A unit id as the network takes it: without surrounding white space.
std::string TrimmedUnitId(const std::string& id);

// Unit ids are settings and stay out of the log: a unit's id shows as its place in the list.
inline std::string UnitIdForLog(int index) {
    return "<id #" + std::to_string(index + 1) + ">";
}

// After a whole run of failures (`failCount` at the number of ids) a capped slot asks for
// nothing until `cappingTime` seconds have passed since its last request; then the count
// starts again. True when a request may go out.
bool CappingAllows(bool cappingFail, int& failCount, int ids, const engine::DateTime& timeLoad,
                   float cappingTime);

}  // namespace Tolvane
