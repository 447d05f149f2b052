/*
 * Keeps tests that load and save records away from the real data folder, in one of two ways.
 * TempDataFolder redirects the data folder to a new directory on disk for as long as it lives,
 * while MemoryRecordStore replaces the store itself and can refuse writes on demand.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "game/app/data/record_store.h"
#include "platform/storage/data_folder.h"

namespace testing_support {

// A fresh folder that is the data folder while the object lives.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mc-game-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so the pattern has to be a writable string
        // and holds the real path afterwards.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::SetDataFolderOverride(path_);
    }
    ~TempDataFolder() {
        // The override is dropped before the directory goes, so the data folder never names a
        // removed path. The error_code overload keeps remove_all from throwing a filesystem error
        // out of a destructor.
        engine::SetDataFolderOverride({});
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the directory while the first object still uses it.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records kept in memory; writes can be made to fail.
class MemoryRecordStore : public RecordStore {
public:
    // Empty means that no record is saved. Tests may fill it before a load or inspect it after a
    // save.
    std::optional<PlayerModel> player;
    std::optional<EventData> events;
    bool failWrites = false;
    // Counts attempts, including refused ones, because it is raised before the failure check.
    int playerWrites = 0;
    int eventWrites = 0;

    SaveLoadNotes playerNotes;  // handed out with the records
    SaveLoadNotes eventNotes;

    std::optional<PlayerModel> LoadPlayer(const std::string&, SaveLoadNotes& notes) override {
        // The notes are handed out even when there is no record to return.
        notes = playerNotes;
        return player;
    }
    std::optional<EventData> LoadEvent(const std::string&, SaveLoadNotes& notes) override {
        notes = eventNotes;
        return events;
    }
    void SavePlayer(const PlayerModel& data, const ErrorCallback& error,
                    const std::string&) override {
        ++playerWrites;
        if (Fails(error)) return;
        player = data;
    }
    void SaveEvent(const EventData& data, const ErrorCallback& error, const std::string&) override {
        ++eventWrites;
        if (Fails(error)) return;
        events = data;
    }
    void OnReset(const std::string& fileName) override {
        // An empty name clears the player record, and any other name clears the events.
        if (fileName.empty())
            player.reset();
        else
            events.reset();
    }

private:
    // Returns true when the write must be dropped, in which case the stored record keeps its
    // earlier value. The callback may be empty, so it is tested before the call.
    bool Fails(const ErrorCallback& error) {
        if (!failWrites) return false;
        if (error) error(std::runtime_error("disk full"));
        return true;
    }
};

}  // namespace testing_support
