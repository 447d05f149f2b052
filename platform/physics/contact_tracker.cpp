/*
 * Compares the sorted pairs of this step with those of the step before in one merge pass, giving
 * enter, stay and exit events.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

namespace engine {

const std::vector<PairEvent>& ContactTracker::Update(std::vector<ColliderPair>&& touching) {
    std::sort(touching.begin(), touching.end());
    // A repeat left in would come out as a stay followed by a false enter.
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    events_.clear();
    auto before = previous_.begin();
    auto now = touching.begin();
    while (before != previous_.end() || now != touching.end()) {
        // With {1,2} and {1,5} before and {1,5} and {3,4} now, the events are exit {1,2}, stay
        // {1,5}, enter {3,4}.
        if (now == touching.end() || (before != previous_.end() && *before < *now)) {
            events_.push_back({*before++, ContactPhase::Exit});
        } else if (before == previous_.end() || *now < *before) {
            events_.push_back({*now++, ContactPhase::Enter});
        } else {
            events_.push_back({*now++, ContactPhase::Stay});
            ++before;
        }
    }
    std::swap(previous_, touching);
    touching.clear();
    return events_;
}

void ContactTracker::Forget(int colliderId) {
    std::erase_if(previous_, [&](const ColliderPair& p) {
        return p.first == colliderId || p.second == colliderId;
    });
}

void ContactTracker::Clear() {
    previous_.clear();
    events_.clear();
}

}  // namespace engine
