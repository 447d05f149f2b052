/*
 * Names the race scenes and registers a build callback for each pair of map and lighting suffix,
 * plus the test track. Registering reads no track description; a callback loads its own when its
 * scene is built.
 */
#include "game/race/scene/race_track_scenes.h"

#include "game/app/shared/game_layers.h"
#include "game/race/scene/track_scene.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track_description.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"

std::string RaceTrackScenes::SceneName(std::string_view map, std::string_view suffix) {
    return std::string(map) + "_" + std::string(suffix);
}

void RaceTrackScenes::Register(engine::SceneManager& scenes) {
    for (const char* map : kMaps)
        for (const char* suffix : kSuffixes)
            scenes.Register(SceneName(map, suffix), [map, suffix](engine::Scene&) {
                GameLayers::Register();
                const TrackDescriptionLoad load = TrackDescriptionLoader::Load(map);
                // A loop takes at least three points, an open road two.
                if (load.track.points.size() < (load.track.looped ? 3u : 2u)) {
                    engine::Log::Error("[Track] " + std::string(map) +
                                       ": no usable centre line, not built");
                    return;
                }
                BuildTrackScene(load.track, suffix);
            });
    // The test drive may have registered the test track already, hence the check.
    if (!scenes.IsRegistered(TestTrackScene::Name)) TestTrackScene::Register(scenes);
}
