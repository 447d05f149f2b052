/*
 * Ties the scene's name to a callback that registers the layers first, then builds the track that
 * uses them, and adds the skid marks even if no track was built.
 */
#include "game/race/track/test_track.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/skidmarks.h"
#include "game/race/track/track_builder.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

void TestTrackScene::Register(engine::SceneManager& scenes) {
    scenes.Register(Name, [](engine::Scene&) {
        GameLayers::Register();
        TrackBuilder::BuildFromContent(Name);
        engine::GameObject::Create("Skidmarks").AddComponent<Quendal::Skidmarks>();
    });
}
