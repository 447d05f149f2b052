// Cost of the bike controller: six bikes lapping the test track, against the same physics
// world whose bikes are plain bodies, and how fast a headless race runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/tressik.h"
#include "game/race/track/test_track.h"
#include "game/race/track/track.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"

namespace {

using engine::Vector3;

constexpr int kBikes = 6;
constexpr float kStep = 0.02f;

// Keeps a bike on its lane round the track at a cruising speed.
class LaneRider : public engine::Component {
public:
    Tressik* bike = nullptr;
    const TrackCentreLine* line = nullptr;
    float progress = 0.0f;
    float lane = 0.0f;  // metres right of the centre line

    void FixedUpdate() override {
        const Vector3 position = transform().position();
        while (Vector3::Distance(line->SampleAt(progress + 1.0f).position, position) <
               Vector3::Distance(line->SampleAt(progress).position, position))
            progress += 1.0f;
        const TrackSample ahead = line->SampleAt(progress + 15.0f);
        const Vector3 target = ahead.position + ahead.right * lane;
        const Vector3 forward = bike->bikeReferences.Rotator->forward();
        const float angle = Vector3::SignedAngle(
            Vector3::ProjectOnPlane(forward, Vector3::up()),
            Vector3::ProjectOnPlane(target - position, Vector3::up()), Vector3::up());
        bike->SetSteer(angle / 10.0f);
        bike->SetAccel(bike->velMag < 30.0f ? 1.0f : 0.0f);
    }
};

// The test track with six bikes on the start straight, two abreast.
class BikeWorld {
public:
    explicit BikeWorld(bool controllers) {
        TestTrackScene::Register(runtime.scenes());
        runtime.scenes().LoadScene(TestTrackScene::Name);
        const Track* track = runtime.FindObjectOfType<Track>();
        const BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
        for (int i = 0; i < kBikes; ++i) {
            const float distance = 200.0f + 15.0f * static_cast<float>(i / 2);
            const float lane = i % 2 == 0 ? -3.0f : 3.0f;
            const TrackSample at = track->centreLine().SampleAt(distance);
            BikeSpawn spawn;
            spawn.position = at.position + at.right * lane;
            spawn.heading =
                engine::Mathf::Atan2(at.forward.x, at.forward.z) * engine::Mathf::Rad2Deg;
            Tressik& bike = BikeTemplate::Build(tuning, spawn);
            if (controllers) {
                auto& rider = bike.gameObject().AddComponent<LaneRider>();
                rider.bike = &bike;
                rider.line = &track->centreLine();
                rider.progress = distance;
                rider.lane = lane;
            } else {
                // A plain body resting on its capsule; kept awake so it is simulated.
                bodies.push_back(bike.bikeReferences.BikeRb.get());
                engine::Object::DestroyImmediate(&bike);
            }
        }
        runtime.Step(kStep);
    }

    // One frame of one fixed step.
    void Step() {
        for (engine::Rigidbody* body : bodies) body->WakeUp();
        runtime.Step(kStep);
    }

    engine::Runtime runtime;
    engine::PhysicsWorld world{runtime};
    std::vector<engine::Rigidbody*> bodies;
};

void BM_FixedStepWithBikeControllers(benchmark::State& state) {
    engine::LogCapture quiet;
    auto bikes = std::make_unique<BikeWorld>(true);
    for (auto _ : state) bikes->Step();
}
BENCHMARK(BM_FixedStepWithBikeControllers)->Unit(benchmark::kMicrosecond);

void BM_FixedStepWithPlainBodies(benchmark::State& state) {
    engine::LogCapture quiet;
    auto bodies = std::make_unique<BikeWorld>(false);
    for (auto _ : state) bodies->Step();
}
BENCHMARK(BM_FixedStepWithPlainBodies)->Unit(benchmark::kMicrosecond);

// Both worlds in turn, 50 steps each per iteration; "ratio" is the controllers' world over
// the plain one.
void BM_BikeControllerCostRatio(benchmark::State& state) {
    engine::LogCapture quiet;
    using Clock = std::chrono::steady_clock;
    Clock::duration withBikes{};
    Clock::duration plain{};
    for (auto _ : state) {
        {
            auto bikes = std::make_unique<BikeWorld>(true);
            const auto start = Clock::now();
            for (int i = 0; i < 50; ++i) bikes->Step();
            withBikes += Clock::now() - start;
        }
        {
            auto bodies = std::make_unique<BikeWorld>(false);
            const auto start = Clock::now();
            for (int i = 0; i < 50; ++i) bodies->Step();
            plain += Clock::now() - start;
        }
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(withBikes) / std::chrono::duration<double>(plain);
}
BENCHMARK(BM_BikeControllerCostRatio)->Unit(benchmark::kMillisecond);

// Headless frames at 60 per second; "simulated_seconds" per wall second is how much faster
// than real time a race runs.
void BM_HeadlessSimulatedSecondsPerWallSecond(benchmark::State& state) {
    engine::LogCapture quiet;
    auto bikes = std::make_unique<BikeWorld>(true);
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) bikes->runtime.Step(kFrame);
    state.counters["simulated_seconds"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
// Wall time, not CPU time: the figure is simulated seconds per wall second.
BENCHMARK(BM_HeadlessSimulatedSecondsPerWallSecond)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
