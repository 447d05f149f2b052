#pragma once

#include <vector>

#include "game/app/data/reward_tables.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/rewards/reward_reveal.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GameData;
class RouteFlowLink;
class UIDailyRewardListView;
class UIManager;

// One day of the calendar: its number, prize picture and amount, the highlight of the
// claimable day and the claimed mark.
class UIDailyRewardItem : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> bgChoose;
    engine::WeakRef<engine::GameObject> claimGroup;
    engine::WeakRef<engine::Image> rewardImage;
    engine::WeakRef<engine::Text> dayText;
    engine::WeakRef<engine::Text> valueText;
    engine::WeakRef<engine::Button> m_button;
    DailyRewardItem* data = nullptr;  // the table's day, in the data manager's copy
    GameData* dataManager = nullptr;
    UIDailyRewardListView* m_controller = nullptr;

    void Start() override;
    void Init(DailyRewardItem* item, GameData* data, UIDailyRewardListView* controller);
    // Applies the week's changes once, then the texts and the picture.
    void SetupData();
    // The highlight and the claimed mark of the day's state.
    void Fill();
    void ClaimReward();

private:
    void OnClick();
};

// The seven-day login calendar: one claim a day, doubled by a rewarded advert.
class UIDailyRewardListView : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnClose;
    std::vector<engine::WeakRef<UIDailyRewardItem>> listUIDailyReward;
    engine::WeakRef<engine::Button> btnClaim;
    engine::WeakRef<engine::Button> btnWatchAds;
    engine::WeakRef<UIDailyRewardItem> currentItem;
    engine::WeakRef<engine::Text> txtReceived;
    int receivedCount = 0;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    int scaleValue = 1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void _OnShowCompleted() override;
    void _OnHideStart() override;

    void Init(GameData* data, RouteFlowLink* router, UIManager* manager);
    // Claims the current day; without a claim to make the calendar just hides.
    void OnClaim();
    void FillData();
    void UpdateTextReceived();
    bool canClaim() const { return _canClaim; }

private:
    void InitData(std::vector<DailyRewardItem>& days);
    void OnReward(Tolvane::ADTYPE type);
    void SetNativeBanner(bool show);
    engine::Routine DelayShowClose();

    bool _canClaim = false;
    bool dataReady_ = false;
    bool mrecShown_ = false;
    engine::RoutineHandle delayShowClose_;
    AdvertRewardListener adverts_;
};
