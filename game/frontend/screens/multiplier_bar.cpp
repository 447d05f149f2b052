/*
 * Turns running time into a cell index that sweeps to and fro, and that cell's multiplier into a
 * reward. Reset starts a result, Run and Advance move the sweep, Freeze keeps the reward and
 * TakePayout hands it out once. Products are formed in 64 bits and clamped to int.
 */
#include "game/frontend/screens/multiplier_bar.h"

#include <algorithm>
#include <cmath>

#include <cstdint>
#include <limits>

namespace {

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

int LerpIntPingPong(int start, int end, float t, int loopCount) {
    const float span = static_cast<float>(end - start);
    const float a = std::fmod(static_cast<float>(loopCount) * t, 2.0f);
    if (a < 1.0f) return static_cast<int>(std::floor(static_cast<float>(start) + a * span));
    // Over [0, 5), t = 0.5 and 1.5 both give 2; at the turn the formula below would give 5, one
    // past the last cell.
    if (a == 1.0f) return end - 1;
    return static_cast<int>(std::floor(static_cast<float>(end) - (a - 1.0f) * span));
}

void MultiplierBar::Reset(int rewardDefault) {
    isActive_ = false;
    time_ = 0.0f;
    currentItemIndex_ = 0;
    rewardDefault_ = rewardDefault;
    rewardScale_ = rewardDefault;
    frozenScale_.reset();
    paid_ = false;
}

void MultiplierBar::Run() {
    if (!frozen()) isActive_ = true;
}

void MultiplierBar::Advance(float deltaTime, float speed, const std::vector<int>& cells) {
    if (!isActive_) return;
    time_ += deltaTime * speed;
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    currentItemIndex_ = std::clamp(LerpIntPingPong(0, count, time_, 1), 0, count - 1);
    rewardScale_ =
        ClampToInt(int64_t{cells[static_cast<size_t>(currentItemIndex_)]} * rewardDefault_);
}

void MultiplierBar::Freeze() {
    isActive_ = false;
    // A second click keeps the first reward.
    if (!frozenScale_) frozenScale_ = rewardScale_;
}

std::optional<int> MultiplierBar::TakePayout() {
    if (!frozenScale_ || paid_) return std::nullopt;
    paid_ = true;
    // The base reward is taken off: 150 frozen over 50 pays 100.
    return ClampToInt(std::max<int64_t>(0, int64_t{*frozenScale_} - rewardDefault_));
}
