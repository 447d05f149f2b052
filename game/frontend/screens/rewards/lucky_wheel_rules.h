#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/app/data/reward_tables.h"

namespace engine {
class Random;
}

// How the next spin is paid: the day's free spins first, then adverts while the day's spin
// count is at most 4, then cash at a price that grows with each spin.
enum class SpinType { Free = 0, Ads = 1, Cash = 2 };
struct SpinMode {
    SpinType type = SpinType::Free;
    int price = 0;  // cash, for Cash only
};
SpinMode ChooseSpinMode(int freeSpin, int spinCount);

// The wheel's draw and turn. Cells sit at i x 360 / n degrees; a spin ends at a whole number
// of turns plus the offset, less the drawn cell's angle, so the drawn cell stops under the
// pointer. That holds while the offset stays inside one cell, which bounds the table size.
class LuckyWheel {
public:
    static constexpr float kAngleOffset = 15.0f;
    static constexpr int kFullCircles = 5;
    static constexpr float kSpinSeconds = 5.0f;
    static constexpr size_t kMinCells = kWheelCellsMin;
    static constexpr size_t kMaxCells = kWheelCellsMax;
    static bool SizeSupported(size_t cells) { return cells >= kMinCells && cells <= kMaxCells; }

    // The cells' rates in order; their running sums are the draw's thresholds.
    explicit LuckyWheel(const std::vector<float>& rates);

    size_t cells() const { return angles_.size(); }
    float CellAngle(int cell) const;
    float CumulativeRate(int cell) const;

    // The first cell whose running rate reaches `roll`; `previous` when none does.
    int CellForRoll(int roll, int previous) const;
    // A roll from 0 to 100 inclusive over the rates; with `randomReward` off the second cell.
    int Draw(engine::Random& random, bool randomReward, int previous) const;

    float FinalAngle(int cell) const;
    // 2t^5 - 5t^4 + 4t^3 of the spin's share of its 5 s, within 0..1.
    static float Ease(float t);
    float AngleAt(float startAngle, float finalAngle, float elapsed) const;
    // The cell under the pointer at a wheel angle.
    int CellUnderPointer(float wheelAngle) const;

private:
    std::vector<float> angles_;
    std::vector<float> cumulative_;
};

// A cell's amount: in full below 10000, else thousands and "K".
std::string WheelCellLabel(int value);
