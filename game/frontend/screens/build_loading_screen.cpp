#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/ui_loading.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A 16:9 picture this size covers the canvas from 16:9 (1280 x 720) to 4:3 (1108 x 831),
// cropped at the sides rather than squashed.
constexpr Vector2 kCoverSize{1480, 833};
constexpr float kBarWidth = 880;

// Anchored at the bottom centre, offset up by `y`.
engine::RectLayout FromBottom(Vector2 pivot, Vector2 position, Vector2 size) {
    return {{0.5f, 0}, {0.5f, 0}, pivot, position, size};
}

}  // namespace

UILoading& BuildLoadingScreen(engine::Transform& root) {
    GameObject& object = menu::Node("UILoading", root, menu::Stretch());
    // Dark behind the picture; it also keeps taps from the screens below.
    object.AddComponent<engine::Image>().SetColor(engine::Color(0.05f, 0.04f, 0.08f, 1.0f));
    UILoading& loading = object.AddComponent<UILoading>();
    loading.FadeInPlace(0.25f, 0.35f);

    loading.imageBackground =
        &menu::Picture("Background", object.transform(), menu::At({0.5f, 0.5f}, {0, 0}, kCoverSize),
                       "ui/backgrounds/loading1", false);
    for (const char* picture :
         {"ui/backgrounds/loading1", "ui/backgrounds/loading2", "ui/backgrounds/loading3"})
        if (engine::SpritePtr sprite = engine::Sprites::Load(picture))
            loading.sprites.push_back(sprite);

    // The bar, its words and the tip sit on a shade along the bottom.
    GameObject& shade =
        menu::Node("Shade", object.transform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 220}});
    engine::Image& shadeImage = shade.AddComponent<engine::Image>();
    shadeImage.SetColor(engine::Color(0.02f, 0.02f, 0.05f, 0.62f));
    shadeImage.SetRaycastTarget(false);

    engine::Text& tip = menu::Label("Status", object.transform(),
                                    FromBottom({0.5f, 0}, {0, 128}, {kBarWidth + 80, 70}), "",
                                    {24, engine::TextAnchor::MiddleCenter, menu::colors::kText});
    loading.status = &tip;

    engine::Text& word =
        menu::Label("Loading", object.transform(),
                    FromBottom({0, 0}, {-kBarWidth * 0.5f, 78}, {kBarWidth * 0.6f, 40}), "",
                    {26, engine::TextAnchor::MiddleLeft, menu::colors::kText, true, 18});
    Localize(word, "loading", true);
    loading.textFill = &menu::Label(
        "Percent", object.transform(), FromBottom({1, 0}, {kBarWidth * 0.5f, 78}, {160, 40}), "0%",
        {30, engine::TextAnchor::MiddleRight, menu::colors::kGold, true});
    loading.imageFill = &menu::ProgressBar("Bar", object.transform(),
                                           FromBottom({0.5f, 0}, {0, 44}, {kBarWidth, 30}));
    loading.tipTricks = {WordIDs::tip1, WordIDs::tip2, WordIDs::tip3, WordIDs::tip4};
    return loading;
}
