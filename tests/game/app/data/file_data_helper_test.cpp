/*
 * Saves and loads whole records through FileDataHelper in a temporary folder and checks the
 * result, the files on disk and the log together. Several tests plant bytes with StoreBytes that a
 * normal save would not produce, run Load on them and use FileBytes to see where they went. A file
 * that yields no record is moved to a ".damaged-N" name, one that loads with defaulted members is
 * copied there, and a failed save leaves the earlier file in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/app/data/file_data_helper.h"
#include "game/app/data/record_graph.h"
#include "platform/core/log.h"
#include "platform/nrbf/builders.h"
#include "platform/nrbf/writer.h"
#include "platform/storage/atomic_file.h"
#include "tests/game/app/data/sample_records.h"
#include "tests/game/app/data/test_folders.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kName = "org.motocircuit.game";

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so no tail of a longer earlier file stays behind the planted bytes.
void StoreBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class FileDataHelperTest : public testing::Test {
protected:
    // The helper is given the bare name and adds ".gd" itself. The suffix here selects the live
    // save by default, or a file kept aside or the event save.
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
    const std::string created = "[FileData] Save Done: org.motocircuit.game\n" + File().string();
    EXPECT_TRUE(log_.Contains(created));
    log_.Clear();

    FileDataHelper::Save(kName, sample::FullPlayer());
    // The created message has a line break right after the name. The replaced one has a space and
    // more text there, so the two searches tell the branches apart.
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
    // The hook is asked about the steps of an atomic write by name, and false makes a step fail.
    // Failing "rename" stops the save just where the new file would take the old one's place.
    engine::SetAtomicWriteFaultHook([](std::string_view step) { return step != "rename"; });
    std::string reported;
    FileDataHelper::Save(kName, sample::DefaultPlayer(),
                         [&](const std::exception& error) { reported = error.what(); });
    // The hook is global, so it is removed before anything else is saved.
    engine::SetAtomicWriteFaultHook({});
    EXPECT_FALSE(reported.empty());
    const auto loaded = FileDataHelper::Load<PlayerModel>(kName);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == sample::FullPlayer());
}

// The writer never writes a file its reader would refuse: the saved progress would be lost.
TEST_F(FileDataHelperTest, ASaveTooLargeToLoadIsRefusedAndTheOldFileKept) {
    struct Case {
        size_t nameBytes;
        bool written;
    };
    // A name of 1 << 20 = 1048576 bytes still fits. A name of kMaxSaveFileBytes fills the limit by
    // itself, so the rest of the record takes the stream over it.
    const Case cases[] = {{1u << 20, true}, {engine::kMaxSaveFileBytes, false}};
    for (const Case& c : cases) {
        // Each round starts from the same small save; otherwise the second would find the large
        // record written by the first.
        FileDataHelper::Save(kName, sample::FullPlayer());
        const auto before = FileBytes(File());
        PlayerModel large = sample::FullPlayer();
        large.playerName = std::string(c.nameBytes, 'n');
        std::string reported;
        log_.Clear();
        FileDataHelper::Save(kName, large,
                             [&](const std::exception& error) { reported = error.what(); });
        EXPECT_EQ(reported.empty(), c.written) << reported;
        // The file must be unchanged exactly when the save was refused.
        EXPECT_EQ(FileBytes(File()) == before, !c.written) << c.nameBytes;
        const auto loaded = FileDataHelper::Load<PlayerModel>(kName);
        ASSERT_TRUE(loaded) << c.nameBytes;
        EXPECT_EQ(*loaded == large, c.written) << c.nameBytes;
        if (!c.written) {
            EXPECT_NE(reported.find("a save may hold; the saved file is kept"), std::string::npos);
            EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "a save may hold"));
        }
    }
}

TEST_F(FileDataHelperTest, UnreadableFilesAreKeptAside) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const auto player = WriteSaveStream(sample::FullPlayer());
    // The first case is a well-formed stream with the wrong root class, the second breaks off
    // after 100 bytes, and the third is no stream at all.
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
        // Frees number 1, so that the next case is kept aside under the same name.
        fs::remove(File(".gd.damaged-1"));
    }
    // With ".damaged-1" already taken, the file goes to the next free number instead of replacing
    // it.
    StoreBytes(File(), {'x'});
    StoreBytes(File(".gd.damaged-1"), {'y'});
    EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_EQ(FileBytes(File(".gd.damaged-2")), std::vector<uint8_t>{'x'});
}

// A save that loads only by making something up keeps its bytes aside before the next save
// replaces them; the log names the member.
TEST_F(FileDataHelperTest, DefaultedLoadsKeepTheFileAside) {
    namespace nrbf = engine::nrbf;
    using Edit = std::function<void(nrbf::ClassObject&)>;
    const auto member = [](nrbf::ClassObject& root, const char* name) { return root.Find(name); };
    struct Case {
        const char* what;
        Edit edit;
        const char* logged;
    };
    // Each edit leaves a stream that can still be written and read, so the fault is found when the
    // graph is turned into a record. The rename gives two notes from one edit: the expected member
    // is missing, and the new name is unknown.
    const Case cases[] = {
        {"a member renamed",
         [&](nrbf::ClassObject& root) { member(root, "coinCurrency")->name = "coinCurrencx"; },
         "PlayerModel.coinCurrency: missing; PlayerModel.coinCurrencx: unknown member"},
        {"a member of the wrong type",
         [&](nrbf::ClassObject& root) {
             // Type and value change together, so the member is a consistent string and differs
             // just from the Int32 the record expects.
             member(root, "cashCurrency")->type = nrbf::MemberType::String();
             member(root, "cashCurrency")->value = nrbf::MakeString("30");
         },
         "PlayerModel.cashCurrency: expected Int32"},
        {"an enum value outside its enumeration",
         [&](nrbf::ClassObject& root) {
             member(root, "controlType")->value =
                 nrbf::MakeEnum("ControlType", std::string(kGameLibraryName), 7);
         },
         "PlayerModel.controlType: 7 is no ControlType"},
        {"a null nested record",
         [&](nrbf::ClassObject& root) { member(root, "carDatas")->value = nrbf::Null{}; },
         "PlayerModel.carDatas: null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto graph = PlayerModelToGraph(sample::FullPlayer());
        // The graph is edited and written directly, because a PlayerModel could not express these
        // faults.
        c.edit(*graph);
        const auto bytes = nrbf::Write(graph);
        StoreBytes(File(), bytes);
        log_.Clear();
        EXPECT_TRUE(FileDataHelper::Load<PlayerModel>(kName));
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(FileBytes(File()), bytes);  // still there, for this run
        EXPECT_EQ(FileBytes(File(".gd.damaged-1")), bytes);
        // The live file is now replaced by a full record, and the copy kept aside must outlast
        // that.
        FileDataHelper::Save(kName, sample::FullPlayer());
        EXPECT_EQ(FileBytes(File(".gd.damaged-1")), bytes);
        fs::remove(File(".gd.damaged-1"));
    }
    // A clean load keeps nothing aside.
    FileDataHelper::Save(kName, sample::FullPlayer());
    EXPECT_TRUE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_FALSE(fs::exists(File(".gd.damaged-1")));
}

TEST_F(FileDataHelperTest, ASaveThatIsNoRegularFileIsRefusedAndKeptAside) {
    // A plain blocking open of a FIFO for reading waits for a writer, and there is none here. Load
    // therefore has to refuse it by its file type, or this test would hang.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "not a regular file"));
    EXPECT_TRUE(fs::is_fifo(File(".gd.damaged-1")));
    // The refused FIFO was moved away, so the name is free for the link. Its target never ends, so
    // reading to the end would not finish; the link itself is what gets kept aside.
    fs::create_symlink("/dev/zero", File());
    EXPECT_FALSE(FileDataHelper::Load<PlayerModel>(kName));
    EXPECT_TRUE(fs::is_symlink(File(".gd.damaged-2")));
    FileDataHelper::Save(kName, sample::FullPlayer());
    EXPECT_TRUE(FileDataHelper::Load<PlayerModel>(kName));
}

TEST_F(FileDataHelperTest, OlderStreamWithTrailingBytesStillLoads) {
    auto bytes = WriteSaveStream(sample::FullEvents());
    // Adds 64 bytes after the end of a complete stream. They must neither stop the load nor change
    // the record.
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
    // The second call finds no file, which must not be logged as an error.
    FileDataHelper::Delete(kName);
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "delete"));
}

}  // namespace
