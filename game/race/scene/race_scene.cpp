/*
 * Assembles a complete race: it obtains a track, then adds input, item and finish triggers,
 * camera, display and race controller, and hands back pointers to the main pieces. LoadRaceTrack
 * supplies the track, either by loading a registered scene or by building into the scene under
 * construction, and RaceScene::Build wires the rest to its parts. The track has to come first,
 * because the triggers, camera rig and controller all refer to its grid, route or finish.
 * RegisterRaces wraps the same Build in scene callbacks, so a lone race and a routed one share one
 * path.
 */
#include "game/race/scene/race_scene.h"

#include "game/app/data/data_manager.h"
#include "game/app/shared/game_layers.h"
#include "game/bike/skidmarks.h"
#include "game/bike/skidmarks_view.h"
#include "game/race/camera/camera_controller.h"
#include "game/race/camera/race_camera_rig.h"
#include "game/race/core/finish_trigger.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/item_trigger.h"
#include "game/race/core/opponent_difficulty.h"
#include "game/race/core/racer_template.h"
#include "game/race/display/race_display_builder.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/route/basic_waypoint.h"
#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/scene/race_track_scenes.h"
#include "game/race/scene/track_scene.h"
#include "game/race/track/pickup_spot.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "game/race/track/track_description.h"
#include "game/race/track/track_model.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Goes exactly twice through the four side positions that the loop in BuildTestRaceTrack cycles
// with i % 4.
constexpr int kTestGridSlots = 8;

// Needed for the test track alone: scenes made by BuildTrackScene bring a sun of their own, and a
// second one would light them twice.
void AddSun(bool night) {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(engine::Quaternion::Euler(48.0f, -35.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.color =
        night ? engine::Color(0.45f, 0.5f, 0.75f, 1.0f) : engine::Color(1.0f, 0.96f, 0.88f, 1.0f);
    light.intensity = night ? 0.25f : 0.85f;
}

}  // namespace

// The track is null in the result when the loaded scene holds none, so check it before using the
// other parts. Pickups is never set here. The sun and the skidmarks' view are left to
// LoadRaceTrack, which adds them after this call.
RaceTrackParts BuildTestRaceTrack() {
    RaceTrackParts parts;
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    if (!scenes.IsRegistered(TestTrackScene::Name)) TestTrackScene::Register(scenes);
    scenes.LoadScene(TestTrackScene::Name);
    parts.track = engine::Runtime::Current().FindObjectOfType<Track>();
    if (!parts.track) return parts;
    TrackModel::Dress(*parts.track);
    parts.route = &RouteBuilder::BuildForTrack(*parts.track);
    // The width at the first sample serves the whole grid and the finish; 14 stands in when the
    // centre line has no samples.
    const float width = parts.track->centreLine().samples.empty()
                            ? 14.0f
                            : parts.track->centreLine().samples.front().width;

    GameObject& grid = GameObject::Create("Grid", &parts.track->transform());
    for (int i = 0; i < kTestGridSlots; ++i) {
        // Staggered across the road, slot 0 at the front.
        const float along = -10.0f - 4.0f * static_cast<float>(i);
        // The bracket yields -1.5, -0.5, 0.5 and 1.5 steps of a fifth of the width. On a road 14
        // wide a step is 2.8, so the slots lie at -4.2, -1.4, 1.4 and 4.2, inside the edges at 7.
        const float side = (static_cast<float>(i % 4) - 1.5f) * (width / 5.0f);
        // Since along is negative, the sum is a point short of the end of the lap: 10 before it
        // for slot 0 and 38 before it for slot 7.
        const RoutePoint at = parts.route->GetRoutePoint(parts.route->Length + along);
        GameObject& slot = GameObject::Create("Slot" + std::to_string(i), &grid.transform());
        slot.transform().SetPositionAndRotation(
            at.Position + at.RightDir * side,
            engine::Quaternion::LookRotation(at.Direction, Vector3::up()));
    }
    parts.grid = &grid.transform();

    const Ferrowin::BasicWaypoint* first = parts.route->firstWayPoint.get();
    GameObject& finish = GameObject::Create("Finish", &parts.track->transform());
    // A route without waypoints leaves the finish at the transform it was created with under the
    // track.
    if (first)
        finish.transform().SetPositionAndRotation(first->transform().position(),
                                                  first->transform().rotation());
    auto& box = finish.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Reaches 2 beyond the road on each side, so a racer riding along the very edge still passes
    // through it.
    box.SetSize({width + 4.0f, 6.0f, 1.0f});
    parts.finish = &finish;
    return parts;
}

// The first level whose scene name matches wins if a mode lists a map twice. On failure the index
// is left alone, so the level chosen earlier stays current; a missing data manager or mode also
// counts as failure.
bool RaceScene::SelectLevel(const std::string& map) {
    DataManager* data = DataManager::Instance;
    ModeLevelData* mode = data ? data->currentMode() : nullptr;
    if (!mode) return false;
    for (size_t i = 0; i < mode->listLevel.size(); ++i) {
        if (mode->listLevel[i].sceneName != map) continue;
        // The stored index counts from 1: a match at list position 2 is stored as 3.
        mode->currentLevelIndex = static_cast<int32_t>(i) + 1;
        return true;
    }
    return false;
}

// Builds into the scene that is current instead of loading one, with the same layer setup and
// point check as the callbacks in RaceTrackScenes::Register. Null means that the description was
// refused.
static TrackScene* BuildTrackHere(const std::string& map, const std::string& suffix) {
    GameLayers::Register();
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load(map);
    // A loop needs three points to enclose anything and an open road two to have a direction. A
    // load that yields no points is turned back here as well.
    if (load.track.points.size() < (load.track.looped ? 3u : 2u)) {
        engine::Log::Error("[Track] " + map + ": no usable centre line, not built");
        return nullptr;
    }
    return &BuildTrackScene(load.track, suffix);
}

// With loadTrackScene false the result may hold null parts, which Build then reports. With true, a
// track lacking its route or grid is replaced by the test track.
static RaceTrackParts LoadRaceTrack(const std::string& map, const std::string& suffix,
                                    bool loadTrackScene) {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    const std::string name = RaceTrackScenes::SceneName(map, suffix);
    // Register enters every known map and suffix at once. A name outside those tables is still
    // unregistered afterwards, so no scene is loaded below and built stays null.
    if (loadTrackScene && !scenes.IsRegistered(name)) RaceTrackScenes::Register(scenes);
    RaceTrackParts parts;
    TrackScene* built = nullptr;
    if (!loadTrackScene) {
        built = BuildTrackHere(map, suffix);
    } else if (scenes.IsRegistered(name)) {
        scenes.LoadScene(name);
        // The scene's callback returns nothing, so the TrackScene it made is looked up by type.
        built = engine::Runtime::Current().FindObjectOfType<TrackScene>();
    }
    if (built) {
        parts.track = built->track.get();
        parts.route = built->route.get();
        parts.grid = built->grid.get();
        // The track scene keeps its finish as a collider, while the race needs the object carrying
        // it, to add components there.
        parts.finish = built->finish ? &built->finish->gameObject() : nullptr;
        parts.pickups = built->pickups.get();
    }
    // The test track stands in only where it may take the place of every other scene.
    if ((parts.track && parts.route && parts.grid) || !loadTrackScene) return parts;
    engine::Log::Warning("[RaceScene] the scene " + name + " has no race track: the test track");
    // All parts are replaced together, so the grid or route of an incomplete track never mixes
    // with the test track.
    parts = BuildTestRaceTrack();
    AddSun(suffix == "night");
    // BuildTrackScene gives its own skidmarks this view; for the test track it is added here.
    if (auto* marks = engine::Runtime::Current().FindObjectOfType<Quendal::Skidmarks>())
        marks->gameObject().AddComponent<SkidmarksView>();
    return parts;
}

// The result owns nothing: its pointers lead to objects living in the scene. When the track fails,
// controller and camera stay null while parts keeps whatever was found, so test the controller
// before using the rest.
RaceScene RaceScene::Build(const RaceSceneSettings& settings) {
    RaceScene scene;
    // The difficulty lives with the persistent part of the game; a lone race brings its own.
    if (!AIGameLevel::Instance()) AIGameLevel::Create();
    scene.parts = LoadRaceTrack(settings.map, settings.suffix, settings.loadTrackScene);
    if (!scene.parts.track || !scene.parts.route || !scene.parts.grid) {
        engine::Log::Error("[RaceScene] the track " + settings.map + " was not built");
        return scene;
    }
    // After the track's scene load, which would take it away with the scene before.
    GameObject::Create("InputManager").AddComponent<Ferrowin::InputManager>();
    if (settings.selectLevel && !SelectLevel(settings.map))
        engine::Log::Warning("[RaceScene] no level races on " + settings.map +
                             ": the current level's laps");
    // Every pick-up spot becomes live.
    if (engine::Transform* pickups = scene.parts.pickups)
        for (PickupSpot* spot : pickups->gameObject().GetComponentsInChildren<PickupSpot>(true)) {
            auto& item = spot->gameObject().AddComponent<ItemTrigger>();
            // The clamp makes the cast land on one of three item types whatever the spot holds: 5
            // becomes 2 and -1 becomes 0.
            item.itemType = static_cast<ItemType>(engine::Mathf::Clamp(spot->itemType, 0, 2));
            item.value = spot->value;
        }

    // Stays null on a track without a finish. That does not stop the race from being built, as
    // only track, route and grid are required above.
    FinishTrigger* finish = nullptr;
    if (scene.parts.finish) {
        finish = &scene.parts.finish->AddComponent<FinishTrigger>();
        // The celebration has its own trigger: it hides itself after the player's finish.
        GameObject& fx = GameObject::Create("FinishFX", &scene.parts.finish->transform());
        fx.transform().SetLocalPosition(Vector3::zero());
        auto& fxBox = fx.AddComponent<engine::BoxCollider>();
        fxBox.SetIsTrigger(true);
        fxBox.SetSize({20.0f, 6.0f, 1.0f});
        fx.AddComponent<FinishFXTrigger>();
    }

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 1500.0f;
    // Beside the main scene its one listener hears the race; a lone race brings its own.
    if (settings.loadTrackScene) eye.AddComponent<engine::AudioListener>();
    scene.camera = &camera;

    RaceDisplayBuilder::Build();

    // Lives until the function returns, so the controller's creation and every field set on it
    // below fall within one scope.
    engine::BuildScope batch;
    GameObject& root = GameObject::Create("GameController");
    auto& race = root.AddComponent<GameController>();
    // One transform with two users: the controller gets it as refCharacterRagd and the camera rig
    // as deadTarget, so moving it for one moves it for the other.
    GameObject& ragdollTarget = GameObject::Create("RefCharacterRagd", &root.transform());
    race.refCharacterRagd = &ragdollTarget.transform();
    RaceCameraRigInputs rigInputs;
    rigInputs.camera = &camera;
    rigInputs.route = scene.parts.route;
    rigInputs.grid = scene.parts.grid;
    rigInputs.deadTarget = &ragdollTarget.transform();
    rigInputs.flyBySeconds = settings.flyBySeconds;
    scene.cameraRig = RaceCameraRig::Build(rigInputs);
    race.spawnParent = scene.parts.grid;
    race.wayPointController = scene.parts.route;
    race.cameraController = engine::WeakRef<CameraController>(scene.cameraRig.controller);
    race.raceCameraTransform = &eye.transform();
    race.finishTrigger = finish;
    race.aiCount = settings.opponents;
    race.skidmarks = engine::Runtime::Current().FindObjectOfType<Quendal::Skidmarks>();
    // Copied so that the factory below captures a plain bool. The factory stays in the controller
    // after this call, when a reference to settings could already be dangling.
    const bool autopilot = settings.autopilot;
    if (DataManager* data = DataManager::Instance)
        RacerTemplate::RegisterBikeTemplates(data->carDatas, autopilot);
    race.racerFactory = [autopilot](const CarData& bike, bool isAI, const Vector3& position,
                                    const engine::Quaternion& rotation) -> GameObject& {
        return RacerTemplate::Build(bike, isAI, position, rotation, autopilot);
    };
    // Set last, so a non-null controller means that Build ran to its end.
    scene.controller = &race;
    return scene;
}

// The callbacks capture map and suffix as pointers to string literals, which last as long as the
// program, so they may run long after this loop is over.
void RaceScene::RegisterRaces(engine::SceneManager& scenes, bool autopilot) {
    for (const char* map : RaceTrackScenes::kMaps)
        for (const char* suffix : RaceTrackScenes::kSuffixes)
            scenes.Register(RaceTrackScenes::SceneName(map, suffix),
                            [map, suffix, autopilot](engine::Scene&) {
                                RaceSceneSettings settings;
                                settings.map = map;
                                settings.suffix = suffix;
                                settings.autopilot = autopilot;
                                // The callback runs while its own scene is being built, and the
                                // track has to go into that scene; true would start another scene
                                // load from inside it.
                                settings.loadTrackScene = false;
                                settings.selectLevel = false;
                                // The result can be dropped: the objects belong to the scene, and
                                // Build has already logged a track that failed.
                                Build(settings);
                            });
}
