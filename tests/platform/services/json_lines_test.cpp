/*
 * Checks that appending a JSON line adds it whole or leaves the file as it was, without hanging,
 * and that reading drops an unfinished last line. Each append case prepares a path in a fresh temp
 * folder, appends once from a helper thread, then compares the log and the file. A process-wide
 * file size limit, in force only during the append, plays the full disk.
 */
#include "platform/services/json_lines_services.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "platform/core/log.h"
#include "tests/platform/storage/temp_folder.h"

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

// Files may grow to `bytes` for the life of the object; a write past it is cut short as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Crossing the limit raises SIGXFSZ, which by default ends the process; once ignored, the
        // write fails with an error instead. This has to come before the limit drops.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit moves, since an unprivileged process could not raise a lowered hard
        // limit again.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted first, so the signal stays ignored for as long as the small limit holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

const nlohmann::json kLine = {{"event", "Ad_inters_call"},
                              {"parameters", {{"ad_id", std::string(200, 'x')}}}};

// Appends on a thread of its own: false when it is still blocked after two seconds.
bool AppendsWithoutWaiting(JsonLinesFile& file) {
    // Shared because the detached thread may outlive this call; joining it would hang the test on
    // a blocked append.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    std::thread([&file, done] {
        file.Append(kLine);
        done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
}

TEST(JsonLinesFileTest, ALineIsWrittenWholeOrNotAtAllAndOnlyIntoARegularFile) {
    const std::string whole = kLine.dump() + "\n";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        rlim_t limit;          // 0: none
        std::string expected;  // the file's text after one more line
        const char* warning;   // none when null
    };
    // The line takes 253 bytes with its newline, so the full disk case allows 293: the old line
    // fits and the new one is cut after 40 bytes, which must not remain in the file.
    const Case cases[] = {
        {"a new file", [](const auto&) {}, 0, whole, nullptr},
        {"after a line", [&](const auto& path) { WriteText(path, whole); }, 0, whole + whole,
         nullptr},
        {"a full disk", [&](const auto& path) { WriteText(path, whole); }, whole.size() + 40, whole,
         "[JsonLines] cannot write"},
        {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, 0, "",
         "[JsonLines] cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "analytics.jsonl";
        c.prepare(path);
        JsonLinesFile file(path);
        LogCapture log;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limit) limit.emplace(c.limit);
            ASSERT_TRUE(AppendsWithoutWaiting(file));
        }
        if (c.warning)
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        else
            EXPECT_FALSE(log.Contains("[JsonLines]"));
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        // Opening a FIFO to read it would block without a writer, so only a regular file has its
        // text compared.
        if (S_ISREG(status.st_mode)) {
            EXPECT_EQ(ReadText(path), c.expected);
        }
    }
}

TEST(JsonLinesFileTest, TheReaderSkipsATornLastLine) {
    TempFolder folder;
    const auto path = folder / "analytics.jsonl";
    WriteText(path, "{\"event\":\"a\"}\n{\"event\":\"b\"}\n{\"ad");
    const auto lines = JsonLinesFile::ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "b");
    // The last line is complete JSON this time but has no newline, so it still counts as torn.
    WriteText(path, "{\"event\":\"a\"}\n{\"event\":\"b\"}");
    EXPECT_EQ(JsonLinesFile::ReadLines(path).size(), 1u);
}

}  // namespace
}  // namespace engine
