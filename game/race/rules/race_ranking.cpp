/*
 * Ranks racers during a race and orders result rows by time or distance, making up times for rows
 * that have none. The live ranking yields indices into the caller's list and leaves the list
 * alone, while the row functions change the rows in place. Every ordering is stable, so ties keep
 * their incoming order.
 */
#include "game/race/rules/race_ranking.h"

#include <algorithm>
#include <numeric>

bool RaceRanking::Ahead(const RacerStanding& a, const RacerStanding& b) {
    if (a.finished != b.finished) return a.finished;
    if (a.lapCount != b.lapCount) return a.lapCount > b.lapCount;
    if (a.waypointOrder != b.waypointOrder) return a.waypointOrder > b.waypointOrder;
    // Less distance left to the waypoint is better, so 12 beats 20. Equal racers are not ahead of
    // each other, which ends the insertion loop and keeps ties in place.
    return a.distantWaypoint < b.distantWaypoint;
}

std::vector<int> RaceRanking::Order(const std::vector<RacerStanding>& racers) {
    std::vector<int> order;
    Order(racers, order);
    return order;
}

// An insertion sort: stable, and without the buffer a library stable sort asks for.
void RaceRanking::Order(const std::vector<RacerStanding>& racers, std::vector<int>& order) {
    order.resize(racers.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = 1; i < order.size(); ++i) {
        const int racer = order[i];
        size_t j = i;
        for (; j > 0 &&
               Ahead(racers[static_cast<size_t>(racer)], racers[static_cast<size_t>(order[j - 1])]);
             --j)
            order[j] = order[j - 1];
        order[j] = racer;
    }
}

void RaceRanking::AssignFillInTimes(std::vector<FakePlayerData>& rows, float playerTime,
                                    engine::Random& random) {
    float x = playerTime;
    for (FakePlayerData& row : rows) {
        // Each draw starts from the previous row's time, so row order matters and filling must
        // come before sorting. With a player time of 80, a first draw of 82 makes the next start
        // at 82.
        if (!row.isPlayer && row.time == 0.0f) row.time = random.Range(x, x + kFillInSpread);
        x = row.time;
    }
}

void RaceRanking::FillInTimes(std::vector<FakePlayerData>& rows, float playerTime,
                              engine::Random& random) {
    AssignFillInTimes(rows, playerTime, random);
    OrderByTime(rows);
}

void RaceRanking::OrderByTime(std::vector<FakePlayerData>& rows) {
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const FakePlayerData& a, const FakePlayerData& b) { return a.time < b.time; });
}

void RaceRanking::OrderByDistance(std::vector<FakePlayerData>& rows) {
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const FakePlayerData& a, const FakePlayerData& b) { return a.distance > b.distance; });
}
