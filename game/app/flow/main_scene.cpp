#include "game/app/flow/main_scene.h"

#include "game/app/data/data_manager.h"
#include "game/app/flow/route_controller.h"
#include "game/app/flow/scene_helper.h"
#include "game/app/flow/splash_scene.h"
#include "game/frontend/kit/debug_manager.h"
#include "game/frontend/kit/sound/sound_players.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/ui_loading.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/race/core/opponent_difficulty.h"
#include "game/services/ads_controller.h"
#include "game/services/ads_settings.h"
#include "game/services/att_helper.h"
#include "game/services/firebase_logger.h"
#include "game/services/firebase_manager.h"
#include "game/services/ump.h"
#include "platform/math/color.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

void BuildMainScene() {
    // The services first: the UI and the router find them when they wake.
    GameObject& services = GameObject::Create("Services");
    auto& ads = services.AddComponent<Tolvane::AdsController>();
    Tolvane::AdsSettings::Load(ads);
    services.AddComponent<Tolvane::FirebaseManager>();
    services.AddComponent<Tolvane::FirebaseLogger>();
    services.AddComponent<Tolvane::UMP>();
    services.AddComponent<ATTHelper>();

    auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
    // The opponents' difficulty belongs to the run, not to one race.
    AIGameLevel::Create();
    GameObject::Create("SceneHelper").AddComponent<SceneHelper>();
    BuildSoundPlayers();
    // The debug overlay: its panels are not built, so switching it on shows nothing.
    GameObject::Create("DebugManager").AddComponent<DebugManager>();

    const MainUI ui = BuildMainUI();

    auto& router = GameObject::Create("RouteController").AddComponent<RouteController>();
    router.dataManager = &data;
    router.uiManager = ui.manager;
    router.loadingUI = ui.loadingUI;
    router.bannerAd = ui.nativeBanner;
}

namespace {

void Solid(const std::string& name, engine::MeshPtr mesh, const char* material,
           const Vector3& position, const Quaternion& rotation = Quaternion::identity()) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPositionAndRotation(position, rotation);
    object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        engine::Materials::Load(material));
}

}  // namespace

void BuildGarageBackdrop() {
    Solid("Floor", engine::PrimitiveMeshes::Plane(40.0f, 40.0f, 4), "concrete", Vector3::zero());
    Solid("BackWall", engine::PrimitiveMeshes::Box({40.0f, 8.0f, 0.5f}), "building_grey",
          {0.0f, 4.0f, 12.0f});
    Solid("Container", engine::PrimitiveMeshes::Box({6.0f, 2.6f, 2.4f}), "container_blue",
          {-7.0f, 1.3f, 8.0f}, Quaternion::Euler(0.0f, 12.0f, 0.0f));
    for (int i = 0; i < 3; ++i)
        Solid("Tyres" + std::to_string(i), engine::PrimitiveMeshes::Cylinder(0.45f, 1.2f), "tyres",
              {5.5f + 1.0f * static_cast<float>(i), 0.6f, 7.5f});
    Solid("Plinth", engine::PrimitiveMeshes::Cylinder(2.2f, 0.2f, 48), "stand_frame",
          {0.0f, 0.1f, 3.0f});

    GameObject& sun = GameObject::Create("Light");
    sun.transform().SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = Color(1.0f, 0.96f, 0.9f, 1.0f);
    light.intensity = 0.9f;

    GameObject& eye = GameObject::Create("GarageCamera");
    eye.SetTag("MainCamera");
    eye.transform().SetPositionAndRotation({0.0f, 2.4f, -4.5f},
                                           Quaternion::Euler(12.0f, 0.0f, 0.0f));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 200.0f;
}

void BuildSplash() {
    GameObject& canvasObject = engine::CreateUIObject("SplashCanvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    auto place = [](const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 position, Vector2 size) -> GameObject& {
        GameObject& object = engine::CreateUIObject(name, &parent);
        engine::RectTransformOf(object).SetLayout(
            {anchorMin, anchorMax, {0.5f, 0.5f}, position, size});
        return object;
    };
    engine::Transform& root = canvasObject.transform();
    auto& background =
        place("Background", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<engine::Image>();
    background.SetColor(Color(0.05f, 0.06f, 0.09f, 1.0f));
    auto& title = place("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {1000, 140})
                      .AddComponent<engine::Text>();
    title.SetText("MOTO CIRCUIT");
    title.SetFontSize(96);
    title.SetAlignment(engine::TextAnchor::MiddleCenter);
    title.SetColor(Color(0.93f, 0.45f, 0.12f, 1.0f));
    place("Bar", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {640, 18})
        .AddComponent<engine::Image>()
        .SetColor(Color(0.16f, 0.18f, 0.24f, 1.0f));
    auto& fill = place("Fill", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {634, 12})
                     .AddComponent<engine::Image>();
    fill.SetColor(Color(0.96f, 0.96f, 0.96f, 1.0f));
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));

    GameObject::Create("Splash").AddComponent<SplashScene>().imgFill = &fill;
}
