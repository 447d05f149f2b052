/*
 * Keeps two maps behind one mutex: the caller's defaults and the values of the last good fetch.
 * FetchAndActivate reads and parses on worker_ without the lock, then replaces the whole fetched
 * map under it, so a GetValue on another thread finds the old set or the new one. A failed fetch
 * leaves the fetched map as it was.
 */
#include "platform/services/file_remote_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace engine {

namespace {

constexpr size_t kMaxKeys = 1000;

}  // namespace

FileRemoteSettings::~FileRemoteSettings() {
    // The worker uses this object's members, and destroying a joinable std::thread would end the
    // program.
    if (worker_.joinable()) worker_.join();
}

void FileRemoteSettings::CheckDependencies(
    std::function<void(bool available, const std::string& statusName)> onResult) {
    if (onResult) onResult(true, "Available");
}

void FileRemoteSettings::SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) {
    std::lock_guard lock(mutex_);
    defaults_.clear();
    // A key listed twice keeps its last value.
    for (auto& [key, value] : defaults) defaults_[key] = std::move(value);
}

std::optional<std::map<std::string, RemoteValue>> FileRemoteSettings::Parse(const std::string& text,
                                                                            std::string& error) {
    // The false turns parse exceptions off; bad text gives a discarded value instead.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (json.size() > kMaxKeys) {
        error = "more than " + std::to_string(kMaxKeys) + " keys";
        return std::nullopt;
    }
    std::map<std::string, RemoteValue> values;
    for (const auto& [key, value] : json.items()) {
        // Strings are their own text; numbers and booleans their JSON spelling, as the remote
        // service hands them out. Anything else is still a value, which no reading will take.
        values[key] = RemoteValue(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

void FileRemoteSettings::FetchAndActivate(std::function<void(const RemoteFetchResult&)> onResult) {
    // Assigning over a joinable std::thread ends the program, so an earlier fetch is joined first.
    // The caller blocks until it is done, its onResult included; onResult itself must therefore
    // not start a fetch.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, onResult = std::move(onResult)] {
        RemoteFetchResult result;
        const std::optional<std::string> text = ReadFileText(path_);
        std::string error;
        std::optional<std::map<std::string, RemoteValue>> values;
        if (!text) {
            error = "no file";
        } else {
            values = Parse(*text, error);
        }
        if (values) {
            std::lock_guard lock(mutex_);
            fetched_ = std::move(*values);
            result.status = RemoteFetchStatus::Success;
        } else {
            Log::Warning("[RemoteSettings] " + path_.string() + ": " + error +
                         "; keeping the current settings");
            result.status = RemoteFetchStatus::Failure;
            result.reason = RemoteFailureReason::Error;
        }
        // The lock is released by now, so onResult may call GetValue, which takes the same
        // non-recursive mutex.
        if (onResult) onResult(result);
    });
}

std::optional<RemoteValue> FileRemoteSettings::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A fetched text wins even if it later fits no reading; the default is not tried again.
    if (const auto found = fetched_.find(key); found != fetched_.end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return std::nullopt;
}

}  // namespace engine
