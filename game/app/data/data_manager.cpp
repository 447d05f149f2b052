#include "game/app/data/data_manager.h"

#include "game/app/data/table_loader.h"
#include "game/app/data/version_info.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/application.h"
#include "platform/loop/runtime.h"
#include "platform/storage/preferences.h"

DataManager* DataManager::Instance = nullptr;

namespace {

// What the player is shown: the first fault in full, and how many more the log holds.
std::string ContentErrorText(const std::vector<std::string>& errors) {
    std::string text =
        "The game's content is damaged; progress is not saved until it is "
        "repaired or reinstalled.\n" +
        errors.front();
    if (errors.size() > 1)
        text += "\n(and " + std::to_string(errors.size() - 1) + " more in the log)";
    return text;
}

}  // namespace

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
    for (const auto& error : tables.errors) engine::Log::Error("[DataManager] " + error);
    if (!tables.ok()) SetContentError(ContentErrorText(tables.errors));
    tableAssets = std::move(tables.tables);
    bundleVersion = tableAssets.bundleVersion;
    aiFakeFlag = tableAssets.aiFakeFlag;
}

void DataManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DataManager::OnApplicationQuit() {
    if (isLoaded) Save(true);
}

engine::Routine DataManager::DoLoadData() {
    LoadData();
    co_await engine::WaitForEndOfFrame();
}

void DataManager::UpdateVersionInfo() {
    if (versions.empty())
        for (VersionInfo* label : engine::Runtime::Current().FindObjectsOfType<VersionInfo>(true))
            versions.emplace_back(label);
    const std::string text = VersionInfo::Describe(engine::Application::version(), bundleVersion);
    for (const auto& label : versions)
        if (label) label->SetText(text);
}
