/*
 * Builds the main scene and the splash scene in code, object by object. BuildMainScene creates the
 * services first, then the data manager, the helpers and the UI, and last the router, which is
 * given the data manager and parts of the UI. BuildSplash lays out a canvas with a title and a
 * progress bar and hands the bar's fill image to SplashScene. The order of creation matters,
 * because later objects look up or receive earlier ones.
 */
#include "game/app/flow/main_scene.h"

#include "game/app/data/data_manager.h"
#include "game/app/flow/route_controller.h"
#include "game/app/flow/scene_helper.h"
#include "game/app/flow/splash_scene.h"
#include "game/frontend/kit/debug_manager.h"
#include "game/frontend/kit/sound/input_receive_manager.h"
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
    // Loads into the controller just added, so it has to follow AddComponent, and it is done
    // before the UI is built.
    Tolvane::AdsSettings::Load(ads);
    services.AddComponent<Tolvane::FirebaseManager>();
    services.AddComponent<Tolvane::FirebaseLogger>();
    services.AddComponent<Tolvane::UMP>();
    services.AddComponent<ATTHelper>();

    // The reference is kept because the router is connected to this same object at the end.
    auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
    // The opponents' difficulty belongs to the run, not to one race.
    AIGameLevel::Create();
    GameObject::Create("SceneHelper").AddComponent<SceneHelper>();
    BuildSoundPlayers();
    // Tap feedback, and whether a tap began on the UI, which the garage camera asks.
    GameObject::Create("InputReceiveManager").AddComponent<InputReceiveManager>();
    // The debug overlay: its panels are not built, so switching it on shows nothing.
    GameObject::Create("DebugManager").AddComponent<DebugManager>();

    // Returns the pieces that the router needs, so they do not have to be searched for by name.
    const MainUI ui = BuildMainUI();

    // Comes last because its four fields refer to objects made above. They are set after
    // AddComponent returns, so the router's constructor cannot use them.
    auto& router = GameObject::Create("RouteController").AddComponent<RouteController>();
    router.dataManager = &data;
    router.uiManager = ui.manager;
    router.loadingUI = ui.loadingUI;
    router.bannerAd = ui.nativeBanner;
}

void BuildSplash() {
    GameObject& canvasObject = engine::CreateUIObject("SplashCanvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The sizes and positions below are in units of this 1280 by 720 layout, which the scaler
    // adapts to the real screen.
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    // Creates one child with a centred pivot and returns its object, so that each caller can add
    // its own Image or Text.
    auto place = [](const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 position, Vector2 size) -> GameObject& {
        GameObject& object = engine::CreateUIObject(name, &parent);
        engine::RectTransformOf(object).SetLayout(
            {anchorMin, anchorMax, {0.5f, 0.5f}, position, size});
        return object;
    };
    engine::Transform& root = canvasObject.transform();
    // Anchors at opposite corners with a zero size make the background follow the size of the
    // canvas.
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
    // Shares the bar's anchor and position but is 6 units smaller each way, 634 by 12 inside 640
    // by 18, which leaves a rim of 3 units on every side. It is created after the bar so that it
    // lies on top of it.
    auto& fill = place("Fill", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {634, 12})
                     .AddComponent<engine::Image>();
    fill.SetColor(Color(0.96f, 0.96f, 0.96f, 1.0f));
    // With a horizontal fill starting at the left, the image is revealed rightwards as its fill
    // amount rises, without its size being changed.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));

    // The fill image is all that SplashScene is given; title, background and bar stay as they are
    // laid out here.
    GameObject::Create("Splash").AddComponent<SplashScene>().imgFill = &fill;
}
