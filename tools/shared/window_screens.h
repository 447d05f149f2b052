#pragma once

#include <functional>
#include <string>

#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/button.h"
#include "tools/shared/window_player.h"

// What the window checks look at on the game's screens.
namespace window_screens {

// `state` is the active screen and on screen.
inline bool Shown(UIGameState state) {
    const UIManager* ui = UIManager::Instance();
    if (!ui || ui->lastStateActive != state) return false;
    const auto found = ui->gameStatesUI.find(state);
    return found != ui->gameStatesUI.end() && found->second &&
           found->second->gameObject().activeInHierarchy();
}

// The component `T` of the screen registered for `state`, shown or not.
template <class T>
T* OnScreen(UIGameState state) {
    const UIManager* ui = UIManager::Instance();
    if (!ui) return nullptr;
    const auto found = ui->gameStatesUI.find(state);
    if (found == ui->gameStatesUI.end() || !found->second) return nullptr;
    return found->second->gameObject().GetComponentInChildren<T>(true);
}

inline bool ActiveButton(const engine::WeakRef<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

inline bool PopupUp(const engine::WeakRef<PopupBase>& popup) {
    return popup && popup->gameObject().activeInHierarchy();
}

// Frames until `done`, answering the first start's screens as a player would: the language
// (the first of the list picked when `picksLanguage`, else left to close by itself) and the
// age by their done buttons (an age first stepped once), the calendar by its claim.
bool UntilPastFirstScreens(WindowPlayer& player, const std::function<bool()>& done, float seconds,
                           bool picksLanguage = false);

// Home's tutorial, when one comes up within `seconds`, followed as a player would: a tap on its
// target for each step, the frame saved as `shot` when it shows, and its end checked. Whether
// one came up; what its last step led to is the caller's.
bool TapThroughHomeTutorial(WindowPlayer& player, const std::string& shot, float seconds = 2.0f);

}  // namespace window_screens
