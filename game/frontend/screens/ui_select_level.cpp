/*
 * Builds the race selection from two panels, modes and levels, and switches between them. Init
 * hands the data and the back pointers down and builds the mode cells; the level cells depend on
 * the current mode, so popSelectLevel::SetData rebuilds them whenever a mode is picked. A tapped
 * cell calls its panel, which checks the choice, records it in the shared GameData and calls
 * UISelectLevel to change panel or start the race. Each panel sets the top bar's back action as it
 * opens: levels lead back to modes, and modes to the home screen.
 */
#include "game/frontend/screens/ui_select_level.h"

#include <string>

#include "game/app/data/game_data.h"
#include "game/app/shared/helpers.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/ui_anim_button_mode.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/level_tap.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

void ErrorToast(WordIDs word) {
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(LocalizedWord(word), false, ToastType::Error, 0.5f, false, true);
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// --- Cells ---

void UIButtonSelectMode::Start() {
    BindButton(btnSelectMode.get(), [this] {
        if (popupSelectMode) popupSelectMode->OnClickSelect(modeData);
    });
}

void UIButtonSelectMode::SetData(ModeLevelData* mode, popSelectMode* popup) {
    modeData = mode;
    popupSelectMode = popup;
    if (!mode) return;
    if (nameMode) nameMode->SetText(mode->name);
    if (thumbMode) thumbMode->SetSprite(engine::Sprites::Load(mode->itemThumb));
}

// Kept apart from SetData because stars and ownership can change after the cells are built; the
// panel calls it at the start of a show.
void UIButtonSelectMode::FillData() {
    if (!modeData) return;
    if (txtTotalStar) txtTotalStar->SetText(std::to_string(modeData->totalStar));
    SetActive(Lock, !modeData->isOwner);
}

void UIButtonSelectMode::PlayAnimMode() {
    if (uiAnimButtonMode) uiAnimButtonMode->AnimHightLight();
}

void UIButtonSelectLevel::Start() {
    BindButton(btnSelectLevel.get(), [this] {
        if (popupSelectLevel) popupSelectLevel->OnClickSelect(levelData);
    });
}

void UIButtonSelectLevel::SetData(LevelData* level, popSelectLevel* popup, GameData* data) {
    levelData = level;
    popupSelectLevel = popup;
    dataManager = data;
    if (!level) return;
    // The cast turns a negative id into a huge number, so the single size check below rejects
    // values at both ends and the background stays as it was.
    const auto difficulty = static_cast<size_t>(level->difficultyID);
    if (BG && difficulty < listBG.size() && listBG[difficulty]) BG->SetSprite(listBG[difficulty]);
    if (nameLevel) nameLevel->SetText(level->name);
    if (thumbLevel) thumbLevel->SetSprite(engine::Sprites::Load(level->itemThumb));
    // The others keep the template's state.
    for (int i = 0; i < level->star && i < static_cast<int>(listStar.size()); ++i)
        SetActive(listStar[static_cast<size_t>(i)], true);
    // Lock and stars exclude each other: an owned level shows its Star group, an unowned one the
    // Lock.
    SetActive(Lock, !level->isOwner);
    SetActive(Star, level->isOwner);
}

// --- Mode panel ---

void popSelectMode::Init(GameData* data, UIManager* manager, UISelectLevel* selectLevel) {
    dataManager = data;
    uiManager = manager;
    uiSelectLevel = selectLevel;
    // Init can run again; without this the modes would appear twice.
    for (const auto& cell : listBtnSelectMode)
        if (cell) engine::Object::Destroy(&cell->gameObject());
    listBtnSelectMode.clear();
    if (!data || !ItemPrefab || !Content) return;
    const auto& modes = data->levelDatas.listMode;
    // The index at the centre of the row, fractional for an even count. With 4 modes it is 1.5, so
    // a step of 300 puts the cells at -450, -150, 150 and 450.
    const float middle = (static_cast<float>(modes.size()) - 1.0f) * 0.5f;
    for (size_t i = 0; i < modes.size(); ++i) {
        ModeLevelData& mode = data->levelDatas.listMode[i];
        engine::GameObject& object = engine::Instantiate(ItemPrefab, Content.get());
        UIButtonSelectMode* cell = object.GetComponent<UIButtonSelectMode>();
        if (!cell) continue;
        engine::RectTransform& rect = engine::RectTransformOf(object);
        const float step = rect.sizeDelta().x + cellSpacing;
        rect.SetAnchoredPosition({(static_cast<float>(i) - middle) * step, 0});
        // The cell keeps this address, so the elements of listMode have to stay where they are
        // until the cells are rebuilt.
        cell->SetData(&mode, this);
        listBtnSelectMode.push_back(cell);
    }
}

void popSelectMode::_OnShowStart() {
    for (const auto& cell : listBtnSelectMode)
        if (cell) cell->FillData();
    if (!uiManager) return;
    // The back action holds the screen's pointer rather than this panel, so it is the screen that
    // has to outlive it.
    UISelectLevel* selectLevel = uiSelectLevel;
    uiManager->UpdateTopBar(
        true,
        [selectLevel] {
            if (selectLevel) selectLevel->OnBackHome();
        },
        "RACE", false, true);
}

void popSelectMode::OnClickSelect(ModeLevelData* mode) {
    if (!mode) return;
    if (!mode->isOwner) {
        ErrorToast(WordIDs::toastcompletemode);
        return;
    }
    // Written first, because OnSelectLevel fills the level panel from the current mode.
    if (dataManager) dataManager->currentModeType = mode->modeType;
    if (uiSelectLevel) uiSelectLevel->OnSelectLevel();
}

void popSelectMode::PlayAnimMode() {
    if (!dataManager) return;
    const ModeLevelData* current = dataManager->currentMode();
    if (!current) return;
    for (const auto& cell : listBtnSelectMode) {
        // Matched by id against the current mode, so only the first matching cell is highlighted.
        if (cell && cell->modeData && cell->modeData->id == current->id) {
            cell->PlayAnimMode();
            return;
        }
    }
}

// --- Level panel ---

void popSelectLevel::Init(GameData* data, UIManager* manager, UISelectLevel* selectLevel) {
    dataManager = data;
    uiManager = manager;
    uiSelectLevel = selectLevel;
}

void popSelectLevel::SetData() {
    // Through the handles kept, so every old cell goes, and at once out of sight (the
    // objects themselves go at the end of the frame).
    for (const auto& cell : listBtnSelectLevel) {
        if (!cell) continue;
        cell->gameObject().SetActive(false);
        engine::Object::Destroy(&cell->gameObject());
    }
    listBtnSelectLevel.clear();
    // Cleared before the early return below, so AutoScroll cannot aim at a cell of the previous
    // mode.
    lastLevel.reset();
    ModeLevelData* mode = dataManager ? dataManager->currentMode() : nullptr;
    if (!mode || !ItemPrefab || !Content) return;
    float x = contentPadding;
    for (LevelData& level : mode->listLevel) {
        engine::GameObject& object = engine::Instantiate(ItemPrefab, Content.get());
        UIButtonSelectLevel* cell = object.GetComponent<UIButtonSelectLevel>();
        if (!cell) continue;
        engine::RectTransform& rect = engine::RectTransformOf(object);
        // Only x is laid out here; y stays as the prefab has it.
        rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
        x += rect.sizeDelta().x + cellSpacing;
        cell->SetData(&level, this, dataManager);
        listBtnSelectLevel.push_back(cell);
        // Overwritten by later owned levels, so it ends as the last owned one in list order, the
        // cell AutoScroll brings into view.
        if (level.isOwner) lastLevel = cell;
    }
    if (contentPanel) {
        // The loop leaves one spacing too many after the last cell, which is exchanged for the
        // closing padding. For 3 cells of 200 with spacing 20 and padding 30, x ends at 690 and
        // the width is 690 - 20 + 30 = 700.
        const float width = x - cellSpacing + contentPadding;
        contentPanel->SetSizeDelta({width, contentPanel->sizeDelta().y});
    }
}

void popSelectLevel::_OnShowStart() {
    if (uiManager) {
        UISelectLevel* selectLevel = uiSelectLevel;
        uiManager->UpdateTopBar(
            true,
            [selectLevel] {
                if (selectLevel) selectLevel->OnSelectMode();
            },
            "", false, true);
    }
    AutoScroll();
}

void popSelectLevel::AutoScroll() {
    // With no owned level there is no target, and the list stays where it is.
    if (!lastLevel || !scrollRect) return;
    Helpers::BringChildIntoView(&engine::RectTransformOf(lastLevel->gameObject()),
                                contentPanel.get(), viewPort.get(), scrollRect.get(), false, 0.5f);
}

void popSelectLevel::OnClickSelect(LevelData* level) {
    if (!level) return;
    // Gathers plain values for DecideLevelTap, so the choice between refusing, suggesting an
    // upgrade and racing is made in one place and this method only carries it out.
    LevelTapInput tap;
    tap.open = level->isOwner;
    tap.levelId = level->id;
    // The level that last brought up the suggestion, which lets the decision tell a repeated tap
    // on it from a first one.
    tap.lastSuggestedId = lastLevelIndexShow;
    tap.levelSpeed = level->speedDefault;
    if (dataManager)
        if (CarData* bike = dataManager->currentCar())
            tap.bikeSpeed = bike->valueSpeed(dataManager->remoteConfig.UpgradeScaleValue);
    // Without the suggestion popup a tap races rather than doing nothing.
    tap.suggestionAvailable = uiManager && uiManager->popupUpgradeNow;
    switch (DecideLevelTap(tap)) {
        case LevelTap::Locked:
            ErrorToast(WordIDs::toastcompletetrack);
            return;
        case LevelTap::SuggestUpgrade: {
            lastLevelIndexShow = level->id;
            // Used without a null check, so this case relies on suggestionAvailable, which is true
            // only when uiManager is set.
            UIManager* manager = uiManager;
            manager->ShowUpgradeNow([manager] { manager->SetUIActive(UIGameState::Garage); }, {});
            return;
        }
        case LevelTap::Race:
            // The chosen level is recorded before OnRace, so it is already current when the router
            // is asked to start.
            if (dataManager)
                if (ModeLevelData* mode = dataManager->currentMode())
                    mode->currentLevelIndex = level->id;
            if (uiSelectLevel) uiSelectLevel->OnRace();
            if (dataManager) dataManager->Save(false);
            return;
    }
}

// --- Screen ---

void UISelectLevel::Init(GameData* data, UIManager* manager) {
    dataManager = data;
    uiManager = manager;
    if (popupSelectMode) popupSelectMode->Init(data, manager, this);
    if (popupSelectLevel) popupSelectLevel->Init(data, manager, this);
}

void UISelectLevel::_OnShowStart() {
    // An opening of the screen starts on the modes, even if the levels were up last.
    StatePopup(true);
}

void UISelectLevel::OnSelectMode() {
    StatePopup(true);
}

void UISelectLevel::OnSelectLevel() {
    // The cells and the content width have to exist before the panel shows, because its
    // _OnShowStart scrolls to the last owned level.
    if (popupSelectLevel) popupSelectLevel->SetData();
    StatePopup(false);
}

void UISelectLevel::OnRace() {
    if (RouteFlowLink* router = RouteFlowLink::Current()) router->OnRace(EventsType::None);
}

void UISelectLevel::OnBackHome() {
    if (uiManager) uiManager->SetUIActive(UIGameState::Home);
}

void UISelectLevel::PlayAnimMode() {
    if (popupSelectMode) popupSelectMode->PlayAnimMode();
}

void UISelectLevel::StatePopup(bool showMode) {
    // The casts give both branches the common type PopupBase*, which the conditional operator
    // needs for two different panel classes.
    PopupBase* shown = showMode ? static_cast<PopupBase*>(popupSelectMode.get())
                                : static_cast<PopupBase*>(popupSelectLevel.get());
    PopupBase* hidden = showMode ? static_cast<PopupBase*>(popupSelectLevel.get())
                                 : static_cast<PopupBase*>(popupSelectMode.get());
    // Hide is skipped for a panel that is not up, as on the first opening. Show comes last, so the
    // new panel has the final say over the top bar.
    if (hidden && hidden->isShow) hidden->Hide();
    if (shown) shown->Show();
}
