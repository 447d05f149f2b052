#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/data/car_data.h"
#include "game/app/data/enums.h"
#include "game/app/data/event_data.h"
#include "game/app/data/event_level_data.h"
#include "game/app/data/fake_player_data.h"
#include "game/app/data/flip_image_data.h"
#include "game/app/data/item_tables.h"
#include "game/app/data/level_data.h"
#include "game/app/data/player_model.h"
#include "game/app/data/record_store.h"
#include "game/app/data/remote_config.h"
#include "game/app/data/table_assets.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

// The data manager's state and rules, without the component: runtime copies of the tables,
// the player and event records, the settings in use, and every operation screens use to
// change them. Each balance, experience and claim change saves the player record at once.
class GameData {
public:
    static constexpr const char* eventFile = "_event";

    GameData(RecordStore& store, engine::Clock& clock, engine::Random& random,
             engine::Preferences& preferences);
    virtual ~GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The authored tables; set before LoadData, never changed by it.
    TableAssets tableAssets;

    bool firebaseRemoteLoaded = false;
    LevelDatas levelDatas;
    EventLevelDatas eventELevelDatas;
    EventLevelDatas eventFLevelDatas;
    CarDatas carDatas;
    WheelDatas wheelDatas;
    ColorDatas colorDatas;
    ClothesDatas clothesDatas;
    HelmetDatas helmetDatas;
    FlipImageDatas flipImageDatas;
    DailyRewardDatabase dailyRewardData;
    std::optional<PlayerModel> _player;
    RemoteConfig remoteConfig;  // the settings in use
    std::optional<EventData> _eventData;
    MODETYPE currentModeType = MODETYPE::Easy;
    int32_t bundleVersion = 0;
    bool isLoaded = false;
    int32_t currentWeek = 0;
    int32_t currentCoinReward = 0;  // level-up reward waiting to be claimed
    int32_t currentCashReward = 0;
    std::vector<bool> tutorialSaveList;  // by TutorialID value
    std::vector<std::string> aiFakeFlag;
    int32_t percent = 0;

    // Creation: draws `percent`, uniformly 1 to 99.
    void DrawPercent();

    // The body of the start-up load: table copies, both records (new ones on a first start or
    // after a damaged file), tutorial flags and the level-2 map choice; sets isLoaded.
    void LoadData();
    // Snapshots the tables into the player record and writes it; with `_saveEvent` also the
    // event record; always the tutorial preferences. Refused before the tables are loaded.
    void Save(bool _saveEvent);
    void SaveEventData();

    // A non-zero change of the balance, saved at once; `placement` names the reason.
    void OnCoinCurrencyChanged(int32_t _value, std::string_view placement);
    void OnCashCurrencyChanged(int32_t _value, std::string_view placement);
    // Adds experience; at most one level per call, its reward waits for ClaimLevelupReward.
    void CaculateExperience(int32_t _exp);
    void ClaimLevelupReward();
    int32_t GetTargetExp() const;

    bool GetTutorialStatus(TutorialID tutorialID) const;
    void SetTutorialDone(TutorialID tutorialID);
    void ResetTutorialStatus(TutorialID tutorialID);

    // The selected mode; null when the mode list lacks it.
    ModeLevelData* currentMode();
    // The player's bike; a saved id outside the table falls back to bike 1 (logged). Null
    // only when the table has no bike.
    CarData* currentCar();
    bool freeSpin() const { return _player && _player->freeSpin > 0; }
    bool CanClaimDaily() const { return _player && _player->canClaimDailyReward; }
    bool freeGold() const { return _player && _player->freeGold; }

    // Whether the app-open advert may load.
    bool LoadAdsOpen() const;
    void OnRateApp();
    // Exchanges the maps of Easy levels `origin` and `target` (1-based); with `_save` the
    // choice is kept in the preference "Level_<origin>_select".
    void ReAsignLevel(int32_t origin, int32_t target, bool _save);
    void UnlockAll();
    // Deletes the preferences and both save files and starts the records in memory over,
    // so nothing of the old progress is written back by a later save.
    void ResetData();

    // Refreshes the version labels; the component overrides it where labels exist.
    virtual void UpdateVersionInfo() {}

    // Set when an authored table could not be loaded: the records are still read, but no save
    // is written for the rest of the run, so tables that lack entries cannot overwrite the
    // player's progress. The text names file and field for the front end to show.
    void SetContentError(std::string text);
    const std::string& contentError() const { return contentError_; }
    // What the player is shown for these faults: the first in full, and how many more the
    // log holds.
    static std::string ContentErrorText(const std::vector<std::string>& faults);

    // The local player's standings row, made on first use and kept for the run.
    static FakePlayerData& FakeInfo();
    // The player's flag picture for that row; set by whoever shows the player's flag.
    static std::function<std::string()> playerFlagPicture;

protected:
    // Content faults found since the start (a track or a bike read when first raced): they
    // refuse saving as a table fault does. None here; the component asks the run's list.
    virtual std::vector<std::string> ContentFaultsFound() const { return {}; }

private:
    void CopyTables();
    void ApplyFirstRunValues(PlayerModel& player);
    void ReadTutorialFlags();
    void WriteTutorialPreferences();
    void AddCoins(int32_t value);
    void AddCash(int32_t value);
    bool SavingRefused();

    RecordStore& store_;
    engine::Clock& clock_;
    engine::Random& random_;
    engine::Preferences& preferences_;
    std::string contentError_;
    bool refusalLogged_ = false;
};
