#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/app/data/enums.h"
#include "game/app/data/item_rules.h"

struct CarData;
struct UpgradeItem;
struct DataCarBase;

// The texts and figures the garage screens show, as plain functions of the tables.
namespace GarageRules {

// Owned over all: 2 of 10 read "<color=#ffff00ff>2</color>/10" (a yellow 2, then /10).
std::string OwnedCounter(int owned, int total);

// A stat row's gain of one more level in per cent, rounded to a tenth with halves to even and
// written without trailing zeros: "2.5%", "2.4%". Empty at the maximum level.
std::string UpgradeGain(UpgradeItem& item, float scale);
// A bar's fill for a stat value: a full bar is 300.
float BarFill(float value);

// The radar chart's four values in axis order (handling, brake, speed, accel) as percentages
// of its radius, each the stat's value divided by 3.
std::array<float, 4> RadarValues(CarData& bike, float scale);
// The axis of the largest value, the first in axis order on equal values.
int RadarMarkerAxis(const std::array<float, 4>& values);

// What the bike shop's buy button shows for a bike.
struct BuyButtonLook {
    bool priceGroup = true;  // icon and price; else the label
    bool coin = false, cash = false, ads = false;
    bool iconsKept = false;  // icons left as they were
    std::string price;       // the price group's text
    std::string label;       // the label's text
};
// `eventsWord` is the localised word for the events.
BuyButtonLook BikeBuyButton(const DataCarBase& bike, const std::string& eventsWord);

// A customise cell's price text: "Day 3" for a calendar item, "1/3" for adverts, else the price.
std::string ItemPrice(const DataCarBase& item);

}  // namespace GarageRules
