#pragma once

#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GameData;
class UIManager;
class UIPopupSelectMap;
struct LevelData;

// One map of the choice: its picture and name.
class UISelectItemMap : public engine::Component {
public:
    engine::WeakRef<engine::Button> btnSelectMap;
    engine::WeakRef<engine::Image> thumbMap;
    engine::WeakRef<engine::Text> txtNameMap;
    LevelData* levelData = nullptr;
    UIPopupSelectMap* popSelectMap = nullptr;

    void Start() override;
    void SetData(LevelData* level, UIPopupSelectMap* popup);
};

// At player level 2: the map of the next race, among the current level and the ones after it.
// Closing it races the current map.
class UIPopupSelectMap : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnClose;
    std::vector<engine::WeakRef<UISelectItemMap>> listItemMap;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    LevelData* currentLevelData = nullptr;
    // Run once by the close button.
    Action onClose;

    void Init(GameData* data, UIManager* manager);
    void SetData(Action _onClose);
    void Start() override;
    void _OnShowCompleted() override;

    void OnSelectMap(LevelData* level);
    void OnClose();
};
