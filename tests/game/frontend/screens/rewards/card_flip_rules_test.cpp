/*
 * Plays the card game on a bare board with seeded random numbers, so a failure repeats. Deal
 * shuffles nine cards and clears the turns, Turn reveals one and returns a kind once its third
 * card shows, and the tests read kindAt to choose the cards they need from any shuffle.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "game/frontend/screens/rewards/card_flip_rules.h"
#include "platform/core/random.h"

namespace {

TEST(CardFlipRules, EveryDealHoldsThreeOfEachKindInChangingOrder) {
    engine::Random random(11);
    CardBoard board;
    std::map<std::vector<int>, int> orders;
    for (int deal = 0; deal < 200; ++deal) {
        board.Deal(random);
        std::map<FlipDataType, int> count;
        std::vector<int> order;
        for (int i = 0; i < CardBoard::kCards; ++i) {
            ++count[board.kindAt(i)];
            order.push_back(static_cast<int>(board.kindAt(i)));
            EXPECT_FALSE(board.turned(i));
        }
        EXPECT_EQ(count[FlipDataType::CASH], 3);
        EXPECT_EQ(count[FlipDataType::GOLD], 3);
        EXPECT_EQ(count[FlipDataType::BOX], 3);
        ++orders[order];
    }
    // Nine cards in three kinds of three can lie in 9! / (3! x 3! x 3!) = 1680 orders, so 200 fair
    // shuffles seldom repeat and 100 distinct ones is a loose limit.
    EXPECT_GT(orders.size(), 100u);
}

// The cards of each kind on a board, in board order.
std::map<FlipDataType, std::vector<int>> CardsByKind(const CardBoard& board) {
    std::map<FlipDataType, std::vector<int>> cards;
    for (int i = 0; i < CardBoard::kCards; ++i) cards[board.kindAt(i)].push_back(i);
    return cards;
}

TEST(CardFlipRules, TheThirdCardOfAKindWinsIt) {
    engine::Random random(5);
    CardBoard board;
    board.Deal(random);
    auto cards = CardsByKind(board);
    using K = FlipDataType;
    // Two cash, two gold, then a gold: the gold prize.
    for (int card : {cards[K::CASH][0], cards[K::CASH][1], cards[K::GOLD][0], cards[K::GOLD][1]})
        EXPECT_EQ(board.Turn(card), std::nullopt);
    // Turning the same card again must not raise the count, or two gold cards would be enough to
    // win.
    EXPECT_EQ(board.Turn(cards[K::GOLD][0]), std::nullopt);  // already turned: nothing
    EXPECT_EQ(board.countOf(K::GOLD), 2);
    EXPECT_EQ(board.Turn(cards[K::GOLD][2]), K::GOLD);
    // The turn is over: nothing more counts.
    EXPECT_EQ(board.Turn(cards[K::CASH][2]), std::nullopt);
    EXPECT_TRUE(board.won());
}

TEST(CardFlipRules, AtMostSevenCardsAreTurnedBeforeAPrize) {
    engine::Random random(9);
    CardBoard board;
    for (int deal = 0; deal < 50; ++deal) {
        // The same board is dealt again after a win, so Deal must also clear the turned cards, the
        // counts and the win.
        board.Deal(random);
        // Worst order: two of each kind first.
        auto cards = CardsByKind(board);
        std::vector<int> order;
        // Taking one card of each kind per round leaves two of each after six turns, so the
        // seventh card completes a kind whichever it is.
        for (int round = 0; round < 3; ++round)
            for (auto& [kind, list] : cards) order.push_back(list[static_cast<size_t>(round)]);
        int turned = 0;
        std::optional<FlipDataType> prize;
        for (int card : order) {
            ++turned;
            // The assignment inside the condition is meant: it keeps the prize for the checks
            // after the loop.
            if ((prize = board.Turn(card))) break;
        }
        EXPECT_EQ(turned, 7);
        ASSERT_TRUE(prize.has_value());
        EXPECT_EQ(board.turnedCount(), 7);
    }
}

}  // namespace
