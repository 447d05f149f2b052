/*
 * Builds the notice shown when there is no internet connection: a dimmed full-screen node with a
 * centred panel, a title, an explanation and one button. The texts start empty and are filled by
 * Localize from their word keys.
 */
#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/ui_popup_no_internet.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// From the top, the title covers 30 to 100, the text 116 to 226 and the button 260 to 340, which
// leaves 40 below it.
constexpr engine::Vector2 kPanelSize{620, 380};

}  // namespace

UIPopupNoInternet& BuildNoInternetPopup(engine::Transform& root) {
    engine::GameObject& object = menu::Node("UIPopupNoInternet", root, menu::Stretch());
    menu::Dimmer(object.transform());
    UIPopupNoInternet& popup = object.AddComponent<UIPopupNoInternet>();
    popup.FadeInPlace(0.25f, 0.25f);

    engine::GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, 0}, kPanelSize));
    engine::Transform& panel = face.transform();
    Localize(menu::Label("Title", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 70}}, "",
                         {44, engine::TextAnchor::MiddleCenter, menu::colors::kLose, true, 24}),
             "nointernet", true);
    Localize(menu::Label("Text", panel, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -116}, {-100, 110}}, "",
                         {28, engine::TextAnchor::MiddleCenter, menu::colors::kText}),
             "nointernettext");
    // No listener is added here; the popup gets the button and has to connect it itself.
    popup.btnClose = &menu::Button("Close", panel, menu::At({0.5f, 0}, {0, 40}, {260, 80}), "",
                                   menu::ButtonLook::Go, 30);
    Localize(*menu::CaptionOf(*popup.btnClose), "ok", true);
    return popup;
}
