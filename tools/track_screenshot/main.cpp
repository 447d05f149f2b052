// Opens the game window on a race track scene with six bikes on its grid and saves one frame:
// for checking by eye that each map is recognisable in every light. Under Xvfb:
//   xvfb-run -s "-screen 0 1280x720x24" track_screenshot map1_day grid out.png
//
//   track_screenshot SCENE grid|above|finish|atD OUTPUT.png
//     grid    from behind and above the grid, looking along the start straight
//     above   the whole track from high up
//     finish  from beyond the line, looking back at the grid
//     atD     from behind the point D metres along the road, looking down the road

#include <cstdio>
#include <string>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_renderer.h"
#include "game/app/shared/game_layers.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/race/scene/race_track_scenes.h"
#include "game/race/scene/track_scene.h"
#include "game/race/track/track.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/png_image.h"

using engine::Vector3;

namespace {

const engine::Color kPaints[] = {{0.85f, 0.12f, 0.12f, 1.0f}, {0.12f, 0.45f, 0.85f, 1.0f},
                                 {0.16f, 0.62f, 0.28f, 1.0f}, {0.95f, 0.62f, 0.1f, 1.0f},
                                 {0.55f, 0.25f, 0.7f, 1.0f},  {0.92f, 0.92f, 0.9f, 1.0f}};

void PlaceBikes(const TrackScene& scene) {
    for (size_t i = 0; i < scene.slots.size() && i < 6; ++i) {
        const engine::Transform* slot = scene.slots[i].get();
        if (!slot) continue;
        engine::BuildScope batch;
        BikeSpawn spawn;
        spawn.position = slot->position() - slot->up() * TrackScene::kSlotLift;
        const Vector3 f = slot->forward();
        spawn.heading = engine::Mathf::Atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
        spawn.name = "Bike " + std::to_string(i + 1);
        const BikeTuning tuning = BikeTuningLoader::Load(1 + static_cast<int>(i)).tuning;
        Tressik& bike = BikeTemplate::Build(tuning, spawn);
        BikeModel::Dress(bike, tuning, kPaints[i]);
    }
}

void PlaceCamera(const TrackScene& scene, const std::string& view) {
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 2500.0f;
    const Track& track = *scene.track;
    const engine::Transform& front = *scene.slots.front();
    const engine::Transform& back = *scene.slots.back();
    if (view == "above") {
        const engine::Bounds area = track.meshes.road.bounds;
        const float span = engine::Mathf::Max(area.size().x, area.size().z);
        eye.transform().SetPosition(area.center + Vector3(0.0f, span * 0.75f, -span * 0.55f));
        eye.transform().LookAt(area.center);
    } else if (view.rfind("at", 0) == 0) {
        // "at350": from 25 m behind a point 350 m along the road, looking down the road.
        const float distance = std::stof(view.substr(2));
        const TrackSample eyeAt = track.centreLine().SampleAt(distance - 25.0f);
        const TrackSample target = track.centreLine().SampleAt(distance + 20.0f);
        eye.transform().SetPosition(eyeAt.position + eyeAt.up * 7.0f);
        eye.transform().LookAt(target.position);
    } else if (view == "finish") {
        const TrackSample line = track.centreLine().SampleAt(25.0f);
        eye.transform().SetPosition(line.position + line.up * 5.0f + line.right * 3.0f);
        eye.transform().LookAt(back.position());
    } else {
        eye.transform().SetPosition(back.position() - back.forward() * 14.0f + back.up() * 6.5f);
        eye.transform().LookAt(front.position() + front.forward() * 40.0f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: track_screenshot SCENE grid|above|finish|atD OUTPUT.png\n");
        return 2;
    }
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit track check", 1280, 720, why)) {
        std::fprintf(stderr, "track_screenshot: %s\n", why.c_str());
        return 1;
    }
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    const auto renderer = GlRenderer::Create();
    if (!renderer) return 1;
    render.SetBackend(renderer.get());
    RaceTrackScenes::Register(runtime.scenes());
    if (!runtime.scenes().IsRegistered(argv[1]) || !runtime.scenes().LoadScene(argv[1])) {
        std::fprintf(stderr, "track_screenshot: no scene %s\n", argv[1]);
        return 1;
    }
    const TrackScene* scene = runtime.FindObjectOfType<TrackScene>();
    if (!scene || !scene->track || scene->slots.empty()) {
        std::fprintf(stderr, "track_screenshot: %s built no track\n", argv[1]);
        return 1;
    }
    PlaceBikes(*scene);
    PlaceCamera(*scene, argv[2]);
    for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60.0f);

    runtime.Step(1.0f / 60.0f);
    glFinish();
    const engine::RgbaPixels frame = window.ReadFrame();
    window.Swap();
    std::string error;
    if (!engine::WritePngFile(argv[3], frame, &error)) {
        std::fprintf(stderr, "track_screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("track_screenshot: %s (%s) saved to %s\n", argv[1], argv[2], argv[3]);
    return 0;
}
