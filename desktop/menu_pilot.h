#pragma once

#include <string>

class RouteController;

// Watches the game's screens after every frame and prints each one it passes ("screen: Home");
// with `presses` it also does what a player would: from home it starts the next race as the
// level screen's play button does, first buying an upgrade or a bike when it can afford one,
// and on the result screen it goes on home; once done it prints the balances. It stops pressing
// once `races` races have ended (none with a negative count) or a race start is refused.
class MenuPilot {
public:
    struct Settings {
        bool presses = false;
        int races = -1;
        float lookSeconds = 1.0f;  // game seconds a screen is looked at before a press
    };
    explicit MenuPilot(Settings settings) : settings_(settings) {}

    void AfterFrame();
    // A race's result reached the router.
    void RaceEnded() { ++racesEnded_; }

    // Nothing more to press: the races are done, or a race was refused.
    bool done() const { return done_; }
    int racesEnded() const { return racesEnded_; }
    const std::string& screen() const { return screen_; }

private:
    static std::string CurrentScreen();
    void Press(RouteController& router);

    Settings settings_;
    std::string screen_;
    float screenSince_ = 0.0f;
    int racesEnded_ = 0;
    bool done_ = false;
};
