#pragma once

#include <string>

// What the menu pilot buys at home before a race, as a player saving up would: one upgrade of
// the current bike's lowest stat when its price is in reach, else the cheapest bike for coins
// or cash it can pay for; through the garage screen's upgrade panel and the shop's rules.
class PilotShop {
public:
    // One purchase if one is affordable; what was bought ("upgrade speed of bike 1 to level 1")
    // or empty.
    static std::string BuyOne();
    // "coins 1200 cash 15": the player's balances now.
    static std::string Balance();
};
