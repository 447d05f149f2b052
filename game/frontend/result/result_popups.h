#pragma once

#include <functional>

class UIComplete;

// What the result screen needs of the bike offer after a race. The offer popup implements it
// beside PopupBase; the UI root's popupBuyCar is looked at through it.
class BuyCarOffer {
public:
    virtual ~BuyCarOffer() = default;
    // Looks for the bike to offer; the popup runs the screen's NextAction once a bike is had.
    virtual void SetData(UIComplete* complete) = 0;
    // No bike to offer.
    virtual bool currentCarNull() const = 0;
};

// What the result screen needs of the map choice. The map popup implements it beside
// PopupBase; the UI root's popupSelectMap is looked at through it.
class MapChoice {
public:
    virtual ~MapChoice() = default;
    // The action its close button runs once.
    virtual void SetData(std::function<void()> onClose) = 0;
};
