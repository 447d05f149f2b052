#pragma once

namespace engine {
class Transform;
}
class UIDailyRewardListView;
class UIEventF;
class UIEvents;
class UIFlipImage;
class UIPopupFreeGold;
class UIPopupSpin;
class UIManager;

// The reward screens and popups, built active and put away until shown; owned by the runtime.
struct RewardsUI {
    UIEvents* eventE = nullptr;
    UIEventF* eventF = nullptr;
    UIFlipImage* flipImage = nullptr;
    UIDailyRewardListView* dailyReward = nullptr;
    UIPopupFreeGold* freeGold = nullptr;
    UIPopupSpin* spin = nullptr;
};

// The full screens (the two events and the card game), for the screen list.
void BuildRewardScreens(engine::Transform& root, RewardsUI& ui);
// The calendar, the free chest and the wheel, each over a dimmed screen.
void BuildRewardPopups(engine::Transform& root, RewardsUI& ui);
// Hands the screens registered as the calendar, events, card game, wheel and chest their
// partners: the data manager and the router of the start-up.
void InitRewardScreens(UIManager& manager);
