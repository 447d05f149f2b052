/*
 * Builds the loading cover in code: a canvas of its own, a full-size root carrying the UILoading
 * component, and under it the picture, the bar and the captions. Each part is created through
 * Place, and the ones the screen changes later are handed to UILoading as pointers. Siblings draw
 * in the order they are created, so the background comes first and the fill comes after the bar it
 * lies on.
 */
#include "game/frontend/loading_screen_builder.h"

#include <string>

#include "game/frontend/ui_loading.h"
#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above the main UI's canvas, below the advert overlay and the consent dialog.
constexpr int kSortingOrder = 20;

// The pivot is fixed at the centre, so `position` is where the object's middle goes, measured from
// the anchors. With equal anchors `size` is the real size; with spread anchors it is added to the
// stretched size, so {0, 0} to {1, 1} with size {0, 0} fills the parent.
GameObject& Place(const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                  Vector2 anchorMax, Vector2 position, Vector2 size) {
    GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransformOf(object).SetLayout({anchorMin, anchorMax, {0.5f, 0.5f}, position, size});
    return object;
}

engine::Image& Panel(const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 position, Vector2 size, const Color& color) {
    engine::Image& image =
        Place(name, parent, anchorMin, anchorMax, position, size).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Anchored to the middle of the bottom edge, so y is the height of the caption's centre: 170 with
// height 50 covers 145 to 195, just above the bar.
engine::Text& Caption(const std::string& name, engine::Transform& parent, Vector2 position,
                      Vector2 size, int fontSize) {
    engine::Text& text = Place(name, parent, {0.5f, 0.0f}, {0.5f, 0.0f}, position, size)
                             .AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(Color(0.96f, 0.96f, 0.96f, 1.0f));
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

UILoading& BuildLoadingScreen() {
    GameObject& canvasObject = engine::CreateUIObject("LoadingCanvas");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    // Without a raycaster the canvas takes no part in hit testing, and the cover below could not
    // stop taps.
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    GameObject& root = Place("UILoading", canvasObject.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The cover blocks every tap while it is up.
    root.AddComponent<engine::Image>().SetColor(Color(0.05f, 0.06f, 0.09f, 1.0f));
    UILoading& loading = root.AddComponent<UILoading>();
    loading.animationIn = PopupAnim::FadeIn;
    loading.animationOut = PopupAnim::FadeOut;
    loading.positionStart = MoveDirection::ParentPosition;
    loading.positionOut = MoveDirection::ParentPosition;
    loading.timeAnimationIn = 0.15f;
    loading.timeAnimationOut = 0.25f;

    engine::Image& background =
        Panel("Background", root.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::white());
    background.SetPreserveAspect(false);
    loading.imageBackground = &background;
    // A picture that fails to load is skipped, so the list may end up shorter or empty; when
    // empty, the background stays plain white.
    for (const char* name :
         {"ui/backgrounds/loading1", "ui/backgrounds/loading2", "ui/backgrounds/loading3"})
        if (engine::SpritePtr sprite = engine::Sprites::Load(name))
            loading.sprites.push_back(sprite);
    if (!loading.sprites.empty()) background.SetSprite(loading.sprites.front());

    Panel("BarShade", root.transform(), {0, 0}, {1, 0}, {0, 110}, {0, 220},
          Color(0.0f, 0.0f, 0.0f, 0.55f));
    Panel("Bar", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120}, {820, 30},
          Color(0.16f, 0.18f, 0.24f, 1.0f));
    // Same centre as the bar but 8 units smaller each way, which leaves a rim of 4 units all
    // round.
    engine::Image& fill = Panel("Fill", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 120},
                                {812, 22}, Color(0.93f, 0.45f, 0.12f, 1.0f));
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));
    // An empty fill matches the "0%" set below.
    fill.SetFillAmount(0.0f);
    loading.imageFill = &fill;
    loading.textFill = &Caption("Percent", root.transform(), {0, 170}, {300, 50}, 34);
    loading.textFill->SetText("0%");
    loading.status = &Caption("Tip", root.transform(), {0, 64}, {1100, 60}, 26);
    loading.tipTricks = {WordIDs::tip1, WordIDs::tip2, WordIDs::tip3, WordIDs::tip4};

    loading.PutAwayUntilShown();
    return loading;
}
