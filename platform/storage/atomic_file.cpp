/*
 * Replaces files so that a reader finds either the old content or the new one, and reads whole
 * files within a size limit. A replace passes through create, write, sync, close and rename in
 * that order, and the fault hook is asked before all of these but the close. The target path is
 * touched only by the rename, so an earlier failure just has to delete the temporary. Temporaries
 * that a killed process could not delete are recognised later by their name pattern.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <regex>
#include <system_error>

#include "platform/core/log.h"

namespace engine {
namespace {

std::mutex hookMutex;
AtomicWriteFaultHook faultHook;  // guarded by hookMutex
// Atomic, so threads replacing files at the same time get different numbers in their temporary
// names.
std::atomic<unsigned> temporaryCounter{0};

// The hook runs with hookMutex held, so a hook that calls SetAtomicWriteFaultHook would deadlock.
// Without a hook every step is allowed.
bool StepAllowed(std::string_view step) {
    std::lock_guard lock(hookMutex);
    return !faultHook || faultHook(step);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

void LogFailure(const std::filesystem::path& path, std::string_view step, std::string_view why) {
    std::string line = "[AtomicFile] cannot replace ";
    line += path.string();
    line += " (";
    line.append(step);
    line += "): ";
    line.append(why);
    Log::Error(line);
}

// One write may accept fewer bytes than asked, so the loop continues from where it stopped: if
// 1000 bytes are given and 600 taken, the next call offers the last 400. On failure errno is left
// for the caller to report. An empty span succeeds without a write.
bool WriteAll(int descriptor, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(result);
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which is not fatal.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would reject, so it stands for the
    // working folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  size_t maxBytes) {
    // Non-blocking, so a FIFO in the file's place cannot hold the open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // A missing file is an ordinary answer for callers, such as on a first run, so it is not
        // logged.
        if (errno != ENOENT)
            Log::Error("[AtomicFile] cannot read " + path.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    // Callers build the reason before this runs, so the close cannot disturb the errno text.
    const auto refuse = [&](const std::string& why) {
        ::close(descriptor);
        Log::Error("[AtomicFile] refused " + path.string() + ": " + why);
        return std::nullopt;
    };
    struct stat status {};
    // Checking the open descriptor rather than the path means the file checked is the one that is
    // read.
    if (::fstat(descriptor, &status) != 0) return refuse(ErrnoText());
    if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
    const std::string limit = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<uint64_t>(status.st_size) > maxBytes) return refuse(limit);

    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    while (true) {
        // A full buffer does not prove the end of the file; only a read of 0 does. A 100-byte file
        // fills its 100 bytes, the buffer grows to 4096, the next read returns 0 and the result is
        // cut back to 100. Growth stops at maxBytes + 1, and filling that one extra byte shows
        // that the file is too large.
        if (filled == bytes.size()) {
            // The file may have grown since fstat.
            if (bytes.size() > maxBytes) return refuse(limit);
            bytes.resize(std::min(maxBytes + 1, std::max<size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            return refuse(ErrnoText());
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    ::close(descriptor);
    if (filled > maxBytes) {
        Log::Error("[AtomicFile] refused " + path.string() + ": " + limit);
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path, size_t maxBytes) {
    auto bytes = ReadFileBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {

const std::regex& TemporaryName() {
    // Must stay in step with the names CreateTemporary builds, such as
    // "save.json.tmp-812-0-0000ab12". The last group is optional, so names without the random part
    // match too.
    static const std::regex pattern(R"(.+\.tmp-[0-9]+-[0-9]+(-[0-9a-f]+)?)");
    return pattern;
}

// Exclusive create of a fresh temporary: a name left by a killed run (a reused pid) is passed
// over for the next one.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    // One generator per thread, so drawing a suffix needs no lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    for (int attempt = 0; attempt < 64; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(generator()));
        // The temporary sits in the target's own folder, because rename cannot move a file between
        // file systems.
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(temporaryCounter++) + "-" + suffix;
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name clash is worth another attempt; other errors, such as a full disk, go
        // straight back with errno set.
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that is missing or cannot be opened sets error, so the loop does not run and the
    // result is 0.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code kind;
        if (!entry->is_regular_file(kind) || !std::regex_match(name, TemporaryName())) continue;
        std::error_code gone;
        if (std::filesystem::remove(entry->path(), gone)) ++removed;
    }
    if (removed > 0)
        Log::Info("[AtomicFile] removed " + std::to_string(removed) +
                  " temporary files left by an interrupted save in " + folder.string());
    return removed;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::path temporary;

    if (!StepAllowed("open")) {
        LogFailure(path, "open", "injected failure");
        return false;
    }
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0) {
        LogFailure(path, "open", ErrnoText());
        return false;
    }
    // For use only while the descriptor is open. Once close has been called, the failure paths
    // unlink the temporary themselves, since closing again could hit a descriptor another thread
    // has just been given.
    auto abandon = [&](std::string_view step, std::string_view why) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        LogFailure(path, step, why);
        return false;
    };
    if (!StepAllowed("write")) return abandon("write", "injected failure");
    if (!WriteAll(descriptor, bytes)) return abandon("write", ErrnoText());
    if (!StepAllowed("sync")) return abandon("sync", "injected failure");
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an empty or partial file.
    if (::fsync(descriptor) != 0) return abandon("sync", ErrnoText());
    // Some file systems report a failed write only at close, so its result counts as well.
    if (::close(descriptor) != 0) {
        ::unlink(temporary.c_str());
        LogFailure(path, "close", ErrnoText());
        return false;
    }
    // Asked once and remembered, so the hook sees the step a single time and the log can tell an
    // injected failure from a real one.
    const bool renameAllowed = StepAllowed("rename");
    if (!renameAllowed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The text is taken before unlink, which may change errno.
        const std::string why = renameAllowed ? ErrnoText() : "injected failure";
        ::unlink(temporary.c_str());
        LogFailure(path, "rename", why);
        return false;
    }
    // The new content is already in place here, so a folder that cannot be synced does not turn
    // the result into a failure.
    SyncFolder(folder);
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return ReplaceFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
