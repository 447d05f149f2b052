/*
 * Runs FileDataHelper against real files in a temporary folder and checks both the records that
 * come back and the log lines. Save and Load are tried as a round trip, and raw bytes are also
 * written to disk directly, past Save, to give Load streams it has to refuse or tolerate. A
 * refused file is renamed rather than deleted, so its bytes stay available.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/app/file_data_helper.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "tests/game/app/sample_records.h"
#include "tests/game/app/test_folders.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kName = "org.motocircuit.game";

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StoreBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class FileDataHelperTest : public testing::Test {
protected:
    // The suffix is joined straight onto the record name, so "_event.gd" is the file of the record
    // named kName + "_event".
    fs::path File(const char* suffix = ".gd") const {
        return folder_.path() / (std::string(kName) + suffix);
    }

    testing_support::TempDataFolder folder_;
    engine::LogCapture log_;
};

TEST_F(FileDataHelperTest, MissingFileIsNoRecordWithAWarning) {
    EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                              "[LoadData] Error org.motocircuit.game NOT found"));
}

TEST_F(FileDataHelperTest, CreateThenReplaceLogBothBranches) {
    FileDataHelper::Save(kName, sample::DefaultPlayer());
    // A first save logs the path on a new line right after the name. A replacing save puts a space
    // and more text between them, so this string cannot match it.
    const std::string created = "[FileData] Save Done: org.motocircuit.game\n" + File().string();
    EXPECT_TRUE(log_.Contains(created));
    // Without this the first save's message would still be found below.
    log_.Clear();

    FileDataHelper::Save(kName, sample::FullPlayer());
    EXPECT_FALSE(log_.Contains(created));
    EXPECT_TRUE(log_.Contains("[FileData] Save Done: org.motocircuit.game "));
    EXPECT_TRUE(log_.Contains("\n" + File().string()));

    const auto loaded = FileDataHelper::Load<PlayerModel>(kName);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullPlayer());
    EXPECT_TRUE(log_.Contains("[LoadData] Done: org.motocircuit.game"));
    // Replaced whole: nothing of the longer earlier stream is left behind.
    EXPECT_EQ(FileBytes(File()), WriteSaveStream(sample::FullPlayer()));
}

TEST_F(FileDataHelperTest, FailedWriteKeepsThePreviousFileAndReports) {
    FileDataHelper::Save(kName, sample::FullPlayer());
    // Returning false makes a step fail. Only the rename is refused, so the save breaks at the
    // point where the new file would take the old one's place.
    engine::SetAtomicWriteFaultHook([](std::string_view step) { return step != "rename"; });
    std::string reported;
    FileDataHelper::Save(kName, sample::DefaultPlayer(),
                         [&](const std::exception& error) { reported = error.what(); });
    // The hook is global, so it is removed before any assertion can leave the test.
    engine::SetAtomicWriteFaultHook({});
    EXPECT_FALSE(reported.empty());
    const auto loaded = FileDataHelper::Load<PlayerModel>(kName);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullPlayer());
}

TEST_F(FileDataHelperTest, UnreadableFilesAreKeptAside) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const auto player = WriteSaveStream(sample::FullPlayer());
    const Case cases[] = {
        {"another class", WriteSaveStream(sample::FullEvents())},
        {"cut short", std::vector<uint8_t>(player.begin(), player.begin() + 100)},
        {"not a stream", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreBytes(File(), c.bytes);
        EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(FileBytes(File(".gd.damaged-1")), c.bytes);
        // Frees the name, so that the next case is put aside as damaged-1 again.
        fs::remove(File(".gd.damaged-1"));
    }
    // With damaged-1 already taken, the refused file moves on to number 2 instead of overwriting
    // the earlier one.
    StoreBytes(File(), {'x'});
    StoreBytes(File(".gd.damaged-1"), {'y'});
    EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_EQ(FileBytes(File(".gd.damaged-2")), std::vector<uint8_t>{'x'});
}

TEST_F(FileDataHelperTest, OlderStreamWithTrailingBytesStillLoads) {
    auto bytes = WriteSaveStream(sample::FullEvents());
    // The record itself is complete; the 64 extra bytes after its end must be ignored, not treated
    // as damage.
    bytes.resize(bytes.size() + 64, 0xAB);
    StoreBytes(File("_event.gd"), bytes);
    const auto loaded = FileDataHelper::Load<EventData>(std::string(kName) + "_event");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullEvents());
}

TEST_F(FileDataHelperTest, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    FileDataHelper::Save(kName, sample::FullEvents());
    FileDataHelper::Delete(kName);
    EXPECT_FALSE(fs::exists(File()));
    FileDataHelper::Delete(kName);
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "delete"));
}

}  // namespace
