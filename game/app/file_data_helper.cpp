/*
 * Stores save records as files in the data folder, one per name. Load reads and decodes a file and
 * tries to move it aside when either step fails, so that a later Save under the same name does not
 * overwrite it. Save encodes the record first and then replaces the file atomically. Failures
 * detected here are logged and show up as an empty result or a callback.
 */
#include "game/app/file_data_helper.h"

#include <stdexcept>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Keeps an unreadable save beside the new one instead of letting the new record replace it.
void MoveAside(const fs::path& path) {
    // Takes the first free number: with game.gd.damaged-1 present, game.gd becomes
    // game.gd.damaged-2. Once 999 names are taken, the file stays where it is.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        std::error_code exists;
        if (fs::exists(aside, exists)) continue;
        std::error_code renamed;
        fs::rename(path, aside, renamed);
        if (renamed)
            engine::Log::Error("[LoadData] Could not move " + path.string() +
                               " aside: " + renamed.message());
        else
            engine::Log::Warning("[LoadData] Unreadable save kept as " + aside.string());
        // One rename is tried; a failed one is logged and not repeated under the next number.
        return;
    }
    engine::Log::Error("[LoadData] Could not move " + path.string() + " aside: too many copies");
}

}  // namespace

fs::path FileDataHelper::PathOf(const std::string& fileName) {
    return engine::DataFolder() / (fileName + ".gd");
}

template <SaveRoot T>
std::optional<T> FileDataHelper::Load(const std::string& fileName) {
    const fs::path path = PathOf(fileName);
    std::error_code error;
    if (!fs::exists(path, error)) {
        engine::Log::Warning("[LoadData] Error " + fileName + " NOT found");
        return std::nullopt;
    }
    const auto bytes = engine::ReadFileBytes(path);
    if (!bytes) {
        engine::Log::Exception(std::runtime_error("IOException: cannot read " + path.string()));
        MoveAside(path);
        return std::nullopt;
    }
    std::string reason;
    auto record = ReadSaveStream<T>(*bytes, &reason);
    if (!record) {
        engine::Log::Exception(
            std::runtime_error("SerializationException: " + path.string() + ": " + reason));
        MoveAside(path);
        return std::nullopt;
    }
    engine::Log::Info("[LoadData] Done: " + fileName);
    return record;
}

template <SaveRoot T>
void FileDataHelper::Save(const std::string& fileName, const T& data, const ErrorCallback& error) {
    const fs::path path = PathOf(fileName);
    try {
        std::error_code existsError;
        // Asked before the write, because afterwards the file exists either way and the two log
        // messages could not be told apart.
        const bool existed = fs::exists(path, existsError);
        // Encoding finishes before the file is touched, so an exception here leaves the previous
        // save in place.
        const auto bytes = WriteSaveStream(data);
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
        // The callback may be empty; the failure then appears in the log alone.
        if (error) error(failure);
    }
}

void FileDataHelper::Delete(const std::string& fileName) {
    const fs::path path = PathOf(fileName);
    std::error_code error;
    if (!fs::exists(path, error)) return;
    // A false result without an error means the file vanished after the check above, which is as
    // good as deleted and is not logged.
    if (!fs::remove(path, error) && error)
        engine::Log::Exception(std::runtime_error("IOException: cannot delete " + path.string() +
                                                  ": " + error.message()));
}

// The template bodies live in this source file, so other files can link only to the record types
// instantiated here. A new save root needs its own Load and Save lines.
template std::optional<PlayerModel> FileDataHelper::Load<PlayerModel>(const std::string&);
template std::optional<EventData> FileDataHelper::Load<EventData>(const std::string&);
template void FileDataHelper::Save<PlayerModel>(const std::string&, const PlayerModel&,
                                                const ErrorCallback&);
template void FileDataHelper::Save<EventData>(const std::string&, const EventData&,
                                              const ErrorCallback&);
