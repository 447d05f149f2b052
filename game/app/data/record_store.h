#pragma once

#include <optional>
#include <string>

#include "game/app/data/event_data.h"
#include "game/app/data/file_data_helper.h"
#include "game/app/data/player_model.h"

// Where the data manager's two records are kept, by file name ("" for the player record,
// "_event" for the event record). The data manager's component keeps them as save files;
// tests give their own.
class RecordStore {
public:
    using ErrorCallback = FileDataHelper::ErrorCallback;

    virtual ~RecordStore() = default;

    // `notes` receives what the load had to default (see SaveLoadNotes).
    virtual std::optional<PlayerModel> LoadPlayer(const std::string& fileName,
                                                  SaveLoadNotes& notes) = 0;
    virtual std::optional<EventData> LoadEvent(const std::string& fileName,
                                               SaveLoadNotes& notes) = 0;
    virtual void SavePlayer(const PlayerModel& data, const ErrorCallback& error,
                            const std::string& fileName) = 0;
    virtual void SaveEvent(const EventData& data, const ErrorCallback& error,
                           const std::string& fileName) = 0;
    // Deletes the record's file.
    virtual void OnReset(const std::string& fileName) = 0;
};
