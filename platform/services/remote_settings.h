#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/date_time.h"

namespace engine {

// One remote setting as the service hands it out: the stored text, read in the service's
// kinds. A reading that the text cannot take gives nullopt instead of a made-up value.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}
    // A value that is an object or a list: no reading takes it.
    static RemoteValue Structured() {
        RemoteValue value;
        value.structured_ = true;
        return value;
    }

    bool structured() const { return structured_; }
    // The text; empty for a structured value.
    const std::string& AsString() const { return text_; }
    // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off"/"" (case-blind).
    std::optional<bool> AsBool() const;
    // A finite number.
    std::optional<double> AsDouble() const;
    // A whole number within 64 bits; a fraction or an out-of-range number gives nullopt.
    std::optional<int64_t> AsLong() const;

private:
    std::string text_;
    bool structured_ = false;
};

enum class RemoteFetchStatus { Success, Failure, Pending };
enum class RemoteFailureReason { Unknown, Error, Throttled };

struct RemoteFetchResult {
    RemoteFetchStatus status = RemoteFetchStatus::Failure;
    RemoteFailureReason reason = RemoteFailureReason::Unknown;
    DateTime throttledUntil;  // with Throttled
};

// The remote-settings service: a dependency check, defaults, a fetch with activation, and the
// active values. Continuations of the check run on the main thread (through the caller's
// queue); the fetch continues on a worker thread, as the real services do.
class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    // Whether the service can run here; `statusName` names the reason when it cannot.
    virtual void CheckDependencies(
        std::function<void(bool available, const std::string& statusName)> onResult) = 0;
    virtual void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) = 0;
    // Fetches and activates; `onResult` runs on a worker thread.
    virtual void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onResult) = 0;
    // The active value of `key` (the fetched one, else its default); nullopt when the key has
    // neither. Safe from any thread.
    virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;

    // The service the game uses; null when none is installed.
    static RemoteSettingsService* Current() { return current_; }
    static void SetCurrent(RemoteSettingsService* service) { current_ = service; }

private:
    static inline RemoteSettingsService* current_ = nullptr;
};

}  // namespace engine
