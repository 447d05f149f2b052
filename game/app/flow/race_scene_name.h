#pragma once

#include <string>
#include <vector>

#include "game/app/data/enums.h"

// The scene a race loads: the level's or event stage's map stem, "_", and the next suffix in
// rotation over every race kind. A missing or unnamed level or event stage sends the race to
// the fallback map without moving the rotation.
struct RaceSceneChoice {
    std::string sceneName;
    int trackIndex = -1;  // the suffix used, or the unchanged last one
};

struct RaceSceneStems {
    const std::string* level = nullptr;   // current level of the current mode
    const std::string* eventE = nullptr;  // current stage of event E
    const std::string* eventF = nullptr;  // current stage of event F
};

inline constexpr const char* kFallbackRaceScene = "map1_day";

RaceSceneChoice ChooseRaceScene(EventsType type, const RaceSceneStems& stems,
                                const std::vector<std::string>& suffixes, int lastTrackIndex);
