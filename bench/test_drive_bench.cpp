#include <benchmark/benchmark.h>

#include "game/race/test_drive.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"

namespace {

// One frame of the test drive with six bikes on the track, as the headless run steps it:
// updates, physics, particles and the draw list the renderer would draw, without a GPU.
void BM_TestDriveFrameSixBikes(benchmark::State& state) {
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    TestDriveSettings settings;
    settings.bikes = 6;
    settings.autopilot = true;
    TestDrive::Start(settings);
    runtime.Run(2.0f);  // under way, off the grid
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    size_t draws = 0;
    for (const auto& view : render.drawList().views)
        draws += view.opaque.size() + view.transparent.size();
    state.counters["mesh draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_TestDriveFrameSixBikes)->Unit(benchmark::kMicrosecond);

}  // namespace
