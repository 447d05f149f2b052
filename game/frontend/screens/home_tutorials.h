#pragma once

#include "platform/scene/component.h"

// The home tutorials as the UI root sees them: the overlay that leads the player through the
// garage screens is built above the screens it points at, so the root forwards through this.
class HomeTutorials : public engine::Component {
public:
    virtual void UpgradeTutorial() = 0;
    // With the id of the helmet just granted.
    virtual void ClaimPlateTutorial(int _id) = 0;
    virtual void TutorialFreeGold() = 0;
    // With the id of the bike to buy.
    virtual void TutorialBuyCar(int _id) = 0;
    virtual void Hide() = 0;
};
