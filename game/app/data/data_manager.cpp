/*
 * Ties the rules in GameData to the component lifecycle. Awake reads the authored tables and
 * gathers content faults, LoadData brings in the player's records, and quitting saves them.
 * Instance gives the rest of the game access to the first manager.
 */
#include "game/app/data/data_manager.h"

#include "game/app/data/table_loader.h"
#include "game/app/data/version_info.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/application.h"
#include "platform/loop/runtime.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/preferences.h"

DataManager* DataManager::Instance = nullptr;

// DataManagerBase is the first base, so the RecordStore handed to GameData here is already
// constructed.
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
    // Every content file is read once first, so a damaged one refuses saving from the start
    // and not only from when it is first used.
    engine::ContentFaults::CheckAllJsonOnce();
    TableLoadResult tables = LoadTableAssets();
    for (const auto& error : tables.errors) {
        // Table errors are reported before SetContentError below, so that its text covers them
        // along with the faults of the first check.
        engine::Log::Error("[DataManager] " + error);
        engine::ContentFaults::Report(error);
    }
    SetContentError(ContentErrorText(engine::ContentFaults::All()));
    tableAssets = std::move(tables.tables);
    bundleVersion = tableAssets.bundleVersion;
    aiFakeFlag = tableAssets.aiFakeFlag;
}

std::vector<std::string> DataManager::ContentFaultsFound() const {
    return engine::ContentFaults::All();
}

void DataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DataManager::OnApplicationQuit() {
    // Without a finished load there is nothing of the player's to write, and saving would put
    // unloaded data over his files.
    if (isLoaded) Save(true);
}

engine::Routine DataManager::DoLoadData() {
    LoadData();
    co_await engine::WaitForEndOfFrame();
}

void DataManager::UpdateVersionInfo() {
    // The search runs only while the list is empty. Labels destroyed since then are skipped
    // through their weak references.
    if (versions.empty())
        for (VersionInfo* label : engine::Runtime::Current().FindObjectsOfType<VersionInfo>(true))
            versions.emplace_back(label);
    const std::string text = VersionInfo::Describe(engine::Application::version(), bundleVersion);
    for (const auto& label : versions)
        if (label) label->SetText(text);
}
