/*
 * Builds the pause popup over the race: a dimmed node, a centred panel with a title, and three
 * buttons to continue, restart or quit. The buttons go to the UIPause component without any
 * listeners, so what a tap does is decided there.
 */
#include "game/frontend/kit/localized_text.h"
#include "game/frontend/kit/menu_kit.h"
#include "game/frontend/screens/menu_screens.h"
#include "game/frontend/screens/ui_pause.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr engine::Vector2 kPanelSize{520, 500};
constexpr engine::Vector2 kButtonSize{400, 84};

// Here y is the button's offset from the panel's centre. The rows at 50, -54 and -158 are 104
// apart, the 84-unit height plus a gap of 20; the lowest ends at -200, 50 above the panel's edge.
engine::Button& PauseButton(const char* name, engine::Transform& face, float y, const char* word,
                            menu::ButtonLook look) {
    engine::Button& button =
        menu::Button(name, face, menu::At({0.5f, 0.5f}, {0, y}, kButtonSize), "", look, 32);
    // A button without a caption is still returned, just without a word on it.
    if (engine::Text* caption = menu::CaptionOf(button)) Localize(*caption, word, true);
    return button;
}

}  // namespace

UIPause& BuildPauseScreen(engine::Transform& root) {
    engine::GameObject& object = menu::Node("UIPause", root, menu::Stretch());
    menu::Dimmer(object.transform());
    UIPause& pause = object.AddComponent<UIPause>();
    pause.state = UIGameState::Pause;
    // Over the race it fades in place; the race stays where it stopped behind it.
    pause.FadeInPlace(0.2f, 0.2f);

    engine::GameObject& face =
        menu::Panel("Panel", object.transform(), menu::At({0.5f, 0.5f}, {0, 0}, kPanelSize));
    engine::Text& title =
        menu::Label("Title", face.transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-60, 90}}, "",
                    {56, engine::TextAnchor::MiddleCenter, menu::colors::kText, true, 30});
    Localize(title, "pause", true);
    pause.continueBtn =
        &PauseButton("Continue", face.transform(), 50, "continuegame", menu::ButtonLook::Go);
    pause.restartBtn =
        &PauseButton("Restart", face.transform(), -54, "restart", menu::ButtonLook::Info);
    pause.quitBtn = &PauseButton("Quit", face.transform(), -158, "quit", menu::ButtonLook::Stop);
    return pause;
}
