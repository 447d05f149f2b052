/*
 * Sets the shared save name on waking and offers two resets, one deleting a single save file, the
 * other clearing the preferences.
 */
#include "game/app/data_manager_base.h"

#include "platform/storage/preferences.h"

std::string DataManagerBase::SAVEFILE = "game";

void DataManagerBase::Awake() {
    SAVEFILE = kAppIdentifier;
}

void DataManagerBase::OnReset(const std::string& fileName) {
    FileDataHelper::Delete(SAVEFILE + fileName);
}

void DataManagerBase::Reset() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}
