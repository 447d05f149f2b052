#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/services/remote_settings.h"

namespace engine {

// Remote settings read from a JSON object in a file (the desktop's stand-in for the remote
// service): each member is a key, its value's text the setting. The fetch reads the file on a
// worker thread; a missing, unreadable or damaged file is a failed fetch with a log line.
class FileRemoteSettings final : public RemoteSettingsService {
public:
    explicit FileRemoteSettings(std::filesystem::path path) : path_(std::move(path)) {}
    ~FileRemoteSettings() override;  // waits for a fetch under way

    void CheckDependencies(
        std::function<void(bool available, const std::string& statusName)> onResult) override;
    void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) override;
    void FetchAndActivate(std::function<void(const RemoteFetchResult&)> onResult) override;
    std::optional<RemoteValue> GetValue(const std::string& key) const override;

    // Parses the file's text into values: the members of one JSON object, nested at most 32
    // deep, without NUL bytes; `error` names what is wrong on failure.
    static std::optional<std::map<std::string, RemoteValue>> Parse(const std::string& text,
                                                                   std::string& error);

private:
    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteValue> fetched_;
    std::thread worker_;
};

}  // namespace engine
