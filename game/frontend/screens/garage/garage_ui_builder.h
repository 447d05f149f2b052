#pragma once

namespace engine {
class Transform;
}
class UICustomize;
class UIGarage;
class UIPopupUpgradeNow;
class UIShop;

// The garage screens laid out with the menu kit over the garage scene, which shows through
// their middle: the bike list with its upgrade panel, the bike shop, the customise screen,
// and the upgrade suggestion popup. Each comes back built active.
struct GarageScreens {
    UIGarage* garage = nullptr;
    UIShop* shop = nullptr;
    UICustomize* customize = nullptr;
    UIPopupUpgradeNow* upgradeNow = nullptr;
};
GarageScreens BuildGarageScreens(engine::Transform& root);
