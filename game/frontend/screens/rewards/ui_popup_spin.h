#pragma once

#include <optional>
#include <vector>

#include "game/app/data/reward_tables.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/rewards/lucky_wheel_rules.h"
#include "game/frontend/screens/rewards/reward_reveal.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class GameData;
class RouteFlowLink;
class UIManager;

// One prize cell of the wheel: its icon, amount and highlight.
class UIGacharItem : public engine::Component {
public:
    engine::WeakRef<engine::Image> iconCoin;
    engine::WeakRef<engine::Image> iconCash;
    engine::WeakRef<engine::Image> iconSpin;
    engine::WeakRef<engine::Text> value;
    engine::WeakRef<engine::GameObject> onSelect;
    float rate = 0.0f;  // running rate of the cells up to this one
    RewardModel _data;

    void SetData(const RewardModel& data);
    void OnHighlight();
    void OnNormal();
};

// Builds a cell under the wheel's content; set by the screen's builder.
using GachaCellFactory = std::function<UIGacharItem&(engine::Transform& parent, size_t cells)>;

// The lucky wheel. The prize is drawn, paid and saved when the spin starts; the 5 s turn and
// the reveal after it only show it, so leaving mid-spin loses nothing and pays nothing twice.
class UIPopupSpin : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnSpin;
    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Button> btnClaim;
    engine::WeakRef<engine::GameObject> Circle;
    engine::WeakRef<engine::Transform> Arrow;
    GachaCellFactory GachaItem;
    const GachaData* gachaData = nullptr;
    engine::WeakRef<engine::Transform> GachaContent;
    engine::WeakRef<engine::GameObject> adsGroup;
    engine::WeakRef<engine::GameObject> cashGroup;
    engine::WeakRef<engine::Text> cashText;
    engine::WeakRef<engine::GameObject> RewardPanel;
    engine::WeakRef<engine::Image> Reward;
    std::string rewardCoin = "ui/icons/coin";
    std::string rewardCash = "ui/icons/cash";
    std::string rewardSpin = "ui/rewards/spin";
    engine::WeakRef<engine::Text> rewardTypeText;
    engine::WeakRef<engine::Text> txtValue;
    bool randomReward = true;
    engine::WeakRef<engine::Text> buttonText;
    SpinType spinType = SpinType::Free;
    int currentSpinPrice = 10;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    std::vector<engine::WeakRef<UIGacharItem>> listItemUI;
    int gachaAward = 0;
    int currentSector = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void Update() override;

    void InitGacha(GameData* data, RouteFlowLink* router, UIManager* manager);
    void OnSpin();
    void OnClaim();
    bool isStarted() const { return isStart_; }

private:
    void InitUI();
    void OnReward(Tolvane::ADTYPE type);
    void TurnWheel();
    void GiveAward();
    void PayAward(const RewardModel& prize);
    void UpdateCurrentSector(int sector);
    void OnClose();
    void SetStarted(bool started);
    void SetWheelAngle(float angle);

    std::optional<LuckyWheel> wheel_;
    bool isStart_ = false;
    float finalAngle_ = 0.0f;
    float startAngle_ = LuckyWheel::kAngleOffset;
    float currentLerpRotationTime_ = 0.0f;
    AdvertRewardListener adverts_;
};
