#pragma once

#include <array>
#include <optional>

#include "game/app/data/enums.h"

namespace engine {
class Random;
}

// One board of the card game: nine cards, three of each prize kind, in the order of one
// shuffle. The third card turned of a kind wins that kind and ends the turn, so at most
// seven cards are turned before a prize.
class CardBoard {
public:
    static constexpr int kCards = 9;
    static constexpr int kKinds = 3;
    static constexpr int kToWin = 3;

    CardBoard();

    // A fresh board: every card face down, the kinds in a new order.
    void Deal(engine::Random& random);

    FlipDataType kindAt(int card) const { return kinds_[static_cast<size_t>(card)]; }
    bool turned(int card) const { return turned_[static_cast<size_t>(card)]; }
    int turnedCount() const;
    // Cards of `kind` turned this turn.
    int countOf(FlipDataType kind) const { return counts_[static_cast<size_t>(kind)]; }

    // Turns a face-down card; the kind won when it is the third of its kind. A card already
    // turned, one outside the board, or any card after the prize does nothing.
    std::optional<FlipDataType> Turn(int card);
    bool won() const { return won_; }

private:
    std::array<FlipDataType, kCards> kinds_{};
    std::array<bool, kCards> turned_{};
    std::array<int, kKinds> counts_{};
    bool won_ = false;
};
