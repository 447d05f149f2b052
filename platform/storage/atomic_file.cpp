#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/core/log.h"

namespace engine {
namespace {

std::mutex hookMutex;
AtomicWriteFaultHook faultHook;  // guarded by hookMutex
std::atomic<unsigned> temporaryCounter{0};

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

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno != ENOENT)
            Log::Error("[AtomicFile] cannot read " + path.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    size_t count = 0;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Log::Error("[AtomicFile] cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++);

    if (!StepAllowed("open")) {
        LogFailure(path, "open", "injected failure");
        return false;
    }
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        LogFailure(path, "open", ErrnoText());
        return false;
    }
    auto abandon = [&](std::string_view step, std::string_view why) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        LogFailure(path, step, why);
        return false;
    };
    if (!StepAllowed("write")) return abandon("write", "injected failure");
    if (!WriteAll(descriptor, bytes)) return abandon("write", ErrnoText());
    if (!StepAllowed("sync")) return abandon("sync", "injected failure");
    if (::fsync(descriptor) != 0) return abandon("sync", ErrnoText());
    if (::close(descriptor) != 0) {
        ::unlink(temporary.c_str());
        LogFailure(path, "close", ErrnoText());
        return false;
    }
    const bool renameAllowed = StepAllowed("rename");
    if (!renameAllowed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = renameAllowed ? ErrnoText() : "injected failure";
        ::unlink(temporary.c_str());
        LogFailure(path, "rename", why);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
    return ReplaceFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
