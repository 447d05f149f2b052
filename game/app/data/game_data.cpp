/*
 * Loads, saves and resets the game's state. LoadData copies the authored tables first, then lays
 * the saved records over those copies. During play the runtime tables hold the live progress, and
 * Save and SaveEventData snapshot them back into the records just before writing. Both pass
 * through SavingRefused, so a content fault stops record writes. Tutorial flags take a separate
 * path through the preferences.
 */
#include "game/app/data/game_data.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

std::function<std::string()> GameData::playerFlagPicture;

GameData::GameData(RecordStore& store, engine::Clock& clock, engine::Random& random,
                   engine::Preferences& preferences)
    : store_(store), clock_(clock), random_(random), preferences_(preferences) {}

void GameData::DrawPercent() {
    // The upper bound is exclusive, so 100 is not drawn.
    percent = random_.Range(1, 100);
}

FakePlayerData& GameData::FakeInfo() {
    // The initialiser runs once, on the first call, so a playerFlagPicture set later does not
    // reach the avatar through here.
    static FakePlayerData row = [] {
        FakePlayerData made;
        made.isPlayer = true;
        made.name = "YOU";
        if (playerFlagPicture) made.avatar = playerFlagPicture();
        return made;
    }();
    return row;
}

// Overwrites the runtime tables, progress included, so it has to run before saved data or
// first-run values are applied.
void GameData::CopyTables() {
    levelDatas = tableAssets.levelDatasBase;
    eventELevelDatas = tableAssets.eventELevelDatasBase;
    eventFLevelDatas = tableAssets.eventFLevelDatasBase;
    carDatas = tableAssets.carDatasBase;
    wheelDatas = tableAssets.wheelDatasBase;
    colorDatas = tableAssets._colorList;
    helmetDatas = tableAssets._helmetList;
    clothesDatas = tableAssets._clothesList;
    flipImageDatas = tableAssets.flipImageDatasBase;
    dailyRewardData = tableAssets.dailyRewardDataBase;
}

// Also changes the runtime tables, not just the player passed in, so CopyTables must come first
// for the loops below to reach the entries.
void GameData::ApplyFirstRunValues(PlayerModel& player) {
    // The format pads to five digits: a draw of 42 gives "Player00042".
    player.playerName = engine::Format("Player{0:00000}", random_.Range(0, 99999));
    player.totalstar = 0;
    player.chooseLang = false;
    player.canShowRate = true;
    player.coinCurrency = 10000;
    player.cashCurrency = 30;
    player.dayLogin = 0;
    player.lastLogin = clock_.UtcNow();
    player.lastClaimFreeGold = engine::DateTime::MinValue();
    player.freeSpin = 1;
    player.freeFlipImage = 1;
    player.freeGold = true;
    player.freeGoldbyAds = 3;
    player.controlType = ControlType::Button;
    player.spinCount = 0;
    player.currentExp = 0;
    player.playerLevel = 1;
    player.currentCarIndex = 1;
    player.canClaimDailyReward = false;
    player.userData.totalPlay = 0;
    player.userData.totalWin = 0;
    player.userData.totalLose = 0;
    player.remoteConfig = RemoteConfig{};

    carDatas.currentWheelIndex = 1;
    carDatas.currentHelmetIndex = 1;
    carDatas.currentCothesIndex = 1;
    carDatas.currentColorIndex = 1;
    for (auto& car : carDatas.listCar) car.adsCount = 0;
    for (auto& item : wheelDatas.listWheel) item.adsCount = 0;
    for (auto& item : colorDatas.listColor) item.adsCount = 0;
    for (auto& item : helmetDatas.listHelmet) item.adsCount = 0;
    for (auto& item : clothesDatas.listClothes) item.adsCount = 0;
}

void GameData::LoadData() {
    UpdateVersionInfo();
    CopyTables();

    // A null saved record is no record: its table keeps the authored values, as without a save.
    SaveLoadNotes playerNotes;
    if (auto player = store_.LoadPlayer("", playerNotes)) {
        _player = std::move(*player);
        if (!playerNotes.IsNull("PlayerModel.carDatas"))
            carDatas.UpdateFromSaveData(_player->carDatas);
        wheelDatas.UpdateFromSaveData(_player->wheelDatas);
        helmetDatas.UpdateFromSaveData(_player->helmetDatas);
        colorDatas.UpdateFromSaveData(_player->colorDatas);
        clothesDatas.UpdateFromSaveData(_player->clothesDatas);
        if (!playerNotes.IsNull("PlayerModel.levelSaveDatas"))
            levelDatas.UpdateFromSaveData(_player->levelSaveDatas);
    } else {
        _player.emplace();
        ApplyFirstRunValues(*_player);
        // The event record is not loaded yet, hence false. On a first load the tutorial list is
        // still empty, so this save leaves the stored flags alone for ReadTutorialFlags to pick
        // up.
        Save(false);
    }

    SaveLoadNotes eventNotes;
    if (auto events = store_.LoadEvent(eventFile, eventNotes)) {
        _eventData = std::move(*events);
        if (!eventNotes.IsNull("EventData.eventELevelSaveDatas"))
            eventELevelDatas.UpdateFromSaveData(_eventData->eventELevelSaveDatas);
        if (!eventNotes.IsNull("EventData.eventFLevelSaveDatas"))
            eventFLevelDatas.UpdateFromSaveData(_eventData->eventFLevelSaveDatas);
    } else {
        _eventData.emplace();
        // Fills the new record's stage lists from the tables just copied, then writes it.
        SaveEventData();
    }

    ReadTutorialFlags();

    // A negative value means no choice was stored, and level 2 is then paired with itself. This
    // follows the table loading because it works on the runtime level list, and it passes false
    // since the choice needs no saving again.
    const int32_t level2Map = preferences_.GetInt("Level_2_select", -1);
    ReAsignLevel(2, level2Map < 0 ? 2 : level2Map, false);

    isLoaded = true;
}

// A new text lets the refusal be logged once more.
void GameData::SetContentError(std::string text) {
    contentError_ = std::move(text);
    refusalLogged_ = false;
}

std::string GameData::ContentErrorText(const std::vector<std::string>& faults) {
    if (faults.empty()) return {};
    std::string text =
        "The game's content is damaged; progress is not saved until it is "
        "repaired or reinstalled.\n" +
        faults.front();
    // Three faults show the first one and "(and 2 more in the log)".
    if (faults.size() > 1)
        text += "\n(and " + std::to_string(faults.size() - 1) + " more in the log)";
    return text;
}

bool GameData::SavingRefused() {
    // Asked again at each save while no error is held, because faults can turn up in mid-run. Once
    // found, the text is kept and the refusal lasts.
    if (contentError_.empty()) SetContentError(ContentErrorText(ContentFaultsFound()));
    if (contentError_.empty()) return false;
    if (!refusalLogged_)
        engine::Log::Error(
            "[DataManager] content could not be loaded, no save is written this run");
    refusalLogged_ = true;
    return true;
}

void GameData::Save(bool _saveEvent) {
    if (SavingRefused()) return;
    // An empty bike list means the tables are not in place; a snapshot taken now would replace the
    // saved bikes with nothing.
    if (!_player || carDatas.listCar.empty()) {
        engine::Log::Error(std::string("SAVE GAME ERROR: _gameData isLoaded ") +
                           (isLoaded ? "True" : "False"));
        return;
    }
    // The record's own table parts go stale during play, so all six are refreshed before the
    // write.
    _player->carDatas = carDatas.saveDataList();
    _player->wheelDatas = wheelDatas.saveDataList();
    _player->colorDatas = colorDatas.saveDataList();
    _player->helmetDatas = helmetDatas.saveDataList();
    _player->clothesDatas = clothesDatas.saveDataList();
    _player->levelSaveDatas = levelDatas.saveDataList();
    store_.SavePlayer(
        *_player, [](const std::exception&) { engine::Log::Error("SAVE GAME ERROR"); }, "");
    if (_saveEvent) SaveEventData();
    WriteTutorialPreferences();
}

void GameData::SaveEventData() {
    if (!_eventData || SavingRefused()) return;
    _eventData->eventELevelSaveDatas = eventELevelDatas.saveDataList();
    _eventData->eventFLevelSaveDatas = eventFLevelDatas.saveDataList();
    store_.SaveEvent(
        *_eventData, [](const std::exception&) { engine::Log::Error("SAVE Event Data ERROR"); },
        eventFile);
}

void GameData::ReadTutorialFlags() {
    tutorialSaveList.clear();
    // Flags are appended in the order of the enum table but looked up by numeric value, so the two
    // agree only while the TutorialID values run 0, 1, 2 in that order. A missing preference reads
    // as -1, which is not done.
    for (const auto& [id, name] : EnumInfo<TutorialID>::values)
        tutorialSaveList.push_back(preferences_.GetInt(name, -1) > 0);
}

void GameData::WriteTutorialPreferences() {
    // An empty list means the flags were never read; writing it would store -1 for every tutorial.
    if (tutorialSaveList.empty()) return;
    for (const auto& [id, name] : EnumInfo<TutorialID>::values) {
        const auto index = static_cast<size_t>(EnumNumber(id));
        const bool done = index < tutorialSaveList.size() && tutorialSaveList[index];
        preferences_.SetInt(name, done ? 1 : -1);
    }
    preferences_.Save();
}

// Reports not done for an id outside the list, and so for every id before the flags are read.
bool GameData::GetTutorialStatus(TutorialID tutorialID) const {
    const auto index = static_cast<size_t>(EnumNumber(tutorialID));
    return index < tutorialSaveList.size() && tutorialSaveList[index];
}

void GameData::SetTutorialDone(TutorialID tutorialID) {
    const auto index = static_cast<size_t>(EnumNumber(tutorialID));
    // Before the flags are read, writing them would clear the saved ones.
    if (index >= tutorialSaveList.size()) {
        engine::Log::Warning("SetTutorialDone before the tutorial flags are loaded: " +
                             EnumName(tutorialID));
        return;
    }
    tutorialSaveList[index] = true;
    WriteTutorialPreferences();
}

// Changes memory only; the preference follows with the next Save or SetTutorialDone.
void GameData::ResetTutorialStatus(TutorialID tutorialID) {
    const auto index = static_cast<size_t>(EnumNumber(tutorialID));
    if (index < tutorialSaveList.size()) tutorialSaveList[index] = false;
}

void GameData::ResetData() {
    preferences_.DeleteAll();
    preferences_.Save();
    store_.OnReset("");
    store_.OnReset(eventFile);
    UpdateVersionInfo();
    // Start over in memory as on a first start, without writing: the quit save must not put
    // the old progress back into the files just deleted.
    CopyTables();
    _player.emplace();
    // Needs the fresh table copies from above, since it sets their selected indices and advert
    // counts.
    ApplyFirstRunValues(*_player);
    _eventData.emplace();
    // Sized in full rather than cleared: with an empty list SetTutorialDone would refuse every id
    // until the next load.
    tutorialSaveList.assign(static_cast<size_t>(EnumCount<TutorialID>()), false);
    currentCoinReward = 0;
    currentCashReward = 0;
    engine::Log::Info("ResetData DONE!");
}
