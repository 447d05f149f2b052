/*
 * Runs a simple panel with a title and up to two buttons, driven by the state it was given. Start
 * wires the buttons, showing the panel sets the title and, on the screens that have one, the top
 * bar, and a tap goes to the race router or to the UI manager.
 */
#include "game/frontend/screens/placeholder_screen.h"

#include <optional>
#include <string>

#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void UIPlaceholderScreen::Start() {
    if (raceButton) {
        // Clearing first leaves this screen's handler as the sole listener on the button.
        raceButton->onClick.RemoveAllListeners();
        raceButton->onClick.AddListener([this] { Race(); });
    }
    if (!backButton) return;
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener([this] { GoHome(); });
}

void UIPlaceholderScreen::Race() {
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRace(EventsType::None);
}

bool UIPlaceholderScreen::showsTopBar() const {
    return state != UIGameState::Ingame && state != UIGameState::Pause &&
           state != UIGameState::Complete && state != UIGameState::NONE;
}

void UIPlaceholderScreen::_OnShowStart() {
    // In the current language where the screen's name is a word.
    if (title) {
        const std::string name(UIGameStateName(state));
        // The state's name doubles as the word's key; a name that parses to no word is shown as it
        // is.
        const std::optional<WordIDs> word = ParseWordId(name);
        title->SetText(word ? LocalizedWord(*word) : name);
    }
    UIManager* manager = UIManager::Instance();
    if (!manager || !showsTopBar()) return;
    const bool home = state == UIGameState::Home;
    manager->UpdateTopBar(
        !home,
        [] {
            // The manager is looked up again at the tap and nothing is captured, so the callback
            // does not depend on this screen still existing.
            if (UIManager* m = UIManager::Instance()) m->SetUIActive(UIGameState::Home);
        },
        std::string(UIGameStateName(state)), false, true);
}

void UIPlaceholderScreen::GoHome() {
    // After a race the way home is the router's: it swaps the race for the garage.
    if (RouteFlowLink* router = RouteFlowLink::Current(); router && router->isOnRace()) {
        router->ShowHome();
        return;
    }
    if (UIManager* manager = UIManager::Instance()) manager->SetUIActive(UIGameState::Home);
}
