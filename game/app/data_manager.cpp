/*
 * Publishes the first data manager to wake as the shared instance, loads the content tables into
 * it and saves the player's data on quitting.
 */
#include "game/app/data_manager.h"

#include "game/app/table_loader.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

DataManager* DataManager::Instance = nullptr;

DataManager::DataManager()
    : GameData(static_cast<RecordStore&>(*this), engine::CurrentClock(), engine::GlobalRandom(),
               engine::PlayerPrefs::Store()) {}

DataManager::~DataManager() {
    if (Instance == this) Instance = nullptr;
}

void DataManager::Awake() {
    if (Instance == nullptr) Instance = this;
    DataManagerBase::Awake();
    DrawPercent();
    TableLoadResult tables = LoadTableAssets();
    // Errors do not stop the start: each is logged, and the failed tables are taken over empty.
    for (const auto& error : tables.errors) engine::Log::Error("[DataManager] " + error);
    tableAssets = std::move(tables.tables);
    bundleVersion = tableAssets.bundleVersion;
    aiFakeFlag = tableAssets.aiFakeFlag;
}

void DataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DataManager::OnApplicationQuit() {
    // Quitting before the data has loaded writes nothing, so an existing save is not replaced by
    // unloaded defaults.
    if (isLoaded) Save(true);
}

engine::Routine DataManager::DoLoadData() {
    LoadData();
    co_await engine::WaitForEndOfFrame();
}
