/*
 * Works out what a spin costs, which cell it lands on and how the wheel turns to get there. The
 * constructor builds two lists of equal length from the rates, the cell angles and the running
 * sums. Draw picks a cell from the sums, FinalAngle makes it a stopping angle, AngleAt gives the
 * angle during the spin, and CellUnderPointer goes back from an angle to a cell.
 */
#include "game/frontend/screens/rewards/lucky_wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

SpinMode ChooseSpinMode(int freeSpin, int spinCount) {
    if (freeSpin > 0) return {SpinType::Free, 0};
    // A count of 5 costs 10, a count of 6 costs 15.
    if (spinCount > 4) return {SpinType::Cash, 5 * spinCount - 15};
    return {SpinType::Ads, 0};
}

LuckyWheel::LuckyWheel(const std::vector<float>& rates) {
    const size_t n = rates.size();
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        angles_.push_back(static_cast<float>(i) * 360.0f / static_cast<float>(n));
        sum += rates[i];
        cumulative_.push_back(sum);
    }
}

float LuckyWheel::CellAngle(int cell) const {
    return cell >= 0 && static_cast<size_t>(cell) < angles_.size()
               ? angles_[static_cast<size_t>(cell)]
               : 0.0f;
}

float LuckyWheel::CumulativeRate(int cell) const {
    return cell >= 0 && static_cast<size_t>(cell) < cumulative_.size()
               ? cumulative_[static_cast<size_t>(cell)]
               : 0.0f;
}

int LuckyWheel::CellForRoll(int roll, int previous) const {
    // Rates 50, 30, 20 give the sums 50, 80, 100: rolls 0 to 50 take cell 0, 51 to 80 cell 1, the
    // rest cell 2.
    for (size_t i = 0; i < cumulative_.size(); ++i)
        if (cumulative_[i] >= static_cast<float>(roll)) return static_cast<int>(i);
    return previous;
}

int LuckyWheel::Draw(engine::Random& random, bool randomReward, int previous) const {
    if (!randomReward) return 1;
    return CellForRoll(random.Range(0, 101), previous);
}

float LuckyWheel::FinalAngle(int cell) const {
    return kAngleOffset + (static_cast<float>(kFullCircles) * 360.0f - CellAngle(cell));
}

float LuckyWheel::Ease(float t) {
    const float t3 = t * t * t;
    const float e = 2.0f * t3 * t * t - 5.0f * t3 * t + 4.0f * t3;
    return std::clamp(e, 0.0f, 1.0f);
}

float LuckyWheel::AngleAt(float startAngle, float finalAngle, float elapsed) const {
    const float t = std::min(elapsed, kSpinSeconds) / kSpinSeconds;
    return startAngle + (finalAngle - startAngle) * Ease(t);
}

int LuckyWheel::CellUnderPointer(float wheelAngle) const {
    const int n = static_cast<int>(angles_.size());
    if (n < 2) return 0;
    const int sector = static_cast<int>(wheelAngle / angles_[1]);
    // With 8 cells FinalAngle(2) is 15 + 1800 - 90 = 1725; 1725 / 45 gives sector 38, -38 % 8 is
    // -6, and adding 8 leads back to cell 2.
    const int cell = (-sector) % n;
    return cell < 0 ? cell + n : cell;
}

std::string WheelCellLabel(int value) {
    if (value < 10000) return std::to_string(value);
    return std::to_string(value / 1000) + "K";
}
