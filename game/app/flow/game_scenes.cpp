/*
 * Ties scene names to the functions that build them: the lambdas ignore the scene they are given
 * and call a builder, while the race scenes register themselves and receive the autopilot setting.
 */
#include "game/app/flow/game_scenes.h"

#include "game/app/flow/main_scene.h"
#include "game/app/flow/route_controller.h"
#include "game/frontend/screens/garage/garage_scene_builder.h"
#include "game/race/scene/race_scene.h"
#include "platform/scene/scene_manager.h"

void GameScenes::Register(engine::SceneManager& scenes, const GameScenesSettings& settings) {
    scenes.Register(kSplashScene, [](engine::Scene&) { BuildSplash(); });
    scenes.Register(RouteController::kMainScene, [](engine::Scene&) { BuildMainScene(); });
    scenes.Register(RouteController::kGarageScene, [](engine::Scene&) { BuildGarageScene(); });
    RaceScene::RegisterRaces(scenes, settings.autopilot);
}
