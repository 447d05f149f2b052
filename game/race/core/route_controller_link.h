#pragma once

#include <vector>

#include "game/app/data/enums.h"
#include "game/app/data/fake_player_data.h"

// What the race needs of the scene router: the kind of race, the track's suffix index and
// the one hand-over of the result. The router implements it and registers itself while it
// lives; without one nothing is handed over.
class RouteControllerLink {
public:
    virtual ~RouteControllerLink() = default;

    virtual EventsType raceType() const = 0;
    virtual int lastTrackIndex() const = 0;
    // The ordered rows by value (the race scene goes while the result shows), the player's
    // place and the coins and cash picked up.
    virtual void OnCompleteLevel(std::vector<FakePlayerData> rows, int rank, int coins,
                                 int cash) = 0;
    virtual void LogOnLose(int /*waypoint*/) {}

    static RouteControllerLink* Current() { return current_; }
    static void SetCurrent(RouteControllerLink* router) { current_ = router; }

private:
    static inline RouteControllerLink* current_ = nullptr;
};

// Keeps what a race hands over; the executable prints it and tests read it.
class RaceResultRecorder final : public RouteControllerLink {
public:
    EventsType type = EventsType::None;
    int trackIndex = 0;
    int handOvers = 0;
    std::vector<FakePlayerData> rows;
    int rank = 0;
    int coins = 0;
    int cash = 0;

    EventsType raceType() const override { return type; }
    int lastTrackIndex() const override { return trackIndex; }
    void OnCompleteLevel(std::vector<FakePlayerData> handed, int place, int coinCount,
                         int cashCount) override {
        ++handOvers;
        rows = std::move(handed);
        rank = place;
        coins = coinCount;
        cash = cashCount;
    }
};
