#pragma once

#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class GameData;
class UIAnimButtonMode;
class UIManager;
class UISelectLevel;
class popSelectLevel;
class popSelectMode;
struct LevelData;
struct ModeLevelData;

// One mode cell: picture, name, star total and lock.
class UIButtonSelectMode : public engine::Component {
public:
    engine::WeakRef<engine::Button> btnSelectMode;
    engine::WeakRef<engine::Text> nameMode;
    engine::WeakRef<engine::Image> thumbMode;
    engine::WeakRef<engine::GameObject> Lock;
    engine::WeakRef<engine::Text> txtTotalStar;
    engine::WeakRef<UIAnimButtonMode> uiAnimButtonMode;
    ModeLevelData* modeData = nullptr;
    popSelectMode* popupSelectMode = nullptr;

    void Start() override;
    void SetData(ModeLevelData* mode, popSelectMode* popup);
    // The star total and the lock, from the mode's current state.
    void FillData();
    void PlayAnimMode();
};

// One level cell: difficulty background, picture, name, stars and lock.
class UIButtonSelectLevel : public engine::Component {
public:
    engine::WeakRef<engine::Button> btnSelectLevel;
    engine::WeakRef<engine::Image> BG;
    engine::WeakRef<engine::Text> nameLevel;
    engine::WeakRef<engine::Image> thumbLevel;
    engine::WeakRef<engine::GameObject> Lock, Star;
    std::vector<engine::WeakRef<engine::GameObject>> listStar;
    // By LevelDifficulty.
    std::vector<engine::SpritePtr> listBG;
    LevelData* levelData = nullptr;
    popSelectLevel* popupSelectLevel = nullptr;
    GameData* dataManager = nullptr;

    void Start() override;
    void SetData(LevelData* level, popSelectLevel* popup, GameData* data);
};

// The mode list: one cell per mode, built once.
class popSelectMode : public PopupBase {
public:
    engine::Template ItemPrefab;
    engine::WeakRef<engine::Transform> Content;
    std::vector<engine::WeakRef<UIButtonSelectMode>> listBtnSelectMode;
    // Cells sit in one row centred on the content, this far apart.
    float cellSpacing = 24.0f;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UISelectLevel* uiSelectLevel = nullptr;

    void Init(GameData* data, UIManager* manager, UISelectLevel* selectLevel);
    void _OnShowStart() override;
    void OnClickSelect(ModeLevelData* mode);
    void PlayAnimMode();
};

// The level list of the current mode, rebuilt whenever a mode is chosen.
class popSelectLevel : public PopupBase {
public:
    engine::Template ItemPrefab;
    engine::WeakRef<engine::Transform> Content;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel, viewPort;
    std::vector<engine::WeakRef<UIButtonSelectLevel>> listBtnSelectLevel;
    // Cells sit side by side from the content's left edge, this far apart.
    float cellSpacing = 24.0f;
    float contentPadding = 32.0f;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    UISelectLevel* uiSelectLevel = nullptr;
    // The cell to scroll to: the last open level of the list.
    engine::WeakRef<UIButtonSelectLevel> lastLevel;
    // The level the upgrade suggestion was last shown for.
    int lastLevelIndexShow = 0;

    void Init(GameData* data, UIManager* manager, UISelectLevel* selectLevel);
    void _OnShowStart() override;
    void SetData();
    void AutoScroll();
    void OnClickSelect(LevelData* level);
};

// Race selection: the mode list and the level list of the chosen mode, one at a time.
class UISelectLevel : public PopupBase {
public:
    engine::WeakRef<popSelectMode> popupSelectMode;
    engine::WeakRef<popSelectLevel> popupSelectLevel;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;

    void Init(GameData* data, UIManager* manager);
    void _OnShowStart() override;

    void OnSelectMode();
    void OnSelectLevel();
    // Starts a normal race through the router.
    void OnRace();
    void OnBackHome();
    void PlayAnimMode();

private:
    // Shows one panel and hides the other.
    void StatePopup(bool showMode);
};
