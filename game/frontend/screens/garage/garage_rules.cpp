/*
 * Turns bike and item tables into the texts and figures of the garage screens. The functions keep
 * no state, so a screen can call them in any order and again after each change.
 */
#include "game/frontend/screens/garage/garage_rules.h"

#include <algorithm>

#include "game/app/data/car_data.h"
#include "platform/core/format.h"
#include "platform/math/mathf.h"

namespace GarageRules {

std::string OwnedCounter(int owned, int total) {
    return "<color=#ffff00ff>" + std::to_string(owned) + "</color>/" + std::to_string(total);
}

std::string UpgradeGain(UpgradeItem& item, float scale) {
    // Tested first, so no value beyond the last level is asked for.
    if (item.level >= item.maxLevel) return {};
    const float current = item.GetcurrentValue(scale);
    const float upgraded = item.GetUpgradeValue(scale);
    // Avoids dividing by zero for a stat that starts from nothing.
    if (current == 0.0f) return "0%";
    const float gain = (upgraded - current) / current * 100.0f;
    // Scaling by 10 keeps one decimal: 40 to 41 is a gain of 2.5, rounded as 25 and shown as
    // "2.5%".
    return engine::ToString(engine::Mathf::Round(gain * 10.0f) / 10.0f) + "%";
}

float BarFill(float value) {
    // 150 fills half; 450 is held at a full bar.
    return std::clamp(value / 300.0f, 0.0f, 1.0f);
}

std::array<float, 4> RadarValues(CarData& bike, float scale) {
    // A stat of 300 gives 100, the full radius. Larger values are not clamped here, unlike in
    // BarFill.
    return {bike.valueHandling(scale) / 3.0f, bike.valueBrake(scale) / 3.0f,
            bike.valueSpeed(scale) / 3.0f, bike.valueAccel(scale) / 3.0f};
}

int RadarMarkerAxis(const std::array<float, 4>& values) {
    // The strict comparison keeps the earlier axis on a tie: {50, 70, 70, 40} gives 1.
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (values[static_cast<size_t>(i)] > values[static_cast<size_t>(best)]) best = i;
    return best;
}

BuyButtonLook BikeBuyButton(const DataCarBase& bike, const std::string& eventsWord) {
    BuyButtonLook look;
    switch (bike.unLockType) {
        case UNLOCKTYPE::DailyReward:
            look.priceGroup = false;
            look.label = "Unlock Day " + std::to_string(bike.unlockPrice);
            break;
        case UNLOCKTYPE::EventE:
            look.priceGroup = false;
            look.label = eventsWord;
            break;
        case UNLOCKTYPE::Ads:
            look.ads = true;
            look.price = engine::Format("{0}/{1}", bike.adsCount, bike.unlockPrice);
            break;
        case UNLOCKTYPE::Cash:
            look.cash = true;
            look.price = std::to_string(bike.unlockPrice);
            break;
        case UNLOCKTYPE::Coin:
            look.coin = true;
            look.price = std::to_string(bike.unlockPrice);
            break;
        default:
            // The price group stays on with an empty price.
            look.iconsKept = true;
            break;
    }
    return look;
}

std::string ItemPrice(const DataCarBase& item) {
    switch (item.unLockType) {
        case UNLOCKTYPE::DailyReward:
            return "Day " + std::to_string(item.unlockPrice);
        case UNLOCKTYPE::Ads:
            return engine::Format("{0}/{1}", item.adsCount, item.unlockPrice);
        default:
            // Event items land here too and show their plain number.
            return std::to_string(item.unlockPrice);
    }
}

}  // namespace GarageRules
