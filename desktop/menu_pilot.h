#pragma once

#include <string>

class RouteController;
class UIManager;

namespace engine {
class Button;
}

// Watches the game's screens after every frame and prints each one it passes ("screen: Home")
// and each popup that opens over them ("popup: SelectMap"); with `presses` it also presses
// what a player would: the first start's language and age, the calendar's day, at home one
// upgrade or bike when it can afford one and then the race button, the current mode and the last
// open level's card; on the result screen continue, through the reward panel and on by the
// continue rule; the map choice's first track; the level-up's OK; the bike offer's close; the
// upgrade suggestion's later; the wheel's close. Once done it prints the balances. It stops
// pressing once `races` races have ended and the result screen has gone home (none with a negative
// count), or a race start is refused.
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
    static std::string CurrentPopup(const UIManager& ui);
    // Prints what the pilot does and starts the look before the next press.
    void Said(const char* what);
    // Presses `button` when a player could; false when it is not there to press.
    bool Press(engine::Button* button, const char* what);
    bool PressPopup(UIManager& ui);
    void PressScreen(RouteController& router, UIManager& ui);

    Settings settings_;
    std::string screen_;
    std::string popup_;
    float lastPress_ = 0.0f;
    bool pressedHere_ = false;  // the calendar of this screen has been claimed
    int racesEnded_ = 0;
    int shoppedAfter_ = -1;  // the races ended when the pilot last looked for a purchase
    bool done_ = false;
};
