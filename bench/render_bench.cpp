// A race frame at 1280x720 on the machine's OpenGL (Mesa's software renderer off screen), six
// racers under way, by day and by night, with the race's screen over it as the window draws
// it: its CPU time on every thread (the rasteriser's too) as a ratio to a frame of sky alone
// measured in the same run, and where the time goes: the game's own step, building the draw
// list, handing it to OpenGL, the rasteriser's threads, and the screen's canvases alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "bench/race_bench_scene.h"
#include "desktop/gl.h"
#include "desktop/gl_renderer.h"
#include "desktop/gl_ui_renderer.h"
#include "desktop/offscreen_context.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/ui/font_library.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;

// Frames per figure; MC_BENCH_FRAMES sets fewer, for a run under callgrind, whose instruction
// counts do not move with the machine's load (with LP_NUM_THREADS=0 the rasteriser runs on
// the calling thread).
int Frames() {
    static const int frames = [] {
        const char* text = std::getenv("MC_BENCH_FRAMES");
        const int asked = text ? std::atoi(text) : 0;
        return asked > 0 ? asked : 60;
    }();
    return frames;
}

double ClockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Cost {
    double process = 0.0;  // every thread's CPU seconds per frame
    double thread = 0.0;   // this thread's
};

Cost CostOf(const std::function<void()>& frame) {
    const double process = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
    const int frames = Frames();
    for (int i = 0; i < frames; ++i) frame();
    return {(ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / frames,
            (ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / frames};
}

void BM_RenderRaceFrame(benchmark::State& state, const char* suffix) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    if (!context) {
        state.SkipWithError(("no off-screen OpenGL context: " + why).c_str());
        return;
    }
    engine::Screen::SetSize(kWidth, kHeight);
    const std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
    engine::FontLibrary::LoadDefaultFonts();
    const std::unique_ptr<GlUiRenderer> screen = GlUiRenderer::Create();
    if (!renderer || !screen) {
        state.SkipWithError("no renderer");
        return;
    }
    bench::RaceBench race("map1", suffix);
    // As in the window, which draws every canvas every frame.
    race.systems.ui.SetLayOutEveryFrame(true);
    engine::RenderSystem& render = race.systems.render;
    while (!race.Started() && engine::Time::time() < 20.0f) race.runtime.Step(kFrame);
    for (int i = 0; i < 600; ++i) race.runtime.Step(kFrame);  // under way, off the grid

    // The game's own frame, without drawing.
    const Cost step = CostOf([&] { race.runtime.Step(kFrame); });
    render.SetBackend(renderer.get());
    race.runtime.Step(kFrame);
    screen->DrawCanvases(kWidth, kHeight);
    glFinish();
    for (auto _ : state) {
        render.OnRender();
        screen->DrawCanvases(kWidth, kHeight);
        glFinish();
    }
    const Cost build = CostOf([&] {
        engine::DrawList list;
        engine::BuildDrawList(list, kWidth, kHeight);
        benchmark::DoNotOptimize(list.views.data());
    });
    const Cost frame = CostOf([&] {
        render.OnRender();
        screen->DrawCanvases(kWidth, kHeight);
        glFinish();
    });
    const Cost canvases = CostOf([&] {
        screen->DrawCanvases(kWidth, kHeight);
        glFinish();
    });
    // The floor: the same views with nothing in them but the sky over the whole screen.
    engine::DrawList sky = render.drawList();
    for (engine::CameraView& view : sky.views) {
        view.opaque.clear();
        view.transparent.clear();
        view.strips.clear();
        view.clearFlags = engine::CameraClearFlags::Skybox;
    }
    const Cost floor = CostOf([&] {
        renderer->Draw(sky);
        glFinish();
    });
    state.counters["frame_cpu_ms"] = frame.process * 1e3;
    state.counters["sky_cpu_ms"] = floor.process * 1e3;
    state.counters["ratio_to_sky"] = floor.process > 0.0 ? frame.process / floor.process : 0.0;
    state.counters["step_ms"] = step.thread * 1e3;
    state.counters["draw_list_ms"] = build.thread * 1e3;
    state.counters["gl_submit_ms"] = (frame.thread - build.thread) * 1e3;
    state.counters["rasteriser_ms"] = (frame.process - frame.thread) * 1e3;
    state.counters["canvases_cpu_ms"] = canvases.process * 1e3;
}
BENCHMARK_CAPTURE(BM_RenderRaceFrame, day, "day")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderRaceFrame, night, "night")->Unit(benchmark::kMillisecond);

}  // namespace
