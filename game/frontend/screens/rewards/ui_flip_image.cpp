/*
 * Plays a card-flip board whose win is paid before it is shown. Fill deals a new board and draws
 * its cards face down; a tapped card animates itself and reports its place to the screen, which
 * asks the board whether that turn wins. A win takes one free turn, adds the prize, saves, locks
 * the cards and starts the gift reveal. Closing the reveal deals again, as does a rewarded advert,
 * which first adds a turn. Card places and board places share one index, set in Init, so Init has
 * to run before cards are turned.
 */
#include "game/frontend/screens/rewards/ui_flip_image.h"

#include <string>

#include "game/app/data/game_data.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_anim_button_home.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/core/random.h"
#include "platform/device/vibration.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowButton(const engine::WeakRef<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void UIFlipImageItem::Start() {
    BindButton(m_Button.get(), [this] { OnTurn(); });
}

// Returns the card to its face-down state for a new deal. The face gets its picture now but stays
// hidden until the turn.
void UIFlipImageItem::FillData(const FlipImageData& data, bool checkCanFlipImage) {
    type = data.type;
    if (CardUnlock) {
        CardUnlock->SetSprite(engine::Sprites::Load(data.sprite));
        // A flip from the previous deal may still be running and would go on changing the scale
        // after the reset, so it is stopped first.
        engine::DOKill(CardUnlock->transform(), false);
        CardUnlock->transform().SetLocalScale(engine::Vector3::one());
        CardUnlock->gameObject().SetActive(false);
    }
    checkClick = false;
    if (CardLock) {
        engine::DOKill(*CardLock, false);
        CardLock->SetLocalScale(engine::Vector3::one());
        CardLock->gameObject().SetActive(true);
    }
    if (m_Button) m_Button->SetInteractable(checkCanFlipImage);
}

void UIFlipImageItem::OnTurn() {
    // One turn per deal: a second tap on the same card would otherwise report its place to the
    // board twice. FillData clears the flag.
    if (checkClick) return;
    checkClick = true;
    engine::WeakRef<UIFlipImageItem> self(this);
    if (CardLock) {
        // Back and face animate at the same time: the back closes in 0.05 seconds and is then
        // hidden, while the face opens from zero width in 0.2.
        engine::DOScaleX(*CardLock, 0.0f, 0.05f).OnComplete([self] {
            if (self && self->CardLock) self->CardLock->gameObject().SetActive(false);
        });
    }
    if (CardUnlock) {
        CardUnlock->gameObject().SetActive(true);
        CardUnlock->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
        engine::DOScaleX(CardUnlock->transform(), 1.0f, 0.2f);
    }
    // Reported after both animations have started, since a winning turn goes straight on to
    // payment and the reveal from this call.
    if (uiFlipImage) uiFlipImage->OnCardTurned(index);
}

void UIFlipImage::Start() {
    BindButton(btnMoreTurn.get(), [this] { OnMoreTurn(); });
    BindButton(btnMoreTurnFlipFail.get(), [this] {
        SetActive(popFlipFail, false);
        OnMoreTurn();
    });
    BindButton(btnCloseFlipFail.get(), [this] { SetActive(popFlipFail, false); });
    BindButton(btnGroupGift.get(), [this] { OnClaim(); });
    BindButton(btnFlipFail.get(), [this] { SetActive(popFlipFail, true); });
}

void UIFlipImage::Init(GameData* data, UIManager* manager) {
    dataManager = data;
    uiManager = manager;
    for (size_t i = 0; i < uIFlipImageItems.size(); ++i)
        if (uIFlipImageItems[i]) {
            uIFlipImageItems[i]->Init(this);
            // The index is the card's position in the list, empty slots included, and must match
            // the place Fill reads from the board.
            uIFlipImageItems[i]->index = static_cast<int>(i);
        }
    if (!dataManager) return;
    const auto amounts = [this](FlipDataType type) {
        const FlipImageData* prize = PrizeOf(type);
        // A kind missing from the table gives a default-built entry, so the texts below need no
        // null check.
        return prize ? *prize : FlipImageData();
    };
    if (txtRewardCoinBox)
        txtRewardCoinBox->SetText(std::to_string(amounts(FlipDataType::BOX).valueCoinReward));
    if (txtRewardCashBox)
        txtRewardCashBox->SetText(std::to_string(amounts(FlipDataType::BOX).valueCashReward));
    if (txtRewardCoin)
        txtRewardCoin->SetText(std::to_string(amounts(FlipDataType::GOLD).valueCoinReward));
    if (txtRewardCash)
        txtRewardCash->SetText(std::to_string(amounts(FlipDataType::CASH).valueCashReward));
}

// Gives the first entry of the kind, as a pointer into the data manager's list, or null when there
// is none or no manager is set.
const FlipImageData* UIFlipImage::PrizeOf(FlipDataType type) const {
    if (!dataManager) return nullptr;
    for (const FlipImageData& prize : dataManager->flipImageDatas.listFlipImageData)
        if (prize.type == type) return &prize;
    return nullptr;
}

void UIFlipImage::OnEnable() {
    adverts_.Listen([this](Tolvane::ADTYPE type) { OnReward(type); });
}

void UIFlipImage::OnDisable() {
    gifts.Kill();
    adverts_.Stop();
}

void UIFlipImage::_OnShowStart() {
    if (uiManager) {
        UIManager* manager = uiManager;
        manager->UpdateTopBar(
            true, [manager] { manager->SetUIActive(UIGameState::Home); }, "FlipImage", false, true);
    }
    Fill();
    // Matched by the call in _OnHideStart, which turns the banner back on.
    SetNativeBanner(false);
}

void UIFlipImage::_OnHideStart() {
    SetNativeBanner(true);
}

void UIFlipImage::SetNativeBanner(bool show) {
    RouteFlowLink* router = RouteFlowLink::Current();
    if (!router || !router->gameLoaded()) return;
    // The banner is left alone unless the remote setting asks for fewer banners, both when hiding
    // and when showing.
    if (dataManager && dataManager->remoteConfig.DecreaseNativeBanner)
        router->SetShowNativeBanner(show);
}

void UIFlipImage::Fill() {
    // A missing player counts as zero turns, which locks the cards and shows the btnFlipFail
    // button.
    const int turns = dataManager && dataManager->_player ? dataManager->_player->freeFlipImage : 0;
    if (txtPlayTurn)
        txtPlayTurn->SetText(LocalizedWord(WordIDs::playturn) + ": " + std::to_string(turns));
    ShowButton(btnGroupGift, false);
    SetActive(popFlipFail, false);
    ShowButton(btnFlipFail, turns <= 0);
    gifts.Reset();
    // Dealing has to come before the loop, which reads each card's kind from the board. Cards
    // turned on the earlier board are lost, but no free turn is, as turns are charged on a win.
    board_.Deal(engine::GlobalRandom());
    for (size_t i = 0; i < uIFlipImageItems.size() && i < CardBoard::kCards; ++i) {
        if (!uIFlipImageItems[i]) continue;
        const FlipImageData* prize = PrizeOf(board_.kindAt(static_cast<int>(i)));
        // A kind without a table entry still gets a face of the right kind, so the card matches
        // the board.
        FlipImageData face = prize ? *prize : FlipImageData(board_.kindAt(static_cast<int>(i)), "");
        uIFlipImageItems[i]->FillData(face, turns > 0);
    }
}

void UIFlipImage::OnCardTurned(int index) {
    // Turn gives an empty result while the board is undecided, and then nothing is paid.
    if (const auto won = board_.Turn(index)) OnRewardGift(*won);
}

void UIFlipImage::OnRewardGift(FlipDataType type) {
    const FlipImageData* prize = PrizeOf(type);
    if (!prize || !dataManager || !dataManager->_player) return;
    // Paid now: the turn, coins and cash are saved before the show starts.
    --dataManager->_player->freeFlipImage;
    if (prize->valueCoinReward > 0)
        dataManager->OnCoinCurrencyChanged(prize->valueCoinReward, "FlipImage");
    if (prize->valueCashReward > 0)
        dataManager->OnCashCurrencyChanged(prize->valueCashReward, "FlipImage");
    dataManager->Save(false);
    canPlay = false;
    // Locks the cards not yet turned, so the finished board cannot be played on and pay a second
    // prize.
    for (const auto& card : uIFlipImageItems)
        if (card && card->m_Button) card->m_Button->SetInteractable(false);
    ExcuteAnim(prize->valueCoinReward, prize->valueCashReward);
}

void UIFlipImage::ExcuteAnim(int coins, int cash) {
    ShowButton(btnGroupGift, true);
    // The gift animation and the reveal may both outlast the screen, so each callback checks the
    // weak reference before using it.
    engine::WeakRef<UIFlipImage> self(this);
    auto reveal = [self, coins, cash] {
        if (!self) return;
        engine::Handheld::Vibrate(200);
        if (SoundFX* sounds = SoundFX::Instance()) sounds->vibrateSnd();
        self->gifts.Reveal(coins, cash, [self] {
            if (self) self->canPlay = true;
        });
    };
    // Without a gift animation the reveal starts at once; canPlay becomes true in its callback,
    // and the overlay could not be closed if it were skipped.
    if (!giftAnim) {
        reveal();
        return;
    }
    giftAnim->PreAnimIn();
    giftAnim->AnimIn(reveal);
}

void UIFlipImage::OnClaim() {
    // Blocks the tap until the reveal has ended, as Fill would reset the gifts in the middle of
    // it.
    if (!canPlay) return;
    if (uiManager) uiManager->UpdateMoney();
    Fill();
}

void UIFlipImage::OnMoreTurn() {
    AdvertRewardListener::Request(Tolvane::ADTYPE::FLIP_IMAGE);
}

// Adds a single turn for this advert type and saves it before the new deal, which then finds a
// turn and enables the cards.
void UIFlipImage::OnReward(Tolvane::ADTYPE type) {
    if (type != Tolvane::ADTYPE::FLIP_IMAGE || !dataManager || !dataManager->_player) return;
    ++dataManager->_player->freeFlipImage;
    dataManager->Save(false);
    Fill();
}
