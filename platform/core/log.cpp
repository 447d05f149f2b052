/*
 * Sends every log line through Log::Write, which hands it either to the innermost LogCapture or to
 * stderr. Live captures form a linked list through previous_, with activeCapture as its head. One
 * mutex guards that list, the watcher pointer and the lines stored in the captures, so lines from
 * several threads do not interleave.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogCapture* activeCapture = nullptr;       // guarded by logMutex
Log::ErrorWatcher errorWatcher = nullptr;  // guarded by logMutex

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Error, std::string("Exception: ") + exception.what());
}

void Log::Write(LogLevel level, std::string_view text) {
    ErrorWatcher watcher = nullptr;
    {
        std::lock_guard lock(logMutex);
        if (activeCapture) {
            // A captured line ends here: it is not printed, and a captured error does not reach
            // the watcher.
            activeCapture->Append(level, text);
            return;
        }
        const std::string_view name = LogLevelName(level);
        // A string_view need not end in a null character, so the lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(text.size()), text.data());
        if (level == LogLevel::Error) watcher = errorWatcher;
    }
    // Outside the lock, so the watcher may log.
    if (watcher) watcher(text);
}

void Log::SetUncapturedErrorWatcher(ErrorWatcher watcher) {
    std::lock_guard lock(logMutex);
    errorWatcher = watcher;
}

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    previous_ = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Captures end in reverse order of creation; unlink this one wherever it sits.
    LogCapture** link = &activeCapture;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(logMutex);
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(logMutex);
    for (const LogLine& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(logMutex);
    for (const LogLine& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(logMutex);
    lines_.clear();
}

// The caller must already hold logMutex, as Write does; taking it again here would deadlock, since
// std::mutex is not recursive.
void LogCapture::Append(LogLevel level, std::string_view text) {
    lines_.push_back(LogLine{level, std::string(text)});
}

}  // namespace engine
