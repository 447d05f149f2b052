/*
 * Ranks racers during the race and orders result rows after it. Live ranking sorts indices and
 * leaves the racers untouched, while the row functions change the rows in place.
 */
#include "game/race/rules/race_ranking.h"

#include <algorithm>
#include <numeric>

// The first field that differs decides. Equal racers are not ahead of each other, which the sort
// in Order requires of its comparison.
bool RaceRanking::Ahead(const RacerStanding& a, const RacerStanding& b) {
    if (a.finished != b.finished) return a.finished;
    if (a.lapCount != b.lapCount) return a.lapCount > b.lapCount;
    if (a.waypointOrder != b.waypointOrder) return a.waypointOrder > b.waypointOrder;
    return a.distantWaypoint < b.distantWaypoint;
}

std::vector<int> RaceRanking::Order(const std::vector<RacerStanding>& racers) {
    std::vector<int> order(racers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Ahead(racers[static_cast<size_t>(a)], racers[static_cast<size_t>(b)]);
    });
    return order;
}

void RaceRanking::AssignFillInTimes(std::vector<FakePlayerData>& rows, float playerTime,
                                    engine::Random& random) {
    float x = playerTime;
    for (FakePlayerData& row : rows) {
        // A time of exactly 0 means none was set. With a player time of 60 the first gap might
        // become 62, and the next is then drawn from 62 to 67.
        if (!row.isPlayer && row.time == 0.0f) row.time = random.Range(x, x + kFillInSpread);
        // The start moves to each row's time, drawn or real, the player's included.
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
