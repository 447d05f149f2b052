#pragma once

// What the tap feedback needs of the router. The router implements it and registers itself
// while it lives; with none registered there is no tap feedback.
class RouteFlowLink {
public:
    virtual ~RouteFlowLink() = default;
    // The start-up has finished loading the game.
    virtual bool gameLoaded() const = 0;
    // A race scene is loaded and running.
    virtual bool isOnRace() const = 0;

    static RouteFlowLink* Current() { return current_; }
    static void SetCurrent(RouteFlowLink* router) { current_ = router; }

private:
    static inline RouteFlowLink* current_ = nullptr;
};
