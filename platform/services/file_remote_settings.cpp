/*
 * Reads settings from a JSON file and answers lookups by key, falling back to defaults. A fetch
 * loads the file on a worker thread, and Parse streams its text through a SAX handler that
 * collects the top object's members without building a document. The result replaces the fetched
 * values as a whole, and a failed fetch leaves the earlier ones in place. The mutex guards both
 * maps, since the worker writes one while other threads may read. The worker handle lies outside
 * that lock, so calls that start a fetch must not overlap.
 */
#include "platform/services/file_remote_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace engine {

namespace {

constexpr size_t kMaxKeys = 1000;
// Remote answers are flat: a key and its value's text. Deeper nesting is refused before it
// is built, so no reading of it can run out of stack.
constexpr int kMaxDepth = 32;

// The members of the answer's top object, each value as its text; nested values are kept
// only as structured, never built or written out again.
class TopMembers final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::map<std::string, RemoteValue> values;
    std::string error;

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Scalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(std::to_string(value)); }
    // As written in the answer: "12.50" stays "12.50".
    bool number_float(number_float_t, const string_t& text) override { return Scalar(text); }
    bool string(string_t& text) override { return Scalar(std::move(text)); }
    bool binary(binary_t&) override { return Scalar(""); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    // Names inside nested values are ignored; their top-level member was already stored when the
    // nested value opened.
    bool key(string_t& name) override {
        if (depth_ == 1) key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& failure) override {
        error = std::string("not valid JSON: ") + failure.what();
        return false;
    }

private:
    // Returns false so a handler can pass it straight on, which stops the parser with this reason
    // kept.
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool Member(RemoteValue value) {
        values[key_] = std::move(value);
        // Counts distinct keys: a repeated key overwrites its earlier value and adds nothing. The
        // 1001st distinct key ends the parse.
        if (values.size() > kMaxKeys)
            return Fail("more than " + std::to_string(kMaxKeys) + " keys");
        return true;
    }
    bool Scalar(std::string text) {
        if (depth_ == 0) return Fail("not a JSON object");
        return depth_ == 1 ? Member(RemoteValue(std::move(text))) : true;
    }
    // For {"a":{"b":1}}, the outer brace takes the depth from 0 to 1, the inner one stores "a" as
    // structured and goes to 2, and the 1 is then dropped by Scalar.
    bool Open(bool object) {
        if (depth_ == 0 && !object) return Fail("not a JSON object");
        if (depth_ == 1 && !Member(RemoteValue::Structured())) return false;
        if (++depth_ > kMaxDepth)
            return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

}  // namespace

FileRemoteSettings::~FileRemoteSettings() {
    // The worker uses this object's members, and destroying a joinable std::thread would terminate
    // the program.
    if (worker_.joinable()) worker_.join();
}

void FileRemoteSettings::CheckDependencies(
    std::function<void(bool available, const std::string& statusName)> onResult) {
    if (onResult) onResult(true, "Available");
}

void FileRemoteSettings::SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) {
    std::lock_guard lock(mutex_);
    defaults_.clear();
    // For a repeated key, the last entry wins.
    for (auto& [key, value] : defaults) defaults_[key] = std::move(value);
}

std::optional<std::map<std::string, RemoteValue>> FileRemoteSettings::Parse(const std::string& text,
                                                                            std::string& error) {
    // The parser would stop at a NUL and take a damaged answer for a whole one.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        error = "a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    TopMembers members;
    if (!nlohmann::json::sax_parse(text, &members)) {
        error = members.error.empty() ? "not valid JSON" : members.error;
        return std::nullopt;
    }
    return std::move(members.values);
}

void FileRemoteSettings::FetchAndActivate(std::function<void(const RemoteFetchResult&)> onResult) {
    // Assigning over a joinable thread would terminate the program, so a second call blocks until
    // the first fetch and its callback end.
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
            // Replaced, not merged: a key gone from the file falls back to its default.
            fetched_ = std::move(*values);
            result.status = RemoteFetchStatus::Success;
        } else {
            Log::Warning("[RemoteSettings] " + path_.string() + ": " + error +
                         "; keeping the current settings");
            result.status = RemoteFetchStatus::Failure;
            result.reason = RemoteFailureReason::Error;
        }
        // Runs on the worker with the lock released, so the callback can call GetValue. It must
        // not start another fetch, which would join its own thread.
        if (onResult) onResult(result);
    });
}

std::optional<RemoteValue> FileRemoteSettings::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A fetched null counts as found: its text "null" hides the default.
    if (const auto found = fetched_.find(key); found != fetched_.end()) return found->second;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return std::nullopt;
}

}  // namespace engine
