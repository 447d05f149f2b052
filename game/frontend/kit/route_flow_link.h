#pragma once

#include "game/app/data/enums.h"

struct CarData;

// What the screens need of the router: its flow state and the routes they take. The router
// implements it and registers itself while it lives; with none registered there is no tap
// feedback and the routes do nothing.
class RouteFlowLink {
public:
    virtual ~RouteFlowLink() = default;
    // The start-up has finished loading the game.
    virtual bool gameLoaded() const = 0;
    // A race scene is loaded and running.
    virtual bool isOnRace() const = 0;

    // The end of the start loading bar: the first-screen sequence.
    virtual void StartUIStup() {}
    // Back home from a race; a new race of the same kind.
    virtual void ShowHome() {}
    virtual void OnRestartGame() {}
    // Back to level selection (with the mode animation) or the current event's screen.
    virtual void OnShowSelectLevel(bool /*playAnimMode*/) {}
    virtual void OnShowEvent() {}
    // The kind of the current or last race.
    virtual EventsType raceType() const { return EventsType::None; }
    // Offers the rate popup when due.
    virtual void CheckToSoRateApp() {}
    // Into a race of `typeEvent`; false when refused (offline, or a start under way).
    virtual bool OnRace(EventsType /*typeEvent*/) { return false; }
    // The bike becomes the player's current bike.
    virtual void OnBuyCar(const CarData& /*carmodel*/) {}
    // Whether the home native banner may show.
    virtual void SetShowNativeBanner(bool /*show*/) {}

    static RouteFlowLink* Current() { return current_; }
    static void SetCurrent(RouteFlowLink* router) { current_ = router; }

private:
    static inline RouteFlowLink* current_ = nullptr;
};
