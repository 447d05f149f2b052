/*
 * Applies the player-facing rules to the game's data: currency, experience and level-up rewards,
 * the current mode and bike, swapped levels and a full unlock. Currency changes pass through
 * clamped additions on the player record and are then saved. Level-up rewards take two steps,
 * since gaining experience only adds to pending amounts and a separate claim pays them into the
 * balances. Most entry points do nothing without a player record, while the lookups fall back to a
 * default or a null pointer.
 */
#include <cmath>
#include <limits>

#include "game/app/data/game_data.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace {

// Balances and experience stop at the integer limits instead of wrapping round.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The sum is formed in 64 bits before it is clamped, so adding 10 to a balance of 2147483640 gives
// 2147483647 instead of overflowing a signed integer.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    return Saturate(static_cast<int64_t>(a) + b);
}

// A float setting cut to an integer toward zero, kept inside the integer range.
int32_t TruncateToInt(float value) {
    // Casting NaN or an out-of-range float to an integer is undefined in C++, so these cases are
    // settled before the cast. The bound is 2147483648 because a float cannot hold 2147483647
    // exactly.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

// Dereferences the player record unchecked and does not save, so callers must test `_player` first
// and save afterwards.
void GameData::AddCoins(int32_t value) {
    _player->coinCurrency = SaturatingAdd(_player->coinCurrency, value);
}

void GameData::AddCash(int32_t value) {
    _player->cashCurrency = SaturatingAdd(_player->cashCurrency, value);
}

void GameData::OnCoinCurrencyChanged(int32_t _value, std::string_view /*placement*/) {
    if (_value == 0 || !_player) return;
    AddCoins(_value);
    Save(false);
}

void GameData::OnCashCurrencyChanged(int32_t _value, std::string_view /*placement*/) {
    if (_value == 0 || !_player) return;
    AddCash(_value);
    Save(false);
}

void GameData::CaculateExperience(int32_t _exp) {
    if (!_player) return;
    // The level from before the gain sets the target. At level 3 with 25 experience, a gain of 10
    // makes 35 against a target of 30, which leaves 5, moves to level 4 and adds 2000 * 4 + 1000 =
    // 9000 pending coins. One call raises the level by one at most.
    const int32_t level = _player->playerLevel;
    _player->currentExp = SaturatingAdd(_player->currentExp, _exp);
    // A level below 1 from a damaged file would make the target 0.
    const int64_t target = static_cast<int64_t>(std::max(level, 1)) * 10;
    if (_player->currentExp >= target) {
        _player->currentExp = static_cast<int32_t>(_player->currentExp % target);
        const int32_t reached = SaturatingAdd(level, 1);
        _player->playerLevel = reached;
        // From level 30 on the reward is cash instead of coins; level 30 itself adds 20 * 30 - 400
        // = 200.
        if (reached >= 30)
            currentCashReward = SaturatingAdd(currentCashReward, 20 * int64_t{reached} - 400);
        else
            currentCoinReward = SaturatingAdd(currentCoinReward, 2000 * int64_t{reached} + 1000);
    }
    Save(false);
}

void GameData::ClaimLevelupReward() {
    if (!_player) return;
    if (currentCoinReward > 0) AddCoins(currentCoinReward);
    if (currentCashReward > 0) AddCash(currentCashReward);
    // Clearing the pending amounts keeps a second claim from paying again. Without a player record
    // the early return leaves them pending.
    currentCoinReward = 0;
    currentCashReward = 0;
    Save(false);
}

int32_t GameData::GetTargetExp() const {
    return _player ? Saturate(int64_t{_player->playerLevel} * 10) : 10;
}

ModeLevelData* GameData::currentMode() {
    // A negative mode number turns into a huge unsigned index, so the single upper bound check
    // rejects it too.
    const auto index = static_cast<size_t>(EnumNumber(currentModeType));
    return index < levelDatas.listMode.size() ? &levelDatas.listMode[index] : nullptr;
}

CarData* GameData::currentCar() {
    auto& cars = carDatas.listCar;
    if (cars.empty()) return nullptr;
    if (!_player) return &cars[0];
    const int32_t id = _player->currentCarIndex;
    if (id < 1 || static_cast<size_t>(id) > cars.size()) {
        engine::Log::Warning("[DataManager] currentCarIndex " + std::to_string(id) +
                             " is not in the bike table, using bike 1");
        // The corrected id is written back, so later calls find a valid bike and do not log again.
        // It is not saved here.
        _player->currentCarIndex = 1;
        return &cars[0];
    }
    return &cars[static_cast<size_t>(id) - 1];
}

bool GameData::LoadAdsOpen() const {
    // The remote threshold counts only once both the language and the age have been chosen; until
    // then the answer is true.
    if (!_player || !(_player->chooseLang && _player->chooseAge)) return true;
    return remoteConfig.ShowRemoveAds >= percent;
}

void GameData::OnRateApp() {
    OnCoinCurrencyChanged(TruncateToInt(remoteConfig.BonusRate), "RaceApp");
}

// Swaps the content of two levels of the first mode, both given as 1-based positions. Only the
// fields that `LevelData::Clone` copies change places, so ids, ownership, stars and best times
// stay with their positions.
void GameData::ReAsignLevel(int32_t origin, int32_t target, bool _save) {
    if (levelDatas.listMode.empty()) return;
    auto& levels = levelDatas.listMode[0].listLevel;
    const auto count = static_cast<int32_t>(levels.size());
    if (target <= 0 || target == origin || target > count || origin <= 0 || origin > count) return;
    LevelData& from = levels[static_cast<size_t>(origin) - 1];
    LevelData& to = levels[static_cast<size_t>(target) - 1];
    LevelData kept;
    kept.Clone(from);
    from.Clone(to);
    to.Clone(kept);
    if (_save) {
        // The key carries the origin and the value the target: swapping 2 with 5 stores 5 under
        // `Level_2_select`.
        preferences_.SetInt(engine::Format("Level_{0}_select", origin), target);
        preferences_.Save();
    }
}

void GameData::UnlockAll() {
    if (!_player) return;
    _player->playerLevel = 12;
    wheelDatas.UnlockAll();
    helmetDatas.UnlockAll();
    clothesDatas.UnlockAll();
    colorDatas.UnlockAll();
    carDatas.UnlockAll();
    Save(false);
}
