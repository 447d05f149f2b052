/*
 * Offers the player one bike, paid for by watching adverts or with coins or cash. SetData picks
 * the bike and opens offer_, which decides the outcome of each button; this class carries it out.
 * Both ways of paying meet in Obtained, which reports the bike, hides the popup and runs the
 * continuation. Init must come before SetData, and SetData before the popup is shown.
 */
#include "game/frontend/screens/ui_popup_buy_car.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/kit/word_ids.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

std::string Upper(std::string text) {
    // Works byte by byte. The unsigned char parameter is needed because std::toupper is undefined
    // for negative values, which plain char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIPopupBuyCar::Init(GameData* data, UIManager* manager) {
    dataManager = data;
    uiManager = manager;
}

void UIPopupBuyCar::Start() {
    BindButton(btnClose.get(), [this] { OnClose(); });
    BindButton(btnBuyAds.get(), [this] { OnBuyAds(); });
    BindButton(btnBuy.get(), [this] { OnBuy(); });
}

void UIPopupBuyCar::SetData(Action nextAction) {
    // Stored even when no bike is found; Obtained is what runs it, so closing the popup without a
    // bike does not.
    uiCompleteNext = std::move(nextAction);
    currentCarNull = false;
    currentCar =
        dataManager ? BuyCarOffer::FindOfferedBike(dataManager->carDatas.listCar) : nullptr;
    offer_.Open(currentCar);
    if (!currentCar) {
        // Tells the caller that there is nothing to offer. The layout is left as it was, so the
        // flag should be checked before showing the popup.
        currentCarNull = true;
        return;
    }
    ShowLayout();
}

void UIPopupBuyCar::ShowLayout() {
    if (!currentCar) return;
    if (thumbCar) thumbCar->SetSprite(engine::Sprites::Load(currentCar->itemThumb));
    const BuyCarLayout layout = BuyCarOffer::LayoutFor(*currentCar);
    if (btnBuyAds) btnBuyAds->gameObject().SetActive(layout.advertButton);
    SetActive(iconAds, layout.advertIcon);
    if (txtBuyAds) txtBuyAds->SetText(layout.advertText);
    if (btnBuy) btnBuy->gameObject().SetActive(layout.buyButton);
    // With the buy button hidden, the price and currency icons are not updated and keep their
    // earlier values.
    if (!layout.buyButton) return;
    SetActive(iconCoin, layout.coinIcon);
    SetActive(iconCash, layout.cashIcon);
    if (txtPrice) txtPrice->SetText(std::to_string(layout.price));
}

void UIPopupBuyCar::OnEnable() {
    AdsGateway* ads = AdsGateway::Current();
    engine::Event<Tolvane::ADTYPE>* event = ads ? ads->RewardCompleted() : nullptr;
    if (!event) return;
    // Subscribed only while enabled. The handle and the gateway are both kept, since OnDisable
    // needs them to undo exactly this subscription.
    rewardHandle_ = event->Subscribe([this](Tolvane::ADTYPE type) { OnRewardComplete(type); });
    adsSubscribed_ = ads;
}

void UIPopupBuyCar::OnDisable() {
    // Only from the controller still registered: one that went has taken its event along.
    if (adsSubscribed_ && AdsGateway::Current() == adsSubscribed_)
        if (auto* event = adsSubscribed_->RewardCompleted()) event->Unsubscribe(rewardHandle_);
    // Cleared so that a further OnDisable without a new subscription does not unsubscribe the old
    // handle again.
    adsSubscribed_ = nullptr;
}

void UIPopupBuyCar::_OnHideStart() {
    offer_.Close();
}

void UIPopupBuyCar::OnBuyAds() {
    switch (offer_.OnAdvertButton()) {
        case BuyCarOffer::Outcome::RequestAdvert:
            // The callback is empty because the result comes back through the RewardCompleted
            // event, in OnRewardComplete. Without a gateway the button does nothing.
            if (AdsGateway* ads = AdsGateway::Current())
                ads->ShowReward(Tolvane::ADTYPE::BUY_CAR_COMPLETE, {});
            return;
        // Here the offer is already met, so the bike is handed over without another advert.
        case BuyCarOffer::Outcome::Success:
            Obtained();
            if (dataManager) dataManager->Save(false);
            return;
        default:
            return;
    }
}

void UIPopupBuyCar::OnRewardComplete(Tolvane::ADTYPE type) {
    // The event carries rewards of other placements too, so only this popup's own type may count
    // towards the offer.
    if (type != Tolvane::ADTYPE::BUY_CAR_COMPLETE) return;
    const BuyCarOffer::Outcome outcome = offer_.OnAdvertWatched();
    if (outcome == BuyCarOffer::Outcome::Ignored) return;
    if (txtBuyAds && currentCar) txtBuyAds->SetText(BuyCarOffer::AdvertText(*currentCar));
    if (outcome == BuyCarOffer::Outcome::Success) Obtained();
    // Saved for every outcome but Ignored, so an advert that does not yet complete the offer is
    // saved as well.
    if (dataManager) dataManager->Save(false);
}

void UIPopupBuyCar::OnBuy() {
    if (!dataManager || !dataManager->_player) return;
    // Read once and used for both the balance check and the charge, so the two cannot use
    // different currencies. Anything but Cash is treated as coins.
    const CurrencyType currency = offer_.priceCurrency();
    const int balance = currency == CurrencyType::Cash ? dataManager->_player->cashCurrency
                                                       : dataManager->_player->coinCurrency;
    switch (offer_.OnBuy(balance)) {
        case BuyCarOffer::Outcome::NotEnoughMoney:
            if (UIToast* toast = UIToast::Instance())
                toast->Toast(Upper(LocalizedWord(WordIDs::notenoughmoney)), false, ToastType::Error,
                             0.5f, false, true);
            return;
        case BuyCarOffer::Outcome::Success: {
            // Copied before Obtained, because the continuation it runs may call SetData and change
            // currentCar. The charge is a negative change: a price of 1500 is booked as -1500.
            const int price = currentCar->unlockPrice;
            Obtained();
            if (currency == CurrencyType::Cash)
                dataManager->OnCashCurrencyChanged(-price, "ClaimCarComplete");
            else
                dataManager->OnCoinCurrencyChanged(-price, "ClaimCarComplete");
            return;
        }
        default:
            return;
    }
}

void UIPopupBuyCar::OnClose() {
    Hide();
}

// Shared end of the advert and the money purchase. The router learns of the bike while currentCar
// is still this offer's, and the popup starts to hide before the continuation runs, so a screen
// opened there comes after the hide.
void UIPopupBuyCar::Obtained() {
    if (SoundFX* sounds = SoundFX::Instance()) sounds->unlockSnd();
    if (RouteFlowLink* router = RouteFlowLink::Current(); router && currentCar)
        router->OnBuyCar(*currentCar);
    Hide();
    if (uiCompleteNext) uiCompleteNext();
}
