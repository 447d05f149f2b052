/*
 * Tests where log lines go: to the innermost live capture, or, for errors that no capture takes,
 * to a watcher function. Captures nest by scope, so the order in which they are built and
 * destroyed decides who receives a line. Lines may come from several threads at once.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, CaptureKeepsLevelAndTextInOrder) {
    LogCapture capture;
    Log::Info("[FileData] Save Done: player");
    Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
    // An exception is logged at Error level with its what() text.
    Log::Exception(std::runtime_error("disk full"));
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "[FileData] Save Done: player");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("disk full"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "NOT FOUND"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "NOT FOUND"));
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogTest, InnermostCaptureWinsAndOuterResumesAfterIt) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("inner line");
        EXPECT_TRUE(inner.Contains("inner line"));
    }
    Log::Error("outer line");
    EXPECT_FALSE(outer.Contains("inner line"));
    EXPECT_TRUE(outer.Contains("outer line"));
}

TEST(LogTest, LinesFromManyThreadsAreAllKeptWhole) {
    LogCapture capture;
    std::vector<std::thread> threads;
    // The capture made on this thread must also take lines logged by the workers: 4 * 200 = 800.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::Info("worker line");
        });
    for (auto& thread : threads) thread.join();
    const auto lines = capture.Lines();
    EXPECT_EQ(lines.size(), 800u);
    for (const auto& line : lines) EXPECT_EQ(line.text, "worker line");
}

}  // namespace
}  // namespace engine

namespace {
// At namespace scope because the watcher lambda captures nothing.
std::vector<std::string> watchedErrors;
}

// Only error lines that no capture takes reach the watcher (the test mains fail on them).
TEST(LogTest, UncapturedErrorLinesReachTheWatcher) {
    // The list outlives one run of the test, so it has to start empty.
    watchedErrors.clear();
    engine::Log::SetUncapturedErrorWatcher(
        [](std::string_view text) { watchedErrors.emplace_back(text); });
    {
        engine::LogCapture capture;
        engine::Log::Error("taken by the capture");
    }
    engine::Log::Warning("a warning is no failure");
    engine::Log::Error("loose");
    engine::Log::SetUncapturedErrorWatcher(nullptr);
    // Neither the captured error nor the warning arrives, only the loose error.
    EXPECT_EQ(std::vector<std::string>{"loose"}, watchedErrors);
}
