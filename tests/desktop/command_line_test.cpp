#include "desktop/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, FlagsAndBadValues) {
    const auto ok = ParseCommandLine(
        {"--headless", "--seconds", "12.5", "--autopilot", "--data-dir", "/tmp/x"});
    ASSERT_FALSE(ok.error);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_FLOAT_EQ(ok.options.seconds, 12.5f);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");

    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                 {"--seconds", "ten"},
                                                                 {"--seconds", "-1"},
                                                                 {"--seconds", "nan"},
                                                                 {"--data-dir"},
                                                                 {"--fly"}}) {
        EXPECT_TRUE(ParseCommandLine(bad).error) << bad.front();
    }
}

}  // namespace
