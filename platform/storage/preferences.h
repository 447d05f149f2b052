#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

// Typed key-value preferences kept in one JSON file, loaded on first access and written only
// by Save(). A key holds one value of one type; reading it as another type gives the default.
// A file that is no JSON object is moved aside to "<file>.damaged-<n>" and the store starts
// empty; a key whose value does not fit its section is dropped alone (logged), and sections
// this build does not know are written back unchanged.
// Thread-safe.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key with an atomic replace; false (logged) when the write failed, in which
    // case the values stay in memory and the old file is untouched.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void LoadIfNeeded();  // caller holds mutex_
    void MoveDamagedFileAside(std::string_view reason);

    std::filesystem::path file_;
    std::mutex mutex_;
    bool loaded_ = false;
    std::map<std::string, Value, std::less<>> values_;
    nlohmann::json otherSections_;  // sections of other builds, kept as read
};

// The process-wide preferences, kept in "<data folder>/preferences.json".
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static Preferences& Store();
    // Binds the facade to another file (tests, a changed data folder); unsaved values of the
    // previous file are dropped. An empty path goes back to the data-folder file.
    static void UseFile(const std::filesystem::path& file);
};

}  // namespace engine
