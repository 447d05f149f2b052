/*
 * Settles a finished race against the game data: works out the reward, updates progress, then pays
 * coins and cash. The normal and the event path share this shape but keep their progress in
 * different places, the player's record and level modes for one, an event's stage table for the
 * other. Both change the data on every call, so each finished race must be settled once.
 */
#include "game/frontend/screens/race_payoff.h"

#include "game/app/data/game_data.h"

NormalRacePayoff PayNormalRace(GameData& data, const LevelData* level,
                               const std::vector<FakePlayerData>& rows, int coinsCollected,
                               int cashCollected) {
    NormalRacePayoff payoff;
    const int levelReward = level ? level->reward : 0;
    const int expReward = level ? level->expReward : 0;
    if (const FakePlayerData* player = FindPlayerRow(rows)) {
        payoff.rewards = NormalRaceRewards(*player, coinsCollected, levelReward);
        if (data._player)
            ApplyPlaceToRecord(NormalPlaceReward(player->order), data._player->userData);
    } else {
        // Without a player row there is no place bonus, but the collected coins and the level's
        // reward are still paid.
        payoff.rewards.totalReward = coinsCollected + levelReward;
    }
    // A lower rank is better: with a limit of 3, places 1 to 3 win and place 4 does not.
    payoff.canWin = payoff.rewards.rank <= data.remoteConfig.MinRankToWin;
    if (data._player) {
        UserData& record = data._player->userData;
        if (payoff.canWin) {
            record.totalLose = 0;
            // The mode and the star total go in by reference, so a win can move the data on to the
            // next mode here.
            payoff.progression = AdvanceAfterWin(data.levelDatas, data.currentModeType,
                                                 payoff.rewards.star, data._player->totalstar);
            data.CaculateExperience(expReward);
        } else {
            ++record.totalLose;
        }
    }
    data.OnCoinCurrencyChanged(payoff.rewards.totalReward, "LevelComplete");
    data.OnCashCurrencyChanged(cashCollected, "LevelComplete");
    return payoff;
}

EventRacePayoff PayEventRace(GameData& data, EventsType kind, const EventLevelData* stage,
                             const std::vector<FakePlayerData>& rows, int coinsCollected,
                             int cashCollected) {
    EventRacePayoff payoff;
    const int stageReward = stage ? stage->reward : 0;
    if (const FakePlayerData* player = FindPlayerRow(rows))
        payoff.rewards = EventRaceRewards(*player, coinsCollected, stageReward);
    else
        payoff.rewards.totalReward = coinsCollected + stageReward;
    EventLevelDatas& table =
        kind == EventsType::EventF ? data.eventFLevelDatas : data.eventELevelDatas;
    // The stage is chosen by the table's own index, not by `stage`, and whatever place the player
    // took.
    payoff.stageCompleted = CompleteEventStage(table);
    data.CaculateExperience(stage ? stage->expReward : 0);
    data.OnCoinCurrencyChanged(payoff.rewards.totalReward, "EventComplete");
    data.OnCashCurrencyChanged(cashCollected, "EventComplete");
    data.SaveEventData();
    return payoff;
}
