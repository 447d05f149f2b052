#pragma once

namespace engine {
class Transform;
}

class UIPopupBuyCar;
class UIPopupLevelUp;
class UIPopupSelectMap;

struct RacePopups {
    UIPopupBuyCar* buyCar = nullptr;
    UIPopupSelectMap* selectMap = nullptr;
    UIPopupLevelUp* levelUp = nullptr;
};

// The popups that follow a race, each a dimmed screen with its card, put away until shown.
RacePopups BuildRacePopups(engine::Transform& root);
