/*
 * Offers a choice of maps for the next race and leaves by one of two paths. SetData fills the
 * cells from the current level and has to follow Init, which supplies the data. A tapped cell
 * comes back through OnSelectMap, which reassigns the level and restarts the game, while OnClose
 * runs the action that SetData stored. Both exits test isShow, so a tap after the popup has begun
 * to hide does nothing.
 */
#include "game/frontend/screens/ui_popup_select_map.h"

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/screens/map_choice.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void Click() {
    if (SoundFX* sounds = SoundFX::Instance()) sounds->ClickSnd();
}

}  // namespace

void UISelectItemMap::Start() {
    BindButton(btnSelectMap.get(), [this] {
        // The fields are read at the tap, so SetData can refill the cell without binding the
        // button again.
        if (popSelectMap) popSelectMap->OnSelectMap(levelData);
    });
}

void UISelectItemMap::SetData(LevelData* level, UIPopupSelectMap* popup) {
    levelData = level;
    popSelectMap = popup;
    gameObject().SetActive(level != nullptr);
    if (!level) return;
    if (thumbMap) thumbMap->SetSprite(engine::Sprites::Load(level->itemThumb));
    if (txtNameMap) txtNameMap->SetText(level->name);
}

void UIPopupSelectMap::Init(GameData* data, UIManager* manager) {
    dataManager = data;
    uiManager = manager;
}

void UIPopupSelectMap::Start() {
    BindButton(btnClose.get(), [this] { OnClose(); });
}

void UIPopupSelectMap::SetData(Action _onClose) {
    onClose = std::move(_onClose);
    ModeLevelData* mode = dataManager ? dataManager->currentMode() : nullptr;
    currentLevelData = mode ? mode->currentLevel() : nullptr;
    std::vector<LevelData*> levels;
    if (mode && currentLevelData) {
        // The exchange works on the first mode's levels.
        const bool swaps = !dataManager->levelDatas.listMode.empty() &&
                           &dataManager->levelDatas.listMode.front() == mode;
        levels = MapChoiceLevels(*mode, swaps, currentLevelData->id,
                                 static_cast<int>(listItemMap.size()));
    }
    // Cells beyond the list get null and hide themselves: 3 cells for 2 levels leave the third
    // inactive.
    for (size_t i = 0; i < listItemMap.size(); ++i)
        if (listItemMap[i]) listItemMap[i]->SetData(i < levels.size() ? levels[i] : nullptr, this);
}

void UIPopupSelectMap::_OnShowCompleted() {
    if (AdsGateway* ads = AdsGateway::Current()) ads->HideMrec(Tolvane::MrecName::Mrec_End_Level);
}

void UIPopupSelectMap::OnSelectMap(LevelData* level) {
    // One choice per showing: a second tap while it hides would start a second race.
    if (!level || !isShow) return;
    Click();
    Hide();
    // With no current level there is nothing to reassign, and the restart below still goes ahead.
    if (dataManager && currentLevelData)
        dataManager->ReAsignLevel(currentLevelData->id, level->id, true);
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRestartGame();
}

void UIPopupSelectMap::OnClose() {
    if (!isShow) return;
    Click();
    Hide();
    // Taken out and cleared before the call, so the action runs once, and a new one stored during
    // the call is not wiped.
    Action pending = std::move(onClose);
    onClose = nullptr;
    if (pending) pending();
}
