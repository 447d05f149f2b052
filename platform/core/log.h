#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The engine log. Thread-safe; lines go to stderr with a level prefix unless captured.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An error line with the exception's message.
    static void Exception(const std::exception& exception);
    static void Write(LogLevel level, std::string_view text);

    // Called with each error line that no LogCapture takes (the test mains fail the test);
    // null for none.
    using ErrorWatcher = void (*)(std::string_view text);
    static void SetUncapturedErrorWatcher(ErrorWatcher watcher);
};

std::string_view LogLevelName(LogLevel level);

// Runs `fn`; a failure it throws is logged and goes no further, so the caller carries on.
template <class Fn>
void RunLoggingFailures(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Collects every line written while it lives (for tests), instead of printing it.
// Captures nest: the innermost one gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when any captured line contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Append(LogLevel level, std::string_view text);

    std::vector<LogLine> lines_;
    LogCapture* previous_ = nullptr;
};

}  // namespace engine
