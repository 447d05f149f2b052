/*
 * Runs one board of nine cards: Deal shuffles the kinds and clears the turn, then Turn flips cards
 * and counts them by kind until one kind reaches three.
 */
#include "game/frontend/screens/rewards/card_flip_rules.h"

#include <algorithm>
#include <vector>

#include "game/app/shared/helpers.h"

CardBoard::CardBoard() {
    // Before the first Deal the board is sorted: cards 0 to 2 share a kind, then 3 to 5, then 6 to
    // 8.
    for (int i = 0; i < kCards; ++i)
        kinds_[static_cast<size_t>(i)] = static_cast<FlipDataType>(i / kToWin);
}

void CardBoard::Deal(engine::Random& random) {
    // Card i of the sorted deck is of kind i / 3; one shuffle of that deck keeps three each.
    std::vector<FlipDataType> deck;
    for (int i = 0; i < kCards; ++i) deck.push_back(static_cast<FlipDataType>(i / kToWin));
    const std::vector<FlipDataType> order = Helpers::Shuffle(deck, random);
    std::copy(order.begin(), order.end(), kinds_.begin());
    turned_.fill(false);
    counts_.fill(0);
    won_ = false;
}

int CardBoard::turnedCount() const {
    return static_cast<int>(std::count(turned_.begin(), turned_.end(), true));
}

std::optional<FlipDataType> CardBoard::Turn(int card) {
    // The range is tested before the card indexes the array.
    if (won_ || card < 0 || card >= kCards || turned_[static_cast<size_t>(card)])
        return std::nullopt;
    turned_[static_cast<size_t>(card)] = true;
    const FlipDataType kind = kinds_[static_cast<size_t>(card)];
    if (++counts_[static_cast<size_t>(kind)] < kToWin) return std::nullopt;
    won_ = true;
    return kind;
}
