#pragma once

#include <vector>

#include "game/app/data/flip_image_data.h"
#include "game/frontend/kit/popup_base.h"
#include "game/frontend/screens/rewards/card_flip_rules.h"
#include "game/frontend/screens/rewards/reward_reveal.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class GameData;
class UIAnimButtonHome;
class UIFlipImage;
class UIManager;

// One card of the board: its back, its face and whether it has been turned.
class UIFlipImageItem : public engine::Component {
public:
    engine::WeakRef<engine::Button> m_Button;
    engine::WeakRef<engine::Image> CardUnlock;
    engine::WeakRef<engine::Transform> CardLock;
    FlipDataType type = FlipDataType::CASH;
    UIFlipImage* uiFlipImage = nullptr;
    int index = 0;  // place on the board
    bool checkClick = false;

    void Start() override;
    void Init(UIFlipImage* screen) { uiFlipImage = screen; }
    void FillData(const FlipImageData& data, bool checkCanFlipImage);

private:
    void OnTurn();
};

// The card-flip game: the third card of a kind wins that kind's prize. The prize and the
// used turn are paid and saved the moment the third card turns; what follows is a show.
class UIFlipImage : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnMoreTurn;
    engine::WeakRef<engine::Text> txtPlayTurn;
    engine::WeakRef<engine::Text> txtRewardCoinBox;
    engine::WeakRef<engine::Text> txtRewardCashBox;
    engine::WeakRef<engine::Text> txtRewardCoin;
    engine::WeakRef<engine::Text> txtRewardCash;
    engine::WeakRef<engine::Button> btnFlipFail;
    engine::WeakRef<engine::Button> btnMoreTurnFlipFail;
    engine::WeakRef<engine::Button> btnCloseFlipFail;
    engine::WeakRef<engine::GameObject> popFlipFail;
    engine::WeakRef<engine::Button> btnGroupGift;
    RewardGifts gifts;
    engine::WeakRef<UIAnimButtonHome> giftAnim;
    std::vector<engine::WeakRef<UIFlipImageItem>> uIFlipImageItems;
    GameData* dataManager = nullptr;
    UIManager* uiManager = nullptr;
    bool canPlay = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void _OnShowStart() override;
    void _OnHideStart() override;

    void Init(GameData* data, UIManager* manager);
    // A card was turned.
    void OnCardTurned(int index);
    const CardBoard& board() const { return board_; }

private:
    void Fill();
    void OnRewardGift(FlipDataType type);
    void ExcuteAnim(int coins, int cash);
    void OnClaim();
    void OnMoreTurn();
    void OnReward(Tolvane::ADTYPE type);
    void SetNativeBanner(bool show);
    const FlipImageData* PrizeOf(FlipDataType type) const;

    CardBoard board_;
    AdvertRewardListener adverts_;
};
