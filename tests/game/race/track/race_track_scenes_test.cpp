/*
 * Loads the built track scenes into a headless runtime with physics and checks what a race relies
 * on: a closed route, a grid behind the line, a finish trigger, pick-ups on the road and lighting
 * to match the variant. The parameterised tests run once per map on its day scene. They look for
 * the road with downward rays, then put real bikes on the slots and through the triggers. The
 * lighting tests use the global render settings, which hold the values of the scene loaded last.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/app/shared/game_layers.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "game/race/route/way_point_controller.h"
#include "game/race/scene/race_track_scenes.h"
#include "game/race/scene/track_scene.h"
#include "game/race/track/pickup_spot.h"
#include "game/race/track/track.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

class RaceTrackScene : public ::testing::TestWithParam<const char*> {
protected:
    TrackScene& Load(const std::string& name) {
        RaceTrackScenes::Register(runtime.scenes());
        // Opened before the load and read after the first step, so a warning from either fails the
        // test, even if the scene itself looks complete.
        engine::LogCapture log;
        EXPECT_NE(runtime.scenes().LoadScene(name), nullptr) << name;
        runtime.Step(0.02f);
        // Authored scenery never lands on the road, and nothing else goes wrong.
        for (const auto& line : log.Lines())
            if (line.level != engine::LogLevel::Info) ADD_FAILURE() << name << ": " << line.text;
        TrackScene* scene = runtime.FindObjectOfType<TrackScene>();
        EXPECT_NE(scene, nullptr) << name;
        return *scene;
    }

    // The road under a point, within `depth`.
    static bool RoadUnder(const Vector3& point, float depth, RaycastHit& hit) {
        // The ray starts 0.5 above the point, so a road surface level with it or slightly higher
        // is still found. The mask limits hits to the road layer, which keeps bikes and scenery
        // from counting.
        return Physics::Raycast(point + Vector3::up() * 0.5f, Vector3::down(), hit, depth + 0.5f,
                                1 << GameLayers::Road);
    }

    engine::Runtime runtime;
    // Declared after the runtime it is built on, so it is destroyed first.
    engine::PhysicsWorld world{runtime};
};

TEST_P(RaceTrackScene, HasTheObjectsTheRaceExpects) {
    const std::string map = GetParam();
    TrackScene& scene = Load(map + "_day");
    engine::Transform& root = scene.transform();
    EXPECT_EQ(root.gameObject().name(), map + "_day");
    for (const char* child : {"Grid", "Finish", "Pickups", "Route", "Sun", "Skidmarks"})
        EXPECT_NE(root.Find(child), nullptr) << map << " has no " << child;
    ASSERT_TRUE(scene.track && scene.route && scene.finish && scene.grid);

    // A closed route of 1 to 3 km along the road.
    WayPointController& route = *scene.route;
    EXPECT_TRUE(route.LoopedPath) << map;
    EXPECT_GE(route.Length, 1000.0f) << map;
    EXPECT_LE(route.Length, 3000.0f) << map;
    ASSERT_GE(route.Points.size(), 3u);
    EXPECT_EQ(route.Points.front(), route.Points.back()) << map;
    // The route joins waypoints and the centre line follows the road itself, so the lengths may
    // differ by 2 percent: 40 on a route of 2000.
    EXPECT_NEAR(route.Length, scene.track->centreLine().length(), route.Length * 0.02f) << map;

    // Six or more slots on the road, in order from the line back, facing along the route.
    ASSERT_GE(scene.slots.size(), 6u) << map;
    ASSERT_EQ(scene.grid->childCount(), static_cast<int>(scene.slots.size()));
    float lastBehind = 0.0f;
    for (size_t i = 0; i < scene.slots.size(); ++i) {
        const engine::Transform& slot = *scene.slots[i];
        EXPECT_EQ(slot.gameObject().name(), "Slot" + std::to_string(i));
        RaycastHit hit;
        ASSERT_TRUE(RoadUnder(slot.position(), 2.0f, hit)) << map << " slot " << i;
        EXPECT_NEAR(slot.position().y - hit.point.y, TrackScene::kSlotLift, 0.1f) << map << i;
        // The reference direction is taken 10 before the line, near the grid, rather than at the
        // line, where the road may already bend.
        const RoutePoint along = route.GetRoutePoint(route.Length - 10.0f);
        // A dot product of 0.95 allows about 18 degrees between the slot and the road.
        EXPECT_GT(Vector3::Dot(slot.forward(), along.Direction), 0.95f) << map << " slot " << i;
        const Vector3 toLine = route.Points.front() - slot.position();
        // The distance behind the line measured along the road: positive before it, negative once
        // past it.
        const float behind = Vector3::Dot(toLine, along.Direction);
        EXPECT_GT(behind, 0.0f) << map << " slot " << i << " is past the line";
        // Only even slots are compared with one another, so an odd slot may stand level with its
        // neighbour or be staggered, as long as it is behind the line.
        if (i % 2 == 0) {
            EXPECT_GT(behind, lastBehind) << map << " slot " << i;
            lastBehind = behind;
        }
    }

    // The finish: a trigger across the whole road at the first waypoint.
    const engine::BoxCollider& finish = *scene.finish;
    EXPECT_TRUE(finish.isTrigger());
    EXPECT_GE(finish.size().x, scene.track->centreLine().SampleAt(0.0f).width);
    EXPECT_LT(Vector3::Distance(finish.transform().position(), route.Points.front()), 1.5f);

    // Pick-ups of every kind, on the road, each ready for the race to bring to life.
    ASSERT_GE(scene.pickupSpots.size(), 10u) << map;
    std::set<int> kinds;
    for (const auto& spot : scene.pickupSpots) {
        ASSERT_TRUE(spot);
        kinds.insert(spot->itemType);
        EXPECT_GT(spot->value, 0.0f);
        const auto* sphere = spot->gameObject().GetComponent<engine::SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->isTrigger());
        EXPECT_NE(spot->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        RaycastHit hit;
        EXPECT_TRUE(RoadUnder(spot->transform().position(), 2.0f, hit))
            << map << ": " << spot->gameObject().name() << " is off the road";
    }
    // The set drops duplicates, so the check asks for kinds 0, 1 and 2 to appear and no other.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2})) << map;
}

TEST_P(RaceTrackScene, ABikeOnEverySlotStaysOnTheRoad) {
    const std::string map = GetParam();
    TrackScene& scene = Load(map + "_day");
    std::vector<Tressik*> bikes;
    for (size_t i = 0; i < 6; ++i) {
        const engine::Transform& slot = *scene.slots[i];
        engine::BuildScope batch;
        BikeSpawn spawn;
        // Slots float kSlotLift above the road, so the lift is taken off along the slot's own up
        // axis to start the bike on the surface, even on a slope.
        spawn.position = slot.position() - slot.up() * TrackScene::kSlotLift;
        // The heading is in degrees about the vertical axis, counted from +z: a forward of (1, 0,
        // 0) gives Atan2(1, 0), or 90.
        spawn.heading =
            engine::Mathf::Atan2(slot.forward().x, slot.forward().z) * engine::Mathf::Rad2Deg;
        bikes.push_back(&BikeTemplate::Build(BikeTuningLoader::Load(1).tuning, spawn));
    }
    // Two seconds without a driver: long enough for a bike that sinks, slides or is pushed out by
    // a neighbour to show it.
    for (int frame = 0; frame < 120; ++frame) runtime.Step(1.0f / 60.0f);
    for (size_t i = 0; i < bikes.size(); ++i) {
        const Vector3 p = bikes[i]->transform().position();
        const Vector3 start = scene.slots[i]->position();
        RaycastHit hit;
        EXPECT_TRUE(RoadUnder(p, 1.0f, hit))
            << map << " bike on slot " << i << " at " << p.x << ", " << p.y << ", " << p.z;
        EXPECT_LT(Vector3::Distance(p, start - scene.slots[i]->up() * TrackScene::kSlotLift), 1.0f)
            << map << " bike on slot " << i;
    }
}

// Counts what enters the trigger of its object, as the race's finish and pick-ups will.
class TriggerProbe : public engine::Component {
public:
    // Added beside the collider on the same object, so it counts entries without the race's own
    // handlers.
    int entered = 0;
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
};

TEST_P(RaceTrackScene, ABikeRidingOverTheLineAndAPickupTriggersThem) {
    const std::string map = GetParam();
    TrackScene& scene = Load(map + "_day");
    auto& finish = scene.finish->gameObject().AddComponent<TriggerProbe>();
    PickupSpot& first = *scene.pickupSpots.front();
    auto& pickup = first.gameObject().AddComponent<TriggerProbe>();
    // A bike pushed along the road from the grid through the line, then dropped on the
    // first pick-up.
    const engine::Transform& slot = *scene.slots.front();
    BikeSpawn spawn;
    spawn.position = slot.position() - slot.up() * TrackScene::kSlotLift;
    spawn.heading =
        engine::Mathf::Atan2(slot.forward().x, slot.forward().z) * engine::Mathf::Rad2Deg;
    Tressik& bike = BikeTemplate::Build(BikeTuningLoader::Load(1).tuning, spawn);
    auto* body = bike.gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // At 12 per second a frame covers 0.2, so the bike has at most 18 to reach the line. The loop
    // ends at the first entry.
    for (int frame = 0; frame < 90 && finish.entered == 0; ++frame) {
        // Set again in each frame, because friction and the bike's own forces would otherwise slow
        // it.
        body->SetVelocity(slot.forward() * 12.0f);
        runtime.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(finish.entered, 1) << map;
    // Stopped before the move, or the leftover speed would carry the bike out of the pick-up.
    body->SetVelocity(Vector3::zero());
    // The pick-up hangs kPickupHeight above the road, so the bike is set down that much lower.
    body->MovePosition(first.transform().position() - Vector3::up() * TrackScene::kPickupHeight);
    for (int frame = 0; frame < 10; ++frame) runtime.Step(1.0f / 60.0f);
    // A bike that bounces while settling may enter more than once, so this is a lower bound.
    EXPECT_GE(pickup.entered, 1) << map;
}

// The map name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryMap, RaceTrackScene, ::testing::ValuesIn(RaceTrackScenes::kMaps),
                         [](const auto& info) { return std::string(info.param); });

// The four lights of a track differ in sky, sun and fog; only the night lights the lamps.
TEST(RaceTrackLighting, EverySuffixSetsItsSkySunAndFog) {
    struct Case {
        const char* suffix;
        float leastSkyBrightness, mostSkyBrightness;
        float mostFogEnd;
        bool lamps;
    };
    const Case cases[] = {
        {"day", 0.5f, 1.0f, 5000.0f, false},
        {"dusk", 0.2f, 0.7f, 2000.0f, false},
        {"fog", 0.5f, 1.0f, 250.0f, false},
        {"night", 0.0f, 0.12f, 1000.0f, true},
    };
    // Keeps the table and the list of suffixes in step: a new suffix without a case here stops the
    // test.
    ASSERT_EQ(std::size(cases), RaceTrackScenes::kSuffixes.size());
    ASSERT_STREQ(RaceTrackScenes::kSuffixes[3], "night");
    float daySun = 0.0f;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_STREQ(RaceTrackScenes::kSuffixes[i], c.suffix);
        // A fresh runtime for each case, so the search below cannot find the scene of the case
        // before.
        engine::Runtime runtime;
        engine::PhysicsWorld world(runtime);
        RaceTrackScenes::Register(runtime.scenes());
        ASSERT_NE(runtime.scenes().LoadScene(RaceTrackScenes::SceneName("map1", c.suffix)),
                  nullptr);
        const TrackScene* scene = runtime.FindObjectOfType<TrackScene>();
        ASSERT_NE(scene, nullptr) << c.suffix;
        const engine::Color sky = engine::RenderSettings::horizonColor;
        // The mean of the three channels, so a tinted sky is judged by its overall light.
        const float brightness = (sky.r + sky.g + sky.b) / 3.0f;
        EXPECT_GE(brightness, c.leastSkyBrightness) << c.suffix;
        EXPECT_LE(brightness, c.mostSkyBrightness) << c.suffix;
        EXPECT_TRUE(engine::RenderSettings::fog) << c.suffix;
        EXPECT_LE(engine::RenderSettings::fogEndDistance, c.mostFogEnd) << c.suffix;
        EXPECT_LT(engine::RenderSettings::fogStartDistance, engine::RenderSettings::fogEndDistance);
        ASSERT_TRUE(scene->sun);
        EXPECT_EQ(scene->sun->type, engine::LightType::Directional);
        // Day has to stay the first case, since the night check compares its sun with this value
        // and would otherwise measure against 0.
        if (i == 0) daySun = scene->sun->intensity;
        if (c.lamps) {
            EXPECT_LT(scene->sun->intensity, daySun / 2.0f);
            ASSERT_GE(scene->lamps.size(), 10u);
            for (const auto& lamp : scene->lamps) EXPECT_EQ(lamp->type, engine::LightType::Point);
        } else {
            EXPECT_TRUE(scene->lamps.empty()) << c.suffix;
        }
        EXPECT_EQ(scene->night, c.lamps);
    }
}

TEST(RaceTrackLighting, AnUnknownSuffixIsLitAsDay) {
    engine::Runtime runtime;
    engine::LogCapture log;
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("map1");
    ASSERT_TRUE(load.ok());
    // Built directly from the loaded description, without the scene register, because "noon" is
    // not one of the listed suffixes.
    TrackScene& scene = BuildTrackScene(load.track, "noon");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown variant \"noon\""));
    EXPECT_FALSE(scene.night);
    // The object keeps the suffix that was asked for, even though the lighting falls back to day.
    EXPECT_EQ(scene.gameObject().name(), "map1_noon");
}

}  // namespace
