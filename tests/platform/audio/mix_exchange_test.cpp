/*
 * Passes mixer status reports through an exchange, first on one thread and then between two. The
 * reader sees the newest report once, and may miss older ones. Each report carries a frame number
 * derived from its serial, so the reader can tell whether the parts it received belong together.
 */
#include "platform/audio/mix_exchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;

namespace {

MixStatus Report(uint64_t serial) {
    MixStatus status;
    status.serial = serial;
    status.voices = {{static_cast<uint32_t>(serial), static_cast<int64_t>(10 * serial)}};
    return status;
}

TEST(MixExchangeTest, EachReportIsTakenOnceAndTheNewestWins) {
    MixExchange exchange;
    MixStatus taken;
    EXPECT_FALSE(exchange.TakeStatus(taken));  // nothing reported yet

    exchange.TryReport(Report(1));
    exchange.TryReport(Report(2));
    ASSERT_TRUE(exchange.TakeStatus(taken));
    EXPECT_EQ(2u, taken.serial);
    ASSERT_EQ(1u, taken.voices.size());
    EXPECT_EQ(20, taken.voices[0].frame);
    EXPECT_FALSE(exchange.TakeStatus(taken));  // already taken
    // A take that finds nothing leaves the caller's status as it was.
    EXPECT_EQ(2u, taken.serial);

    exchange.TryReport(Report(3));
    ASSERT_TRUE(exchange.TakeStatus(taken));
    EXPECT_EQ(3u, taken.serial);
}

TEST(MixExchangeTest, ReportsFromTheMixingThreadArriveInOrderAndTheLastIsNotLost) {
    constexpr uint64_t kLast = 20000;
    MixExchange exchange;
    std::atomic<bool> done{false};
    std::thread mixing([&] {
        // A busy lock skips a report; the last one is left until it gets through.
        for (uint64_t serial = 1; serial < kLast; ++serial) exchange.TryReport(Report(serial));
        while (!done) exchange.TryReport(Report(kLast));
    });
    uint64_t newest = 0;
    bool ordered = true;
    MixStatus taken;
    while (newest < kLast) {
        if (!exchange.TakeStatus(taken)) continue;
        // Gaps between serials are allowed, going back is not. Serial 7 must come with frame 70;
        // another frame would mean two reports were mixed.
        ordered = ordered && taken.serial > newest && taken.voices.size() == 1 &&
                  taken.voices[0].frame == static_cast<int64_t>(10 * taken.serial);
        newest = taken.serial;
    }
    // Set only after the last report was taken: stopping the thread earlier could leave this loop
    // waiting forever.
    done = true;
    mixing.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(kLast, newest);
}

}  // namespace
