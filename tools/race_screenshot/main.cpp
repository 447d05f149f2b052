// Plays one race in the game window on the autopilot, frame by frame, and saves the frames at
// the given game times (and one a second after the finish for "end", N seconds for "end+N"): for
// checking the grid, the countdown, the racing and the result by eye. "boost" among the times holds
// the on-screen nitro button from then on, "crash" knocks the player off then (the crash overlay
// and revive run as after a real crash; the game itself has no such key), "wreck" rams the
// nearest opponent; "ram" puts the player close behind the nearest opponent running into it
// at 40 above its speed, "slam" a beam across the road at his chest 6 m ahead of him at 32;
// "sizeWxH" opens the window at that size, "tutorial" makes the player level 2 with the nitro
// tutorial still to come. Under Xvfb:
//   xvfb-run -s "-screen 0 1920x1080x24" race_screenshot map1 day 3 /tmp/race size1920x1080 3 6
//       boost 20 crash 20.6 end

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/game_window.h"
#include "desktop/gl.h"
#include "desktop/gl_renderer.h"
#include "desktop/gl_ui_renderer.h"
#include "game/app/data/data_manager.h"
#include "game/race/core/car_prop_manager.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/ragdoll_activator.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/scene/race_scene.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/font_library.h"
#include "platform/ui/png_image.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui_system.h"

namespace {

bool Save(const std::string& path, const GameWindow& window) {
    glFinish();
    const engine::RgbaPixels frame = window.ReadFrame();
    std::string error;
    if (!engine::WritePngFile(path, frame, &error)) {
        std::fprintf(stderr, "race_screenshot: %s\n", error.c_str());
        return false;
    }
    std::printf("race_screenshot: %s\n", path.c_str());
    return true;
}

// The opponent nearest to `here`, or null.
CarPropManager* Nearest(const GameController& race, const engine::Vector3& here) {
    CarPropManager* nearest = nullptr;
    for (const auto& racer : race.aIControllers)
        if (racer &&
            (!nearest || engine::Vector3::Distance(racer->transform().position(), here) <
                             engine::Vector3::Distance(nearest->transform().position(), here)))
            nearest = racer.get();
    return nearest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(
            stderr,
            "usage: race_screenshot MAP SUFFIX SEED PREFIX [boost|wreck|crash|TIME]... [end]\n");
        return 2;
    }
    int width = 1280;
    int height = 720;
    for (int i = 5; i < argc; ++i) (void)std::sscanf(argv[i], "size%dx%d", &width, &height);
    GameWindow window;
    std::string why;
    if (!window.Open("Moto Circuit race check", width, height, why)) {
        std::fprintf(stderr, "race_screenshot: %s\n", why.c_str());
        return 1;
    }
    window.UpdateScreenSize();
    engine::SetDataFolderOverride("/tmp/race_screenshot_data");
    engine::FontLibrary::LoadDefaultFonts();
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    engine::TweenManager tweens(runtime);
    engine::UISystem uiSystem;
    runtime.AddSystem(&uiSystem);
    const auto renderer = GlRenderer::Create();
    const auto ui = GlUiRenderer::Create();
    if (!renderer) return 1;
    render.SetBackend(renderer.get());
    engine::GlobalRandom().InitState(static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    engine::Object::DontDestroyOnLoad(&data.gameObject());
    data.LoadData();
    for (int i = 5; i < argc; ++i)
        if (std::string(argv[i]) == "tutorial" && data._player) {
            data._player->playerLevel = 2;
            data.ResetTutorialStatus(TutorialID::Nitro);
        }
    RaceResultRecorder router;
    router.trackIndex = std::string(argv[2]) == "night" ? 3 : 0;
    RouteControllerLink::SetCurrent(&router);
    RaceSceneSettings settings;
    settings.map = argv[1];
    settings.suffix = argv[2];
    settings.autopilot = true;
    RaceScene race = RaceScene::Build(settings);

    const std::string prefix = argv[4];
    const int w = window.drawableWidth();
    const int h = window.drawableHeight();
    float endAt = -1.0f;
    for (int i = 5; i < argc; ++i) {
        const std::string at = argv[i];
        if (at.starts_with("size") || at == "tutorial") continue;
        if (at == "boost") {
            if (auto* input = runtime.FindObjectOfType<Ferrowin::InputManager>())
                input->SetBoostMobile(true);
            continue;
        }
        if ((at == "ram" || at == "slam") && race.controller && race.controller->player) {
            CarPropManager& player = *race.controller->player;
            engine::Rigidbody* body = player.m_rigidbody.get();
            const engine::Vector3 here = player.transform().position();
            if (!body) continue;
            if (at == "slam") {
                // A beam across the road at the rider's chest, hit at full speed (a wall's
                // contact at the bike's middle height counts as a bottom one).
                const engine::Vector3 ahead = player.transform().forward();
                engine::GameObject& block = engine::GameObject::Create("Beam");
                block.transform().SetPositionAndRotation(
                    here + ahead * 6.0f + player.transform().up() * 1.5f,
                    player.transform().rotation());
                block.AddComponent<engine::BoxCollider>().SetSize({8.0f, 1.0f, 0.6f});
                block.AddComponent<engine::MeshFilter>().sharedMesh =
                    engine::PrimitiveMeshes::Box({8.0f, 1.0f, 0.6f});
                block.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
                    engine::Materials::Load("bike_frame"));
                body->SetVelocity(ahead * 32.0f);
                continue;
            }
            CarPropManager* nearest = Nearest(*race.controller, here);
            if (!nearest || !nearest->m_rigidbody) continue;
            // Close behind it, running into it well above the ram speed.
            const engine::Vector3 forward = nearest->transform().forward();
            body->SetPosition(nearest->transform().position() - forward * 3.0f);
            body->SetRotation(nearest->transform().rotation());
            body->SetVelocity(nearest->m_rigidbody->velocity() + forward * 40.0f);
            continue;
        }
        if ((at == "wreck" || at == "crash") && race.controller && race.controller->player) {
            CarPropManager& player = *race.controller->player;
            const engine::Vector3 here = player.transform().position();
            if (at == "crash") {
                player.OnDead(player.transform().forward(), here);
                if (player.ragdollActivator) player.ragdollActivator->ActivateRagdoll();
                continue;
            }
            CarPropManager* nearest = Nearest(*race.controller, here);
            if (nearest)
                race.controller->CamDestroyAnim(player.transform().forward(),
                                                nearest->transform().position());
            continue;
        }
        // "end" is a second after the finish, "end+N" N seconds after it.
        const bool end = at.rfind("end", 0) == 0;
        const float time = end ? 0.0f : std::strtof(at.c_str(), nullptr);
        const float after = end && at.size() > 4 ? std::strtof(at.c_str() + 4, nullptr) : 1.0f;
        while (end ? endAt < 0.0f || engine::Time::time() < endAt + after
                   : engine::Time::time() < time) {
            runtime.Step(1.0f / 60.0f);
            if (endAt < 0.0f && router.handOvers > 0) endAt = engine::Time::time();
            if (engine::Time::time() > 900.0f) break;
        }
        if (ui) ui->DrawCanvases(w, h);
        Save(prefix + "_" + at + ".png", window);
        window.Swap();
    }
    RouteControllerLink::SetCurrent(nullptr);
    runtime.Quit();
    runtime.RemoveSystem(&uiSystem);
    return 0;
}
