/*
 * Decides whether an advert slot may send its next request and with which unit id, changing the
 * slot's own failure count and loading flag through references.
 */
#include "game/services/ad_waterfall.h"

#include "platform/core/clock.h"

namespace Tolvane {

double SecondsSince(const engine::DateTime& since) {
    return (engine::CurrentClock().Now() - since).TotalSeconds();
}

std::string TrimmedUnitId(const std::string& id) {
    const size_t first = id.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // For "  ab " the first index is 2 and the last 3, so 3 - 2 + 1 = 2 characters are kept.
    return id.substr(first, id.find_last_not_of(" \t\r\n") - first + 1);
}

bool CappingAllows(bool cappingFail, int& failCount, int ids, const engine::DateTime& timeLoad,
                   float cappingTime) {
    if (!cappingFail || failCount < ids) return true;
    // With a cappingTime of 30, exactly 30 seconds still blocks; anything longer clears the count.
    if (SecondsSince(timeLoad) <= cappingTime) return false;
    failCount = 0;
    return true;
}

std::optional<std::string> NextUnitId(const std::vector<std::string>& ids, int retry,
                                      bool cappingFail, int& failCount,
                                      const engine::DateTime& timeLoad, float cappingTime,
                                      bool networkReady, bool& isLoading) {
    const int count = static_cast<int>(ids.size());
    // The index is tested first, so a walk past the end never resets failCount.
    if (retry >= count || !CappingAllows(cappingFail, failCount, count, timeLoad, cappingTime) ||
        !networkReady) {
        isLoading = false;
        return std::nullopt;
    }
    return ids[static_cast<size_t>(retry)];
}

}  // namespace Tolvane
