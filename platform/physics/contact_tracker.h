#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Two colliders in touch, by instance id, lower id first.
struct ColliderPair {
    int first = 0;
    int second = 0;

    static ColliderPair Of(int a, int b) { return a < b ? ColliderPair{a, b} : ColliderPair{b, a}; }
    friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
    friend auto operator<=>(const ColliderPair&, const ColliderPair&) = default;
};

enum class ContactPhase { Enter, Stay, Exit };

struct PairEvent {
    ColliderPair pair;
    ContactPhase phase = ContactPhase::Enter;
};

// Turns the pairs touching after each step into enter, stay and exit events.
class ContactTracker {
public:
    // `touching` may hold repeats, in any order. The events come sorted by pair. The pairs are
    // kept; `touching` is left holding storage to fill next time.
    const std::vector<PairEvent>& Update(std::vector<ColliderPair>&& touching);
    // Drops the pairs of a collider that left the world; they end without an exit.
    void Forget(int colliderId);
    void Clear();

private:
    std::vector<ColliderPair> previous_;
    std::vector<PairEvent> events_;
};

}  // namespace engine
