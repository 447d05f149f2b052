#pragma once

#include <string>
#include <vector>

#include "game/app/data/enums.h"

struct CarData;

// What the buy-bike popup shows for its bike.
struct BuyCarLayout {
    bool advertButton = false;
    bool advertIcon = false;
    std::string advertText;  // "{watched}/{needed}" or "CLAIM"
    bool buyButton = false;
    bool coinIcon = false;
    bool cashIcon = false;
    int price = 0;  // shown on the buy button
};

// The offer of the next bike after a race: the first bike not owned that coins, cash, adverts
// or nothing can obtain. One offer succeeds at most once: once the bike is owned, or the offer
// has been closed, taps and advert rewards change nothing.
class BuyCarOffer {
public:
    enum class Outcome {
        Ignored,         // no open offer, or the bike is owned already
        RequestAdvert,   // ask for a rewarded advert
        Progress,        // one more advert counted, not yet enough
        Success,         // the bike is the player's
        NotEnoughMoney,  // the balance is below the price
    };

    // The bike to offer from the table, in table order; null when none qualifies.
    static CarData* FindOfferedBike(std::vector<CarData>& bikes);
    static BuyCarLayout LayoutFor(const CarData& bike);
    // Adverts needed: the price of an advert bike, else the offer's advert count.
    static int AdvertsNeeded(const CarData& bike);
    static std::string AdvertText(const CarData& bike);

    // Opens an offer of `bike` (may be null: nothing to offer).
    void Open(CarData* bike);
    // The offer is over (the popup hides); later taps and rewards are ignored.
    void Close() { open_ = false; }
    bool isOpen() const;
    CarData* bike() const { return bike_; }

    // The advert button: a free bike succeeds at once, the others ask for an advert.
    Outcome OnAdvertButton();
    // A completed advert of this offer: counts it, and succeeds once enough are watched.
    Outcome OnAdvertWatched();
    // The buy button, with the player's balance in the bike's currency.
    Outcome OnBuy(int balance);
    // The currency a bought bike is paid in.
    CurrencyType priceCurrency() const;

private:
    Outcome Succeed();

    CarData* bike_ = nullptr;
    bool open_ = false;
};
