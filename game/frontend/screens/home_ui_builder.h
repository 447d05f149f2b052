#pragma once

namespace engine {
class Transform;
}

class UIHome;
class UIManager;
class UIPopupBuyCar;
class UIPopupLevelUp;
class UIPopupSelectMap;
class UISelectLevel;

// What BuildHomeUI made; owned by the runtime.
struct HomeUI {
    UIHome* home = nullptr;
    UISelectLevel* selectLevel = nullptr;
    UIPopupBuyCar* buyCar = nullptr;
    UIPopupSelectMap* selectMap = nullptr;
    UIPopupLevelUp* levelUp = nullptr;
};

// The home and race-selection screens, placed under `topBar` in drawing order, and the
// buy-bike, map-choice and level-up popups over it, all in the UI root's lists and none up
// before it is shown. Call inside a BuildScope.
HomeUI BuildHomeUI(engine::Transform& root, UIManager& manager, engine::Transform& topBar);
