#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Stands in for a full screen not built yet: a panel titled in the current language whose back
// button returns home (through the router after a race). Home's race button starts a race.
// Garage-scene screens also set up the top bar when they show.
class UIPlaceholderScreen : public PopupBase {
public:
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Button> backButton;
    engine::WeakRef<engine::Button> raceButton;

    void Start() override;
    void _OnShowStart() override;

    // Whether the top bar belongs over this screen (not over the race, pause or result screens).
    bool showsTopBar() const;

private:
    void GoHome();
    void Race();
};
