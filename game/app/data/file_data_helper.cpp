/*
 * Maps a save name to its file and moves whole records in and out of it. Load goes through
 * existence check, bounded read and decoding, and each failure after the first check puts the file
 * aside before returning none. Save encodes the record in memory first and only then replaces the
 * file. Failures are caught or turned into log entries, so callers learn of them through an empty
 * result or the callback.
 */
#include "game/app/data/file_data_helper.h"

#include <stdexcept>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Tries suffixes 1 to 999 and returns an empty path when all are taken: with "a.gd.damaged-1"
// present the answer is "a.gd.damaged-2". symlink_status looks at the link itself, so a dangling
// link also counts as a taken name.
fs::path FreeDamagedName(const fs::path& path) {
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        std::error_code exists;
        if (!fs::exists(fs::symlink_status(aside, exists))) return aside;
    }
    return {};
}

// Keeps an unreadable save beside the new one instead of letting the new record replace it.
void MoveAside(const fs::path& path) {
    const fs::path aside = FreeDamagedName(path);
    if (aside.empty()) {
        engine::Log::Error("[LoadData] Could not move " + path.string() +
                           " aside: too many copies");
        return;
    }
    // The error_code overload reports a failed rename here instead of throwing out of Load.
    std::error_code renamed;
    fs::rename(path, aside, renamed);
    if (renamed)
        engine::Log::Error("[LoadData] Could not move " + path.string() +
                           " aside: " + renamed.message());
    else
        engine::Log::Warning("[LoadData] Unreadable save kept as " + aside.string());
}

// A save that loaded only in part stays where it is (the game runs on what it holds) and a
// copy of its bytes is kept, since the next save replaces it.
void CopyAside(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path aside = FreeDamagedName(path);
    // The empty name is tested first, so no write is tried without a target.
    if (aside.empty() || !engine::ReplaceFileAtomically(aside, bytes)) {
        engine::Log::Error("[LoadData] Could not keep a copy of " + path.string());
        return;
    }
    engine::Log::Warning("[LoadData] Save loaded with defaults kept as " + aside.string());
}

// The separator goes in only once text exists, so "a" and "b" give "a; b".
std::string JoinNotes(const std::vector<std::string>& notes) {
    std::string text;
    for (const auto& note : notes) text += (text.empty() ? "" : "; ") + note;
    return text;
}

}  // namespace

fs::path FileDataHelper::PathOf(const std::string& fileName) {
    return engine::DataFolder() / (fileName + ".gd");
}

template <SaveRoot T>
std::optional<T> FileDataHelper::Load(const std::string& fileName, SaveLoadNotes* notes) {
    const fs::path path = PathOf(fileName);
    std::error_code error;
    if (!fs::exists(path, error)) {
        engine::Log::Warning("[LoadData] Error " + fileName + " NOT found");
        return std::nullopt;
    }
    const auto bytes = engine::ReadFileBytes(path, engine::kMaxSaveFileBytes);
    if (!bytes) {
        engine::Log::Exception(std::runtime_error("IOException: cannot read " + path.string()));
        MoveAside(path);
        return std::nullopt;
    }
    std::string reason;
    SaveLoadNotes local;
    // Falls back to a local record when the caller passes none, because the check for defaulted
    // members below needs the notes either way.
    SaveLoadNotes& loadNotes = notes ? *notes : local;
    auto record = ReadSaveStream<T>(*bytes, &reason, &loadNotes);
    if (!record) {
        engine::Log::Exception(
            std::runtime_error("SerializationException: " + path.string() + ": " + reason));
        MoveAside(path);
        return std::nullopt;
    }
    if (!loadNotes.clean()) {
        engine::Log::Warning("[LoadData] " + fileName +
                             " loaded with defaults for: " + JoinNotes(loadNotes.defaulted));
        // Copies the bytes already read rather than the file, so the copy is exactly what was
        // decoded.
        CopyAside(path, *bytes);
    }
    engine::Log::Info("[LoadData] Done: " + fileName);
    return record;
}

template <SaveRoot T>
void FileDataHelper::Save(const std::string& fileName, const T& data, const ErrorCallback& error) {
    const fs::path path = PathOf(fileName);
    // The two throws below land in this function's own handler, so size, write and encoding
    // failures share one path to the log and the callback.
    try {
        std::error_code existsError;
        // Taken before the replacement, since afterwards the file exists in both cases; it only
        // selects the log text.
        const bool existed = fs::exists(path, existsError);
        // Encoding finishes before the disk is touched, so a failure here leaves the previous file
        // as it was.
        const auto bytes = WriteSaveStream(data);
        // Load refuses a file this large; writing it would lose the progress it replaces.
        if (bytes.size() > engine::kMaxSaveFileBytes)
            throw std::runtime_error("IOException: " + path.string() + " would take " +
                                     std::to_string(bytes.size()) + " bytes, more than the " +
                                     std::to_string(engine::kMaxSaveFileBytes) +
                                     " a save may hold; the saved file is kept");
        if (!engine::ReplaceFileAtomically(path, bytes))
            throw std::runtime_error("IOException: cannot write " + path.string());
        if (existed)
            engine::Log::Info("[FileData] Save Done: " + fileName + " " +
                              engine::ToString(engine::CurrentClock().Now(), "") + "\n" +
                              path.string());
        else
            engine::Log::Info("[FileData] Save Done: " + fileName + "\n" + path.string());
    } catch (const std::exception& failure) {
        engine::Log::Exception(failure);
        if (error) error(failure);
    }
}

void FileDataHelper::Delete(const std::string& fileName) {
    const fs::path path = PathOf(fileName);
    std::error_code error;
    if (!fs::exists(path, error)) return;
    // remove also returns false without an error when the file vanished after the check above;
    // only a real error is logged.
    if (!fs::remove(path, error) && error)
        engine::Log::Exception(std::runtime_error("IOException: cannot delete " + path.string() +
                                                  ": " + error.message()));
}

// The template bodies live in this source file, so each record type used elsewhere needs its own
// Load and Save instantiation here, or linking fails.
template std::optional<PlayerModel> FileDataHelper::Load<PlayerModel>(const std::string&,
                                                                      SaveLoadNotes*);
template std::optional<EventData> FileDataHelper::Load<EventData>(const std::string&,
                                                                  SaveLoadNotes*);
template void FileDataHelper::Save<PlayerModel>(const std::string&, const PlayerModel&,
                                                const ErrorCallback&);
template void FileDataHelper::Save<EventData>(const std::string&, const EventData&,
                                              const ErrorCallback&);
