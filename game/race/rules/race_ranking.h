#pragma once

#include <vector>

#include "game/app/data/fake_player_data.h"
#include "platform/core/random.h"

// What the live ranking reads of one racer.
struct RacerStanding {
    bool finished = false;
    int lapCount = 1;
    int waypointOrder = 0;
    float distantWaypoint = 0.0f;  // to the waypoint it heads for
};

class RaceRanking {
public:
    static constexpr float kFillInSpread = 5.0f;

    // Finished before unfinished, then more laps, a later waypoint, closer to it.
    static bool Ahead(const RacerStanding& a, const RacerStanding& b);
    // Indices of `racers`, best first; equal racers keep their order.
    static std::vector<int> Order(const std::vector<RacerStanding>& racers);
    // The same into `order`, which keeps its storage.
    static void Order(const std::vector<RacerStanding>& racers, std::vector<int>& order);

    // A normal race's rows in live order: every opponent without a time gets one drawn from
    // the time before it to 5 s after; then ordered by time, stable.
    static void FillInTimes(std::vector<FakePlayerData>& rows, float playerTime,
                            engine::Random& random);
    // The drawing alone, rows left in live order.
    static void AssignFillInTimes(std::vector<FakePlayerData>& rows, float playerTime,
                                  engine::Random& random);
    static void OrderByTime(std::vector<FakePlayerData>& rows);
    // An event race's rows, furthest first, stable.
    static void OrderByDistance(std::vector<FakePlayerData>& rows);
};
