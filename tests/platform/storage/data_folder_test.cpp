/*
 * Checks which data folder is chosen and that it is created when asked for. Choosing goes through
 * an override, then environment variables, and ends with no folder when nothing is set. Both tests
 * change process-wide state, so the variables are scoped and the override is reset at the end.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

using testing_support::ScopedEnvironment;

TEST(DataFolderTest, FlagThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* override;
        const char* dataDir;
        const char* xdg;
        const char* home;
        std::optional<std::string> expected;
    };
    // The override and MOTOCIRCUIT_DATA_DIR are used as they are, while the shared XDG and home
    // locations get a motocircuit folder of their own below them.
    const Case cases[] = {
        {"/flag", "/env", "/xdg", "/home/u", "/flag"},
        {nullptr, "/env", "/xdg", "/home/u", "/env"},
        {nullptr, nullptr, "/xdg", "/home/u", "/xdg/motocircuit"},
        {nullptr, "", "", "/home/u", "/home/u/.local/share/motocircuit"},
        {nullptr, nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        // These stay in scope until the checks are done, then put the real variables back before
        // the next row.
        ScopedEnvironment dataDir("MOTOCIRCUIT_DATA_DIR", c.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        SetDataFolderOverride(c.override ? c.override : "");
        const auto folder = ResolveDataFolder();
        if (c.expected)
            EXPECT_EQ(folder, std::filesystem::path(*c.expected));
        else
            EXPECT_EQ(folder, std::nullopt);
    }
    SetDataFolderOverride({});
}

TEST(DataFolderTest, TheFolderIsCreatedOnFirstUse) {
    TempFolder root;
    const auto wanted = root / "deep/inside/data";
    SetDataFolderOverride(wanted);
    EXPECT_EQ(DataFolder(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_EQ(PersistentDataPath(), wanted.string());
    // Reset while root still exists, so that no later test is pointed at a deleted folder.
    SetDataFolderOverride({});
}

}  // namespace
}  // namespace engine
