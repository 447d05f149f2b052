/*
 * Picks the one thing the home screen shows and records the choice in the player's data.
 * DecideHomeSuggestion asks DueTutorial first and turns to losses and free spins only if no
 * tutorial came up and useSuggestion is still set. DueTutorial clears that flag whenever it marks
 * a tutorial done, even when there is no helmet to give.
 */
#include "game/app/flow/home_suggestion.h"

#include "game/app/data/game_data.h"
#include "game/app/data/item_rules.h"

namespace {

bool SpeedUpgradeAffordable(GameData& data) {
    const CarData* bike = data.currentCar();
    // Has to come before element 0 is read, since the list may be empty.
    if (!bike || bike->listUpgradeItem.empty()) return false;
    const UpgradeItem& speed = bike->listUpgradeItem[0];
    return speed.level < speed.maxLevel &&
           data._player->coinCurrency >= bike->itemsPrice.upgradePrice;
}

// The first helmet in table order that the player lacks and that no calendar day gives.
const HelmetData* HelmetToGrant(const GameData& data) {
    for (const HelmetData& helmet : data.helmetDatas.listHelmet)
        if (!helmet.isOwner && helmet.unLockType != UNLOCKTYPE::DailyReward) return &helmet;
    return nullptr;
}

const CarData* FirstCoinBikeNotOwned(const GameData& data) {
    for (const CarData& bike : data.carDatas.listCar)
        if (!bike.isOwner && bike.unLockType == UNLOCKTYPE::Coin) return &bike;
    return nullptr;
}

// Tutorials in their order; the upgrade tutorial's turn ends the tutorials even when the
// upgrade cannot be paid for.
HomeSuggestion DueTutorial(GameData& data, bool& useSuggestion) {
    PlayerModel& player = *data._player;
    const int32_t wins = player.userData.totalWin;
    auto start = [&](TutorialID id, HomeSuggestionShow show, int32_t itemId = 0) {
        useSuggestion = false;
        data.SetTutorialDone(id);
        return HomeSuggestion{show, itemId};
    };
    if (wins >= 1 && !data.GetTutorialStatus(TutorialID::Upgrade)) {
        if (SpeedUpgradeAffordable(data))
            return start(TutorialID::Upgrade, HomeSuggestionShow::UpgradeTutorial);
        // Returning here holds back the later tutorials until the upgrade is affordable. The
        // tutorial is not marked done and the flag stays as it was, so a popup can still follow.
        return {};
    }
    // Needs two wins where the upgrade needs one. It is marked done before the search, so a table
    // with no fitting helmet uses the tutorial up.
    if (wins > 1 && !data.GetTutorialStatus(TutorialID::Helmet)) {
        useSuggestion = false;
        data.SetTutorialDone(TutorialID::Helmet);
        const HelmetData* helmet = HelmetToGrant(data);
        if (!helmet) return {};
        const int32_t id = helmet->id;
        ItemRules::Grant(data, CustomizeType::Helmet, id, false);
        data.Save(false);
        return {HomeSuggestionShow::HelmetTutorial, id};
    }
    if (player.playerLevel > 1 && player.freeGold && !data.GetTutorialStatus(TutorialID::FreeGold))
        return start(TutorialID::FreeGold, HomeSuggestionShow::FreeGoldTutorial);
    if (!data.GetTutorialStatus(TutorialID::BuyMoto)) {
        // Only the first unowned coin bike counts: if it costs 5000 and the player has 3000,
        // nothing is due, even with a cheaper bike further down.
        const CarData* bike = FirstCoinBikeNotOwned(data);
        if (bike && player.coinCurrency >= bike->unlockPrice)
            return start(TutorialID::BuyMoto, HomeSuggestionShow::BuyBikeTutorial, bike->id);
    }
    return {};
}

}  // namespace

HomeSuggestion DecideHomeSuggestion(GameData& data, bool& useSuggestion) {
    if (!data._player) return {};
    const HomeSuggestion tutorial = DueTutorial(data, useSuggestion);
    if (tutorial.show != HomeSuggestionShow::Nothing || !useSuggestion) return tutorial;
    PlayerModel& player = *data._player;
    // The second loss brings the popup and resets the count, so two more are needed for the next
    // one.
    if (player.userData.totalLose > 1) {
        player.userData.totalLose = 0;
        data.Save(false);
        return {HomeSuggestionShow::UpgradeNow, 0};
    }
    if (player.freeSpin > 0) return {HomeSuggestionShow::LuckyWheel, 0};
    return {};
}
