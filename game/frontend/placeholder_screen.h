#pragma once

#include "game/frontend/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Stands in for a full screen not built yet: a panel titled in the current language whose back
// button returns home.
// Garage-scene screens also set up the top bar when they show.
class UIPlaceholderScreen : public PopupBase {
public:
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Button> backButton;

    void Start() override;
    void _OnShowStart() override;

    // Whether the top bar belongs over this screen (not over the race, pause or result screens).
    bool showsTopBar() const;

private:
    void GoHome();
};
