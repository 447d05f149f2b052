#pragma once

#include <vector>

#include "game/app/data/data_manager_base.h"
#include "game/app/data/game_data.h"
#include "platform/loop/routine.h"
#include "platform/scene/weak_ref.h"

class VersionInfo;

// The main scene's owner of tables, records and settings for the whole run, over the save
// files, the system clock, the global generator and the app's preferences. The rules live in
// GameData; this component adds the lifecycle: creation, the start-up load routine and the
// save on quit. PlayerPrefs must stay bound to one file while it lives.
class DataManager : public DataManagerBase, public GameData {
public:
    // The first manager created; cleared when it is destroyed.
    static DataManager* Instance;

    DataManager();
    ~DataManager() override;

    using GameData::Save;

    // Sets Instance when empty, the save-file prefix and `percent`; reads the authored tables.
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The start-up load, then one wait for the end of the frame.
    engine::Routine DoLoadData();

    // The version labels of the loaded scenes, found on the first refresh.
    std::vector<engine::WeakRef<VersionInfo>> versions;
    // Every label shows "VERSION <version> [<build>]".
    void UpdateVersionInfo() override;

    // The instance's build number, 0 without one.
    static int32_t BundleVersion() { return Instance ? Instance->bundleVersion : 0; }

protected:
    std::vector<std::string> ContentFaultsFound() const override;
};
