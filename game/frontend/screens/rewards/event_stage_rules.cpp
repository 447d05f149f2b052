/*
 * Holds the rules of the event stages: the weekly reset, the prizes that replace bikes after week
 * one, the tap that claims a stage and the time left. TapStage only moves the status; PrizeOf says
 * what to pay, and the caller must do the paying.
 */
#include "game/frontend/screens/rewards/event_stage_rules.h"

#include "platform/core/format.h"

EventScreenPolicy EventScreenPolicy::For(EventsType kind) {
    EventScreenPolicy policy;
    policy.kind = kind;
    policy.grantsBikes = kind != EventsType::EventF;
    return policy;
}

bool ResetEventWeek(EventLevelDatas& table, int currentWeek) {
    // Weeks only move forward. A second call in the same week returns false and keeps the stages'
    // progress.
    if (table.currentWeek >= currentWeek) return false;
    for (EventLevelData& stage : table.listEventLevel) stage.statusEvent = StatusEvent::Normal;
    table.currentWeek = currentWeek;
    return true;
}

void SwapWeeklyPrize(EventLevelData& stage, const EventLevelDatas& table, int currentWeek) {
    if (currentWeek <= 1) return;
    const auto thumb = [&table](size_t i) {
        // A picture missing from a short list gives an empty name instead of reading past its end.
        return i < table.listThumbEvent.size() ? table.listThumbEvent[i] : std::string();
    };
    if (stage.typeEventReward == EventRewardType::SPECIAL) {
        // The new type matches neither branch, so swapping the same stage again changes nothing.
        stage.typeEventReward = EventRewardType::GOLDCASH;
        stage.valueCoinReward = 25000;
        stage.valueCashReward = 60;
        stage.itemThumb = thumb(4);
    } else if (stage.typeEventReward == EventRewardType::ITEM) {
        stage.typeEventReward = EventRewardType::GOLD;
        stage.valueCoinReward = 5000;
        stage.itemThumb = thumb(0);
    }
}

StageTap TapStage(EventLevelData& stage) {
    switch (stage.statusEvent) {
        case StatusEvent::Complete:
            // The status moves on before the prize is paid, so a second tap gets AlreadyClaimed.
            stage.statusEvent = StatusEvent::Claimped;
            return StageTap::Claim;
        case StatusEvent::Claimped:
            return StageTap::AlreadyClaimed;
        case StatusEvent::Normal:
            break;
    }
    return StageTap::NotComplete;
}

StagePrize PrizeOf(const EventLevelData& stage, const EventScreenPolicy& policy) {
    const bool bike = policy.grantsBikes && (stage.typeEventReward == EventRewardType::ITEM ||
                                             stage.typeEventReward == EventRewardType::SPECIAL);
    StagePrize prize;
    if (bike) prize.bikeId = stage.valueItemReward;
    // A bike stage pays only the bike; a special stage pays its money with it.
    if (!(policy.grantsBikes && stage.typeEventReward == EventRewardType::ITEM)) {
        prize.coins = stage.valueCoinReward;
        prize.cash = stage.valueCashReward;
    }
    return prize;
}

StageValue ValueOf(const EventLevelData& stage, const EventScreenPolicy& policy) {
    switch (stage.typeEventReward) {
        case EventRewardType::GOLD:
            return {false, std::to_string(stage.valueCoinReward)};
        case EventRewardType::CASH:
            return {false, std::to_string(stage.valueCashReward)};
        case EventRewardType::ITEM:
            if (policy.grantsBikes) return {false, std::string("X1")};
            return {false, std::nullopt};
        case EventRewardType::SPECIAL:
            if (policy.grantsBikes) return {true, std::nullopt};
            return {false, std::nullopt};
        case EventRewardType::GOLDCASH:
            // Coins and cash together do not fit one text, so the flag is set and no text given.
            return {true, std::nullopt};
    }
    return {};
}

EventTimeLeft TimeLeft(engine::DateTime endUtc, engine::DateTime nowUtc) {
    const engine::TimeSpan left = endUtc - nowUtc;
    EventTimeLeft result;
    result.text =
        engine::Format("{0:00}d {1:00}h{2:00}m", left.Days(), left.Hours(), left.Minutes());
    // Tested on the total, not the shown parts: with 30 seconds left the text reads 00d 00h00m,
    // but the event has not ended.
    result.ended = left.TotalMinutes() <= 0.0;
    return result;
}
