/*
 * Checks how arguments become options and how the folder for saves is chosen and prepared. Parsing
 * is tested on argument lists alone; the folder tests work on real files under the test's
 * temporary folder and on Linux's /proc. Both folder functions return an empty result for success
 * and a reason otherwise, so EXPECT_FALSE means the folder was accepted.
 */
#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "tests/platform/storage/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing_support::ScopedEnvironment;

TEST(CommandLineTest, FlagsAndBadValues) {
    const auto ok =
        ParseCommandLine({"--headless", "--seconds", "12.5", "--autopilot", "--data-dir", "/tmp/x",
                          "--screenshot", "/tmp/x.png", "--record-audio", "/tmp/x.wav"});
    ASSERT_FALSE(ok.error);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_TRUE(ok.options.autopilot);
    EXPECT_FLOAT_EQ(ok.options.seconds, 12.5f);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.screenshot, "/tmp/x.png");
    EXPECT_EQ(ok.options.recordAudio, "/tmp/x.wav");
    // The upper limit itself is accepted; 86401 is among the refused values below. Exponents and a
    // leading plus are fine as well.
    EXPECT_FLOAT_EQ(ParseCommandLine({"--seconds", "86400"}).options.seconds, 86400.0f);
    EXPECT_FLOAT_EQ(ParseCommandLine({"--seconds", "1e1"}).options.seconds, 10.0f);
    EXPECT_FLOAT_EQ(ParseCommandLine({"--seconds", "+2.5"}).options.seconds, 2.5f);
    // What 0 means, in the help the player reads.
    EXPECT_NE(std::string(kUsage).find("0,\n                    as when not given, sets no limit"),
              std::string::npos);

    const auto bare = ParseCommandLine({});
    EXPECT_FALSE(bare.options.loneRace);  // a bare start is the game
    EXPECT_FALSE(bare.options.offline);
    EXPECT_TRUE(bare.options.consent.empty());
    // -1 stands for "not given", which keeps it apart from an explicit --races 0.
    EXPECT_EQ(-1, bare.options.races);
    // The wait and the seed are empty until given, so 0 remains a value a player can ask for, as
    // the next command line does.
    EXPECT_FALSE(bare.options.adWait);
    EXPECT_FALSE(bare.options.seed);
    const auto flow =
        ParseCommandLine({"--offline", "--consent", "refuse", "--races", "0", "--ad-wait", "0"});
    ASSERT_FALSE(flow.error);
    EXPECT_TRUE(flow.options.offline);
    EXPECT_EQ("refuse", flow.options.consent);
    EXPECT_EQ(0, flow.options.races);
    EXPECT_FLOAT_EQ(0.0f, *flow.options.adWait);
    const auto race = ParseCommandLine({"--race", "map3", "--suffix", "night", "--seed", "42"});
    ASSERT_FALSE(race.error);
    // Naming a race also turns loneRace on; there is no separate flag for it in this command line.
    EXPECT_TRUE(race.options.loneRace);
    EXPECT_EQ("map3", race.options.race);
    EXPECT_EQ("night", race.options.suffix);
    EXPECT_EQ(42u, *race.options.seed);
    EXPECT_TRUE(ParseCommandLine({"--test-drive"}).options.testDrive);

    // Covers missing values, text that is no number, numbers out of range, an unknown flag and an
    // unknown choice. Words such as "nan" and "inf", hexadecimal and leading spaces matter because
    // the C library's number parsing takes them all, so accepting whatever it accepts would fail
    // here. The large seed is more than 32 bits can hold.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                                 {"--seconds", "ten"},
                                                                 {"--seconds", "-1"},
                                                                 {"--seconds", "nan"},
                                                                 {"--seconds", "inf"},
                                                                 {"--seconds", "86401"},
                                                                 {"--seconds", "1e30"},
                                                                 // Decimal only: not 16.
                                                                 {"--seconds", "0x10"},
                                                                 {"--seconds", "0x1p4"},
                                                                 {"--seconds", " 5"},
                                                                 {"--seconds", "5s"},
                                                                 {"--ad-wait", "0x1"},
                                                                 {"--data-dir"},
                                                                 {"--screenshot"},
                                                                 {"--record-audio"},
                                                                 {"--fly"},
                                                                 {"--race"},
                                                                 {"--seed", "-3"},
                                                                 {"--seed", "x"},
                                                                 {"--seed", "99999999999"},
                                                                 {"--consent", "maybe"},
                                                                 {"--consent"},
                                                                 {"--races", "-1"},
                                                                 {"--races", "two"},
                                                                 {"--ad-wait", "-0.5"},
                                                                 {"--ad-wait", "61"}}) {
        // Prints the flag and its value; a flag standing alone shows up twice.
        EXPECT_TRUE(ParseCommandLine(bad).error) << bad.front() << " " << bad.back();
    }
}

// The data folder must be one the game can keep saves in before anything starts.
TEST(CommandLineTest, TheDataDirIsMadeOrRefusedWithAReason) {
    const fs::path root = fs::path(::testing::TempDir()) / "mc_data_dir_test";
    // Leftovers of an earlier run that stopped midway would change the outcome, so the test starts
    // from an empty folder.
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "a-file") << "not a folder";

    // Neither "new" nor "nested" exists yet, so missing parents have to be made too.
    EXPECT_FALSE(PrepareDataDir(root / "new" / "nested"));
    EXPECT_TRUE(fs::is_directory(root / "new" / "nested"));
    EXPECT_FALSE(PrepareDataDir(root)) << "an existing folder";

    // A file in the folder's own place and a file further up its path fail at different steps,
    // hence the two reasons.
    const struct {
        fs::path folder;
        const char* reason;
    } refused[] = {
        {root / "a-file", "is not a folder"},
        {root / "a-file" / "below", "cannot create the data folder"},
    };
    for (const auto& c : refused) {
        const auto why = PrepareDataDir(c.folder);
        ASSERT_TRUE(why) << c.folder;
        // The message must carry both the reason and the path, so that a player can tell which
        // folder was refused.
        EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
        EXPECT_NE(why->find(c.folder.string()), std::string::npos) << *why;
    }
    fs::remove_all(root);
}

// The folder the environment chooses gets the flag's check: a run that could not save is
// refused before it starts, not played through.
TEST(CommandLineTest, TheDataDirFromTheEnvironmentIsCheckedAsTheFlagIs) {
    const fs::path root = fs::path(::testing::TempDir()) / "mc_chosen_data_dir_test";
    fs::remove_all(root);
    fs::create_directories(root / "locked");
    std::ofstream(root / "a-file") << "not a folder";
    // A named pipe exists but is no folder. Asserted, since the first case and the flag check at
    // the end rely on it.
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    // Reading and entering stay allowed while writing does not, so the folder exists and passes
    // for one until something is written to it.
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // For root the locked folder would be writable, so that case becomes one with only the home
    // folder set, which is accepted.
    const bool privileged = ::geteuid() == 0;  // writes where the mode bits say no

    // One value for each of the three variables set below, with an empty optional for a variable
    // the case leaves out.
    struct Case {
        std::optional<std::string> dataDir, xdg, home;
        const char* reason;  // none: accepted
    };
    const std::string r = root.string();
    // The /proc/sys entries fail even for root, as no folder or file can be made there: the folder
    // itself exists but cannot be written to, while a path below it cannot be created.
    const Case cases[] = {
        {r + "/pipe", std::nullopt, r, "is not a folder"},
        {r + "/a-file", std::nullopt, r, "is not a folder"},
        {"/proc/sys/motocircuit", std::nullopt, r, "cannot create the data folder"},
        {"/proc/sys", std::nullopt, r, "cannot be written to"},
        {std::nullopt, "/proc/sys", r, "cannot create the data folder"},
        {std::nullopt, std::nullopt, "/proc/sys", "cannot create the data folder"},
        {privileged ? std::nullopt : std::optional(r + "/locked"), std::nullopt, r,
         privileged ? nullptr : "cannot be written to"},
        {std::nullopt, std::nullopt, r, nullptr},
    };
    for (const Case& c : cases) {
        // Takes the optional by reference because the pointer it returns points into the string
        // held by the case, which outlives the loop body. A copy would leave it dangling.
        const auto text = [](const std::optional<std::string>& v) {
            return v ? v->c_str() : nullptr;
        };
        // All three variables are given in every case, so that the result does not hang on the
        // settings of the machine running the test.
        ScopedEnvironment dataDir("MOTOCIRCUIT_DATA_DIR", text(c.dataDir));
        ScopedEnvironment xdg("XDG_DATA_HOME", text(c.xdg));
        ScopedEnvironment home("HOME", text(c.home));
        const auto why = PrepareChosenDataDir(CommandLine{});
        // The first value present, in the order data folder, XDG folder, home. With only
        // XDG_DATA_HOME and HOME given, "/proc/sys" and the test folder, it is "/proc/sys". The
        // message may name a folder further down, so the check looks for this path inside it.
        const std::string shown = c.dataDir.value_or(c.xdg.value_or(c.home.value_or("")));
        if (!c.reason) {
            EXPECT_FALSE(why) << shown << ": " << why.value_or("");
            continue;
        }
        ASSERT_TRUE(why) << shown;
        EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
        EXPECT_NE(why->find(shown), std::string::npos) << *why;
    }
    // The flag goes before the environment.
    const std::string pipe = r + "/pipe";
    // The environment names the pipe, which was refused in the first case, so success here can
    // only come from the flag's folder.
    ScopedEnvironment dataDir("MOTOCIRCUIT_DATA_DIR", pipe.c_str());
    CommandLine flagged;
    flagged.dataDir = r + "/from-the-flag";
    EXPECT_FALSE(PrepareChosenDataDir(flagged));
    // Gives the owner full rights again before the tree is deleted, so the clean-up does not
    // depend on the locked mode.
    fs::permissions(root / "locked", fs::perms::owner_all);
    fs::remove_all(root);
}

}  // namespace
