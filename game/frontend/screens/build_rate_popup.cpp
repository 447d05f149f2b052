/*
 * Builds the popup that asks for a rating and returns its UIPopupRate component to the caller. A
 * dimmer and then a panel go under a node stretched over the root, and the panel holds the title,
 * stars, text and two buttons. Both buttons are stored in the component; no click action is
 * attached here. Captions are created empty and get their words through Localize.
 */
#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/ui_popup_rate.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr engine::Vector2 kPanelSize{660, 440};

}  // namespace

UIPopupRate& BuildRatePopup(engine::Transform& root) {
    engine::GameObject& object = menu::Node("UIPopupRate", root, menu::Stretch());
    menu::Dimmer(object.transform());
    UIPopupRate& popup = object.AddComponent<UIPopupRate>();
    popup.FadeInPlace(0.25f, 0.25f);
    popup.bundle_android = "org.motocircuit.game";

    engine::GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, 0}, kPanelSize));
    engine::Transform& panel = face.transform();
    Localize(menu::Label("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -26}, {-60, 64}}, "",
                         {40, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 24}),
             "ratetitle");
    constexpr float kStar = 64;
    // Star i lies (i - 2) * 76 units from the panel's middle, giving -152, -76, 0, 76 and 152, so
    // the row is centred with 12 units between neighbours.
    for (int i = 0; i < 5; ++i)
        menu::Picture("Star", panel,
                      menu::At({0.5f, 1}, {(static_cast<float>(i) - 2.0f) * (kStar + 12), -140},
                               {kStar, kStar}),
                      "ui/icons/star");
    Localize(menu::Label("Text", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -196}, {-100, 96}}, "",
                         {26, engine::TextAnchor::MiddleCenter, menu::colors::kMuted}),
             "ratetext");

    // The two buttons are placed 280 units apart and are 240 wide, which leaves 40 between them.
    constexpr engine::Vector2 kButton{240, 80};
    popup.ignoreBtn = &menu::Button("Later", panel, menu::At({0.5f, 0}, {-140, 40}, kButton), "",
                                    menu::ButtonLook::Plain, 30);
    popup.rateBtn = &menu::Button("Rate", panel, menu::At({0.5f, 0}, {140, 40}, kButton), "",
                                  menu::ButtonLook::Go, 30);
    Localize(*menu::CaptionOf(*popup.ignoreBtn), "later", true);
    Localize(*menu::CaptionOf(*popup.rateBtn), "rate", true);
    return popup;
}
