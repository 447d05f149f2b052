#pragma once

#include <string>

#include "game/frontend/kit/ui_game_state.h"
#include "platform/scene/component.h"

// What the pause key does on the screen that is up: over the race it pauses, over the pause
// screen it resumes; anywhere else, or without a race display, nothing.
enum class PauseKeyAction { None, Pause, Resume };
PauseKeyAction PauseKeyActionFor(UIGameState activeScreen, bool raceDisplay);

// The keyboard's Escape and a gamepad's Start (the input button "Pause") pause a race and
// resume it, as the race display's pause button and the pause screen's continue button do.
// Lives on the UI root for the whole run.
class PauseKey : public engine::Component {
public:
    std::string buttonName = "Pause";

    void Update() override;
};
