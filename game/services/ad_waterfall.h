#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"

namespace Tolvane {

// What the advert slots share as they walk their unit ids.

// Seconds from `since` to now on the local clock.
double SecondsSince(const engine::DateTime& since);

// A unit id as the network takes it: without surrounding white space.
std::string TrimmedUnitId(const std::string& id);

// After a whole run of failures (`failCount` at the number of ids) a capped slot asks for
// nothing until `cappingTime` seconds have passed since its last request; then the count
// starts again. True when a request may go out.
bool CappingAllows(bool cappingFail, int& failCount, int ids, const engine::DateTime& timeLoad,
                   float cappingTime);

// The unit id of a waterfall's step `retry`, or none where the walk stops: past the last id,
// capped, or no network to ask yet. A walk that stops leaves its slot no longer loading.
std::optional<std::string> NextUnitId(const std::vector<std::string>& ids, int retry,
                                      bool cappingFail, int& failCount,
                                      const engine::DateTime& timeLoad, float cappingTime,
                                      bool networkReady, bool& isLoading);

}  // namespace Tolvane
