#pragma once

#include <optional>
#include <vector>

// The index a sweep over [start, end) reaches at `t`: up from start to the last cell, then
// back down, `loopCount` sweeps per unit of `t`.
int LerpIntPingPong(int start, int end, float t, int loopCount);

// The rule of the advert-paid multiplier under the reward panel: a highlight sweeps over the
// cells while the bar runs; a click freezes it and the advert pays the frozen cell's extra
// coins once.
class MultiplierBar {
public:
    // A new result: nothing frozen, the sweep at the first cell, stopped.
    void Reset(int rewardDefault);
    // Runs the sweep unless a click has frozen it.
    void Run();
    // Moves the sweep by `deltaTime` x `speed` over `cells` (their multipliers, left to right).
    void Advance(float deltaTime, float speed, const std::vector<int>& cells);
    // The click: the sweep stops where it is and its reward is kept for the payout.
    void Freeze();
    // The extra coins the advert earns (never negative), once per click; none without a click
    // or once taken.
    std::optional<int> TakePayout();

    bool isActive() const { return isActive_; }
    bool frozen() const { return frozenScale_.has_value(); }
    int currentItemIndex() const { return currentItemIndex_; }
    int rewardDefault() const { return rewardDefault_; }
    // The multiplied total under the highlight.
    int rewardScale() const { return rewardScale_; }
    // The multiplied total frozen by the click, else the one under the highlight.
    int shownReward() const { return frozenScale_.value_or(rewardScale_); }
    float time() const { return time_; }

private:
    bool isActive_ = false;
    float time_ = 0.0f;
    int currentItemIndex_ = 0;
    int rewardDefault_ = 0;
    int rewardScale_ = 0;
    std::optional<int> frozenScale_;
    bool paid_ = false;
};
