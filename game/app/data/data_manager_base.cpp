#include "game/app/data/data_manager_base.h"

#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

std::string DataManagerBase::SAVEFILE = "game";

void DataManagerBase::Awake() {
    SAVEFILE = kAppIdentifier;
    // Nothing saves before the data manager exists, so whatever temporary is left is stale.
    engine::RemoveStaleTemporaries(engine::DataFolder());
}

void DataManagerBase::OnReset(const std::string& fileName) {
    FileDataHelper::Delete(SAVEFILE + fileName);
}

void DataManagerBase::Reset() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}
