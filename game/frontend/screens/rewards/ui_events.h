#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/app/data/event_level_data.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/rewards/event_stage_rules.h"
#include "game/frontend/screens/rewards/event_ticket_rules.h"
#include "game/frontend/screens/rewards/reward_reveal.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class GameData;
class RouteFlowLink;
class UIAnimButtonEvent;
class UIEvents;
class UIManager;

// One stage cell of an event screen.
class UISelectEvent : public engine::Component {
public:
    engine::WeakRef<engine::Button> m_button;
    engine::WeakRef<engine::GameObject> bgNormal;
    engine::WeakRef<engine::GameObject> bgSelect;
    engine::WeakRef<engine::GameObject> bgComplete;
    engine::WeakRef<engine::Text> txtNumber;
    engine::WeakRef<engine::Text> txtName;
    engine::WeakRef<engine::Image> thumbItemEvent;
    engine::WeakRef<engine::Text> txtValueReward;
    engine::WeakRef<engine::GameObject> groupChest;
    engine::WeakRef<UIAnimButtonEvent> animButtonEvent;
    EventLevelData* data = nullptr;
    GameData* dataManager = nullptr;
    UIEvents* uiEvent = nullptr;

    void Start() override;
    void SetData(EventLevelData* stage, UIEvents* screen, GameData* manager);
    void FillData();
    void FillStatus();

private:
    void OnClaimReward();
};
// Event F's cells are the same cells; the screen's policy tells them apart.
using UISelectEventF = UISelectEvent;

// Builds a stage cell under the list; set by the screen's builder.
using EventCellFactory = std::function<UISelectEvent&(engine::Transform& parent)>;

// One weekly event's screen: its stages, time left, race tickets and race button. Event E's
// and F's screens differ only by their policy. A claimed stage and the prize it pays are saved
// together when the stage is tapped; the reveal after it is a show.
class UIEvents : public PopupBase {
public:
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel;
    engine::WeakRef<engine::RectTransform> viewPort;
    engine::WeakRef<engine::Text> txtTimeRemainingEvent;
    engine::WeakRef<engine::Text> txtTimeRemainingClaimTicket;
    engine::WeakRef<engine::Text> txtFreeTicket;
    engine::WeakRef<engine::Button> btnRace;
    engine::WeakRef<engine::GameObject> groupBtn;
    engine::WeakRef<engine::Image> thumbGrandReward;
    EventCellFactory itemPrefab;
    engine::WeakRef<engine::Transform> Content;
    std::vector<engine::WeakRef<UISelectEvent>> listItemSelectEvent;
    engine::WeakRef<engine::Button> btnGroupGift;
    RewardGifts gifts;
    engine::WeakRef<engine::GameObject> ContentEvent;
    engine::WeakRef<engine::GameObject> BG;
    engine::WeakRef<engine::Button> btnNext;
    engine::WeakRef<engine::GameObject> popRaceFail;
    engine::WeakRef<engine::Button> btnCloseRaceFail;
    engine::WeakRef<engine::Button> btnFullTicket;
    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    engine::WeakRef<UISelectEvent> currentItemEvent;
    bool canPlay = true;
    EventScreenPolicy policy = EventScreenPolicy::For(EventsType::EventE);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void Update() override;

    void Init(GameData* data, RouteFlowLink* router, UIManager* manager);
    // Pays a claimed stage.
    void OnClaimReward(UISelectEvent* cell);
    void AutoScroll();

    EventLevelDatas* table() const;

private:
    void Fill();
    void ResetGift();
    void OnRace();
    void OnNextAction();
    void OnHideGroupGift();
    void OnFullTicket();
    void OnReward(Tolvane::ADTYPE type);
    void ExcuteAnim(int coins, int cash);
    void RefreshTickets();
    void GrantBike(int bikeId);
    std::optional<TicketWallet> wallet() const;

    // What the next button does after a bike claim: race on, or reveal the stage's money.
    enum class NextStep { Race, RevealMoney };
    NextStep nextStep_ = NextStep::Race;
    StagePrize pendingReveal_;
    AdvertRewardListener adverts_;
};

// Event F's screen.
class UIEventF : public UIEvents {
public:
    UIEventF() { policy = EventScreenPolicy::For(EventsType::EventF); }
};
