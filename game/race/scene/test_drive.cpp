/*
 * Sets up a ride on the test track and samples what it achieves. TestDrive::Start loads and
 * dresses the track, builds its route, then makes each bike together with its driver. The drivers
 * are started in a second pass, because each of them is handed the first driver, and the chase
 * camera follows once the player's bike exists. Bikes and drivers are filled in step, with the
 * player at index 0 in both, and TestDriveFigures::Sample relies on that when it reads the first
 * of each.
 */
#include "game/race/scene/test_drive.h"

#include "platform/audio/audio_listener.h"

#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/skidmarks.h"
#include "game/bike/skidmarks_view.h"
#include "game/bike/tressik.h"
#include "game/race/camera/race_camera_rig.h"
#include "game/race/drivers/autopilot_driver.h"
#include "game/race/drivers/driver_tuning.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/route/route_builder.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "game/race/track/track_model.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The front row stands this far before the route's first waypoint (the start line), which
// the drivers aim at first.
constexpr float kStartDistance = -8.0f;
constexpr float kPlayerLead = 12.0f;  // the player's bike stands alone ahead of the others,
                                      // clear of the chase camera behind it
constexpr float kRowSpacing = 7.0f;
// Applied to either side of the centre line, so the two bikes of a row stand 5 apart.
constexpr float kLaneOffset = 2.5f;

// Body colours of the bikes after the player's, whose colour is the material's own.
const Color kPaints[] = {{0.12f, 0.45f, 0.85f, 1.0f}, {0.16f, 0.62f, 0.28f, 1.0f},
                         {0.95f, 0.62f, 0.1f, 1.0f},  {0.55f, 0.25f, 0.7f, 1.0f},
                         {0.1f, 0.1f, 0.12f, 1.0f},   {0.92f, 0.92f, 0.9f, 1.0f}};

// Index 0 stands alone on the centre line and the rest follow in pairs, odd ones to the left and
// even ones to the right. Index 3 falls in row 1: along is -8 - (12 + 7) = -27 and side is -2.5.
BikeSpawn GridPlace(const Track& track, int index) {
    float along = kStartDistance;
    float side = 0.0f;
    if (index > 0) {
        const int row = (index - 1) / 2;
        along -= kPlayerLead + kRowSpacing * static_cast<float>(row);
        side = index % 2 == 1 ? -kLaneOffset : kLaneOffset;
    }
    const TrackSample at = track.centreLine().SampleAt(along);
    BikeSpawn spawn;
    spawn.position = at.position + at.right * side;
    // With x as the first argument the angle is measured from +z towards +x: a road running along
    // +x gives 90 degrees.
    spawn.heading = engine::Mathf::Atan2(at.forward.x, at.forward.z) * engine::Mathf::Rad2Deg;
    spawn.name = index == 0 ? "Player" : "Bike " + std::to_string(index + 1);
    return spawn;
}

void AddSun() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(engine::Quaternion::Euler(48.0f, -35.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    light.intensity = 0.85f;
}

engine::Camera& AddChaseCamera(engine::Transform& target) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 1500.0f;
    eye.AddComponent<engine::AudioListener>();  // the player hears from the camera
    RaceCameraRig::BuildChase(camera, target);
    return camera;
}

}  // namespace

TestDrive TestDrive::Start(const TestDriveSettings& settings) {
    TestDrive drive;
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    if (!scenes.IsRegistered(TestTrackScene::Name)) TestTrackScene::Register(scenes);
    scenes.LoadScene(TestTrackScene::Name);
    drive.track = engine::Runtime::Current().FindObjectOfType<Track>();
    if (!drive.track) {
        engine::Log::Error("[TestDrive] the test track was not built");
        return drive;
    }
    TrackModel::Dress(*drive.track);
    if (auto* marks = engine::Runtime::Current().FindObjectOfType<Quendal::Skidmarks>())
        marks->gameObject().AddComponent<SkidmarksView>();
    drive.route = &RouteBuilder::BuildForTrack(*drive.track);
    GameObject::Create("InputManager").AddComponent<Ferrowin::InputManager>();
    AddSun();

    const DriverTuning driverTuning = DriverTuningLoader::Load(DriverTuningLoader::kPlayer).tuning;
    // Zero or a negative count still gives one bike, so drivers[0] and player() are valid further
    // down.
    const int count = engine::Mathf::Max(settings.bikes, 1);
    for (int i = 0; i < count; ++i) {
        // One scope per bike, closed at the end of each pass and so before any driver is started.
        engine::BuildScope batch;
        // Bikes 1 to 6 of the bike table in turn.
        const BikeTuning tuning = BikeTuningLoader::Load(1 + i % 6).tuning;
        Tressik& bike = BikeTemplate::Build(tuning, GridPlace(*drive.track, i));
        // The paint index is computed only for i above 0, so it cannot be negative. Bike index 7
        // gives 6 % 6 = 0 and takes the first paint again.
        BikeModel::Dress(bike, tuning,
                         i == 0 ? std::nullopt : std::optional<Color>(kPaints[(i - 1) % 6]));
        // The setting decides for the player's bike alone; the others are always on autopilot.
        const bool autopilot = i > 0 || settings.autopilot;
        CarInput& driver = autopilot ? bike.gameObject().AddComponent<AutopilotDriver>()
                                     : PlayerDriverTemplate::Attach(bike, driverTuning);
        // An autopilot is added bare and gets these three values of the player's tuning by hand,
        // whereas Attach is passed the whole tuning.
        if (autopilot) {
            driver.steerAmount = driverTuning.steerAmount;
            driver.deltaFocusDistance = driverTuning.deltaFocusDistance;
            driver.minAccel = driverTuning.minAccel;
        }
        drive.bikes.push_back(&bike);
        drive.drivers.push_back(&driver);
    }
    for (size_t i = 0; i < drive.drivers.size(); ++i) {
        CarInput& driver = *drive.drivers[i];
        // Even indices pass -1 and odd ones 1. The last argument is the player's driver for
        // everyone, the player included.
        driver.StartGame(drive.route, static_cast<float>(i % 2 == 0 ? -1 : 1), drive.drivers[0]);
        driver.isRace = true;
        driver.StartRace();
    }
    // Where the Rotator is not set, the camera follows the bike's own transform.
    engine::Transform* heading = drive.player()->bikeReferences.Rotator.get();
    drive.camera = &AddChaseCamera(heading ? *heading : drive.player()->transform());
    return drive;
}

// The top speed is a running maximum, while laps and distance are overwritten with the latest
// values. An empty drive changes nothing, so sampling one is harmless.
void TestDriveFigures::Sample(const TestDrive& drive) {
    const Tressik* bike = drive.player();
    if (!bike) return;
    topSpeed = engine::Mathf::Max(topSpeed, bike->velMag);
    if (drive.drivers.empty()) return;
    const CarInput& driver = *drive.drivers.front();
    // The count includes the lap being ridden: a lapCount of 3 means two laps completed.
    laps = driver.lapCount - 1;
    distance = driver.totalDistance;
}
