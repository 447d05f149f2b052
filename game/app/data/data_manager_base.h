#pragma once

#include <optional>
#include <string>

#include "game/app/data/file_data_helper.h"
#include "game/app/data/record_store.h"
#include "platform/scene/component.h"

// Component base of the data manager: the save-file prefix and the file store behind it.
class DataManagerBase : public engine::Component, public RecordStore {
public:
    // The app's package identifier, the prefix of every save file.
    static constexpr const char* kAppIdentifier = "org.motocircuit.game";
    // "game" until the creation hook sets the package identifier.
    static std::string SAVEFILE;

    void Awake() override;

    template <SaveRoot T>
    std::optional<T> Load(const std::string& fileName, SaveLoadNotes* notes = nullptr) {
        return FileDataHelper::Load<T>(SAVEFILE + fileName, notes);
    }
    template <SaveRoot T>
    void Save(const T& saveData, const ErrorCallback& error, const std::string& fileName) {
        FileDataHelper::Save(SAVEFILE + fileName, saveData, error);
    }
    void OnReset(const std::string& fileName) override;
    // Deletes every preference of the app.
    void Reset();

    std::optional<PlayerModel> LoadPlayer(const std::string& fileName,
                                          SaveLoadNotes& notes) override {
        return Load<PlayerModel>(fileName, &notes);
    }
    std::optional<EventData> LoadEvent(const std::string& fileName, SaveLoadNotes& notes) override {
        return Load<EventData>(fileName, &notes);
    }
    void SavePlayer(const PlayerModel& data, const ErrorCallback& error,
                    const std::string& fileName) override {
        Save(data, error, fileName);
    }
    void SaveEvent(const EventData& data, const ErrorCallback& error,
                   const std::string& fileName) override {
        Save(data, error, fileName);
    }
};
