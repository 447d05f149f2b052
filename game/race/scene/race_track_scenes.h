#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class SceneManager;
}

// The race scenes: every map stem with every lighting suffix ("map3_night"), each built from
// content/tracks/<stem>.json, and the test track.
struct RaceTrackScenes {
    static constexpr std::array<const char*, 7> kMaps = {"map1", "map2", "map3", "map4",
                                                         "map5", "map6", "map7"};
    // In the order the router counts them; index 3 is the night.
    static constexpr std::array<const char*, 4> kSuffixes = {"day", "dusk", "fog", "night"};

    static std::string SceneName(std::string_view map, std::string_view suffix);
    // Registers every race scene and "test_track". A track whose description cannot be used
    // builds an empty scene, with its errors in the log.
    static void Register(engine::SceneManager& scenes);
};
