#pragma once

class GameData;
class RouteFlowLink;
class UIManager;

// What the screens of the layers above (the garage screens) give the UI root and home, which
// know them only by these.

// A screen or popup that takes its partners once at UI start-up.
class ScreenStartUp {
public:
    virtual ~ScreenStartUp() = default;
    virtual void Init(GameData* data, RouteFlowLink* router, UIManager* manager) = 0;
};

// The garage display home refills each time it shows: the bike list, the current bike on the
// stand and the camera at home.
class GarageDisplay {
public:
    virtual ~GarageDisplay() = default;
    virtual void FillData() = 0;
};

// The shop as the garage list opens it on a bike.
class CarShopLink {
public:
    virtual ~CarShopLink() = default;
    // The next show keeps the bike its caller chooses.
    virtual void _showCarShop() = 0;
    virtual void SelectCarFromGarage(int carId) = 0;
};
