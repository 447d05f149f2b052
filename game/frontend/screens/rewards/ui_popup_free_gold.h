#pragma once

#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/rewards/reward_reveal.h"
#include "platform/core/date_time.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine
class GameData;
class UIManager;

// The free coin chest: 5000 coins free every 3 hours, then three more by rewarded adverts,
// then a countdown. Coins are paid and saved before the chest opens on screen.
class UIPopupFreeGold : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Button> btnClaim;
    engine::WeakRef<engine::GameObject> imgClose;
    engine::WeakRef<engine::GameObject> imgOpen;
    engine::WeakRef<engine::Button> btnRewardPanel;
    engine::WeakRef<engine::Transform> Reward;
    engine::WeakRef<engine::Text> txtValue;
    engine::WeakRef<engine::GameObject> iconAds;
    engine::WeakRef<engine::GameObject> claimInTime;
    engine::WeakRef<engine::Text> txtTime;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    engine::DateTime endTime;
    bool startCountTime = false;
    int rewardAmount = 5000;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void Update() override;

    void Init(GameData* data, UIManager* manager);
    void OnClaim();

private:
    void Fill();
    void OnReward(Tolvane::ADTYPE type);
    void ClampedGold();
    void FillRewardAds();
    void OnCloseReward();
    void OnClose();
    void ShowFreeClaim();
    void ShowCountdown();

    AdvertRewardListener adverts_;
};
