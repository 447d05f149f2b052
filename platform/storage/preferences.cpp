/*
 * Keeps typed key-value pairs in memory, loads them from a JSON file on first use and writes them
 * back only when Save is called. Public methods of Preferences take mutex_ and then, except for
 * DeleteAll, call LoadIfNeeded, so changes land on top of the file's values. What cannot be read
 * is moved aside or dropped with a log line, and sections of unknown name are carried through to
 * the next save. PlayerPrefs forwards to one shared store that it creates when first needed.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// File layout: {"int": {key: n}, "float": {key: x}, "string": {key: "text"}}. The value kinds
// live in separate objects so a float that happens to be whole stays a float. JSON has no NaN
// or infinities, so those floats are written as the strings below.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";

Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // A double holds every float exactly, so the value read back is the one that was stored.
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& value) {
    // Whole numbers are accepted too, so a hand-edited 2 in the float section reads as 2.0.
    if (json.is_number()) {
        value = json.get<float>();
        return true;
    }
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN")
        value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity")
        value = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity")
        value = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}

// Rejects what does not fit an int instead of wrapping it: 3000000000 is refused, and so is 1.0,
// which JSON parsing stores as a floating-point number.
bool IntFromJson(const Json& json, int& value) {
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t, since
    // the largest would turn negative if read as int64_t.
    if (json.is_number_unsigned()) {
        const auto number = json.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        value = static_cast<int>(number);
        return true;
    }
    if (!json.is_number_integer()) return false;
    const auto number = json.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(number);
    return true;
}

// Counts up to the first unused name, so earlier damaged copies survive: with
// "preferences.json.damaged-1" present, the result ends in "-2". A failed existence check does not
// count as free.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error) && !error) return candidate;
        if (n > 10'000) return candidate;  // give up searching; rename will report the clash
    }
}

}  // namespace

// Nothing is read here; the file is opened by the first call that needs its values.
Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

// Tries a rename, then a copy. After a copy the damaged file is still in its place, and the next
// successful save replaces it. If both fail, the rename's error is the one logged.
void Preferences::MoveDamagedFileAside(std::string_view reason) {
    const std::filesystem::path aside = FreeDamagedName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        // Copying keeps the old values even when the folder refuses a rename.
        std::error_code copyError;
        std::filesystem::copy_file(file_, aside, copyError);
        if (copyError) {
            Log::Error("[Preferences] " + file_.string() + " is damaged (" + std::string(reason) +
                       ") and could not be kept aside: " + error.message());
            return;
        }
    }
    Log::Error("[Preferences] " + file_.string() + " is damaged (" + std::string(reason) +
               "), starting with defaults; old file kept as " + aside.string());
}

// The caller must hold mutex_.
void Preferences::LoadIfNeeded() {
    if (loaded_) return;
    // Set before reading, so a missing or damaged file is not tried again on each call; the store
    // then simply starts empty.
    loaded_ = true;
    values_.clear();
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;  // first run
    const auto text = ReadFileText(file_, kMaxSaveFileBytes);
    // Unreadable counts as damaged: a later save must not replace values it never saw.
    if (!text) return MoveDamagedFileAside("unreadable");

    // With exceptions switched off, a syntax error comes back as a discarded value, tested on the
    // next line.
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded()) return MoveDamagedFileAside("not valid JSON");
    if (!root.is_object()) return MoveDamagedFileAside("not a JSON object");

    // One bad entry costs only itself; sections of other versions of the game are kept.
    std::map<std::string, Value, std::less<>> read;
    Json others = Json::object();
    for (const auto& [section, entries] : root.items()) {
        const std::string_view kind(section);
        if (kind != IntSection && kind != FloatSection && kind != StringSection)
            others[section] = entries;
    }
    // This order settles duplicates: a key found in both "int" and "float" keeps its int, and the
    // float is dropped with a warning.
    for (const char* section : {IntSection, FloatSection, StringSection}) {
        const auto found = root.find(section);
        if (found == root.end()) continue;
        const Json& entries = *found;
        const std::string_view kind(section);
        if (!entries.is_object()) {
            Log::Warning("[Preferences] " + file_.string() + ": \"" + std::string(section) +
                         "\" is not an object, its keys are dropped");
            continue;
        }
        for (const auto& [key, json] : entries.items()) {
            int number = 0;
            float real = 0.0f;
            const char* problem = nullptr;
            if (read.count(key) != 0)
                problem = "has more than one type";
            else if (kind == IntSection && IntFromJson(json, number))
                read.emplace(key, number);
            else if (kind == FloatSection && FloatFromJson(json, real))
                read.emplace(key, real);
            else if (kind == StringSection && json.is_string())
                read.emplace(key, json.get<std::string>());
            else
                problem = "is not a valid value of its section";
            if (problem)
                Log::Warning("[Preferences] " + file_.string() + ": key \"" + key + "\" in \"" +
                             std::string(section) + "\" " + problem + ", dropped");
        }
    }
    // The members are replaced only once the whole file has been processed.
    otherSections_ = std::move(others);
    values_ = std::move(read);
}

// Loading comes first because it overwrites values_; a value set before it would be lost. The new
// value replaces an old one of whatever type, so a key has one type at a time.
void Preferences::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    values_.insert_or_assign(std::string(key), Value(value));
}

// A key holding another type gives the default, without conversion: after SetFloat("x", 2),
// GetInt("x", 7) returns 7.
int Preferences::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    values_.insert_or_assign(std::string(key), Value(value));
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

// Returns a copy, so the text stays valid after the lock is released and the key changes.
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

// True for a value of whichever type, so a getter of another type may still return its default.
bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

// Marking the store as loaded keeps a later call from bringing the file's values back. The file
// itself is unchanged until Save.
void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    loaded_ = true;
    values_.clear();
    otherSections_ = nullptr;
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    LoadIfNeeded();
    // Starts from the unknown sections, then sets the three known ones, which are written even
    // when empty. After DeleteAll, otherSections_ is null and a fresh object is used.
    Json root = otherSections_.is_object() ? otherSections_ : Json::object();
    root[IntSection] = Json::object();
    root[FloatSection] = Json::object();
    root[StringSection] = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value))
            root[IntSection][key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            root[FloatSection][key] = FloatToJson(*real);
        else
            root[StringSection][key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a key or text is replaced rather than failing the whole save.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // On failure values_ is untouched, so the caller can simply try Save again.
    if (!ReplaceFileAtomically(file_, std::string_view(text))) {
        Log::Error("[Preferences] save failed, values kept in memory");
        return false;
    }
    return true;
}

namespace {

std::mutex facadeMutex;
std::unique_ptr<Preferences> facadeStore;  // guarded by facadeMutex

}  // namespace

// The path is fixed when the store is created, so a folder override has to be set before the first
// use. The returned reference is valid until UseFile replaces the store.
Preferences& PlayerPrefs::Store() {
    std::lock_guard lock(facadeMutex);
    if (!facadeStore)
        facadeStore = std::make_unique<Preferences>(DataFolder() / "preferences.json");
    return *facadeStore;
}

// The previous store is destroyed without saving, so changes not yet saved are lost. An empty path
// makes the next call create the default store again.
void PlayerPrefs::UseFile(const std::filesystem::path& file) {
    std::lock_guard lock(facadeMutex);
    facadeStore = file.empty() ? nullptr : std::make_unique<Preferences>(file);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
// Setters and deletions stay in memory until this is called; nothing here saves on exit.
bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace engine
