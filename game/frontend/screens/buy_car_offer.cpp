/*
 * Decides which bike to offer, what its popup shows and what each tap or watched advert leads to.
 * Open takes a bike, usable from FindOfferedBike; the On... handlers then return an Outcome for
 * the caller to act on. Every successful path ends in Succeed, which marks the bike owned and
 * closes the offer, so later events come back as Ignored.
 */
#include "game/frontend/screens/buy_car_offer.h"

#include "game/app/data/car_data.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/word_ids.h"
#include "platform/core/format.h"

// The result points into `bikes`, so it stays valid only while that vector does not move its
// elements.
CarData* BuyCarOffer::FindOfferedBike(std::vector<CarData>& bikes) {
    for (CarData& bike : bikes) {
        if (bike.isOwner) continue;
        switch (bike.unLockType) {
            case UNLOCKTYPE::Coin:
            case UNLOCKTYPE::Cash:
            case UNLOCKTYPE::Ads:
            case UNLOCKTYPE::Free:
                return &bike;
            default:
                break;
        }
    }
    return nullptr;
}

int BuyCarOffer::AdvertsNeeded(const CarData& bike) {
    // For an advert bike unlockPrice is a number of adverts, not money.
    return bike.unLockType == UNLOCKTYPE::Ads ? bike.unlockPrice : bike.priceAds;
}

std::string BuyCarOffer::AdvertText(const CarData& bike) {
    if (bike.unLockType == UNLOCKTYPE::Free) return ToUpperText(LocalizedWord(WordIDs::claim));
    // With 2 adverts counted and 5 needed this reads "2/5".
    return engine::Format("{0}/{1}", bike.adsCount, AdvertsNeeded(bike));
}

BuyCarLayout BuyCarOffer::LayoutFor(const CarData& bike) {
    BuyCarLayout layout;
    layout.advertButton = true;
    layout.advertIcon = bike.unLockType != UNLOCKTYPE::Free;
    layout.advertText = AdvertText(bike);
    const bool priced = bike.unLockType == UNLOCKTYPE::Coin || bike.unLockType == UNLOCKTYPE::Cash;
    layout.buyButton = priced;
    layout.coinIcon = bike.unLockType == UNLOCKTYPE::Coin;
    layout.cashIcon = bike.unLockType == UNLOCKTYPE::Cash;
    // An advert bike's unlockPrice is a count, so it is kept out of the price.
    layout.price = priced ? bike.unlockPrice : 0;
    return layout;
}

void BuyCarOffer::Open(CarData* bike) {
    bike_ = bike;
    open_ = bike != nullptr;
}

bool BuyCarOffer::isOpen() const {
    // Ownership is checked as well as the flag, because the bike can become owned by another route
    // while the offer is open.
    return open_ && bike_ && !bike_->isOwner;
}

BuyCarOffer::Outcome BuyCarOffer::OnAdvertButton() {
    if (!isOpen()) return Outcome::Ignored;
    if (bike_->unLockType == UNLOCKTYPE::Free) return Succeed();
    return Outcome::RequestAdvert;
}

BuyCarOffer::Outcome BuyCarOffer::OnAdvertWatched() {
    if (!isOpen() || bike_->unLockType == UNLOCKTYPE::Free) return Outcome::Ignored;
    ++bike_->adsCount;
    // At or past the count: a bike whose needed count was lowered still unlocks.
    if (bike_->adsCount >= AdvertsNeeded(*bike_)) return Succeed();
    return Outcome::Progress;
}

BuyCarOffer::Outcome BuyCarOffer::OnBuy(int balance) {
    if (!isOpen()) return Outcome::Ignored;
    if (bike_->unLockType != UNLOCKTYPE::Coin && bike_->unLockType != UNLOCKTYPE::Cash)
        return Outcome::Ignored;
    // A balance equal to the price is enough. Nothing is deducted here, so taking the money is
    // left to the caller.
    if (balance < bike_->unlockPrice) return Outcome::NotEnoughMoney;
    return Succeed();
}

CurrencyType BuyCarOffer::priceCurrency() const {
    return bike_ && bike_->unLockType == UNLOCKTYPE::Cash ? CurrencyType::Cash : CurrencyType::Coin;
}

BuyCarOffer::Outcome BuyCarOffer::Succeed() {
    // bike_ is kept, so bike() and priceCurrency() still answer after the success.
    bike_->isOwner = true;
    open_ = false;
    return Outcome::Success;
}
