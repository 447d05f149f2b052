/*
 * Brings analytics up, then fetches the remote settings and publishes them to the game.
 * InitFirebase checks the dependencies, registers defaults and starts a fetch whose answer arrives
 * on a worker thread. The worker fills a private copy of the settings and posts it to the main
 * thread, where it is published and the success callback runs. Progress is kept in two static
 * atomics: AnalyticStatus opens the gate for event sending, and RemoteStatus follows the fetch.
 */
#include "game/services/firebase_manager.h"

#include <algorithm>

#include "game/app/data/data_manager.h"
#include "game/services/firebase_logger.h"
#include "game/services/remote_config_keys.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"

namespace Tolvane {

// Clears the pointer only if it still refers to this object, so an older manager going away does
// not unhook a newer one. OnDestroy makes the same check for removal through the engine.
FirebaseManager::~FirebaseManager() {
    if (instance_ == this) instance_ = nullptr;
}

// The statuses are static and outlive the manager, so a new run has to reset them explicitly.
void FirebaseManager::ResetStatuses() {
    AnalyticStatus = FirebaseStatus::Initialing;
    RemoteStatus = FirebaseStatus::Initialing;
}

void FirebaseManager::Awake() {
    instance_ = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void FirebaseManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void FirebaseManager::InitFirebase(std::function<void()> onSuccess) {
    // Start of the wait that is reported once the settings have been published.
    timeStartStep = engine::CurrentClock().UtcNow();
    OnRemoteSuccess = std::move(onSuccess);
    service_ = engine::RemoteSettingsService::Current();
    mainThread_ = &engine::Runtime::Current().mainThread();
    // Without the service there is nothing to fetch: RemoteStatus stays as it was and the success
    // callback is not run.
    if (!service_) {
        AnalyticStatus = FirebaseStatus::UnkownError;
        if (logDebug)
            engine::Log::Info("[Firebase] Could not resolve all Firebase dependencies: Missing");
        return;
    }
    service_->CheckDependencies([this](bool available, const std::string& statusName) {
        AnalyticStatus = FirebaseStatus::Initialing;
        if (available) {
            // From here on FirebaseLogger lets events through, whether or not the settings fetch
            // succeeds later.
            AnalyticStatus = FirebaseStatus::Initialized;
            if (logDebug) engine::Log::Info("[Firebase] Init firebase successful");
            InitializeFirebase();
        } else {
            AnalyticStatus = FirebaseStatus::UnkownError;
            if (logDebug)
                engine::Log::Info("[Firebase] Could not resolve all Firebase dependencies: " +
                                  statusName);
        }
    });
}

void FirebaseManager::InitializeFirebase() {
    RemoteStatus = FirebaseStatus::Initialing;
    DataManager* data = DataManager::Instance;
    // Defaults are registered before the fetch starts, so they are in place by the time its answer
    // is read.
    if (data) service_->SetDefaults(RemoteConfigKeys::Defaults(data->remoteConfig));
    // Copied on this side of the fetch so that the worker does not read the live player record.
    // Without a player the base is a default RemoteConfig.
    fetchBase_ = data && data->_player ? data->_player->remoteConfig : RemoteConfig{};
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    // The lambda shares ownership of the context, which keeps it alive until the answer has been
    // handled, even if the manager is gone by then.
    auto context = std::make_shared<FetchContext>(
        FetchContext{service_, mainThread_, fetchBase_, this, life()});
    service_->FetchAndActivate(
        [context](const engine::RemoteFetchResult& result) { FetchComplete(*context, result); });
}

// On the fetch's worker thread.
void FirebaseManager::FetchComplete(const FetchContext& context,
                                    const engine::RemoteFetchResult& result) {
    switch (result.status) {
        case engine::RemoteFetchStatus::Success:
            SetAllKeys(context);
            return;
        case engine::RemoteFetchStatus::Failure:
            RemoteStatus = FirebaseStatus::UnkownError;
            if (result.reason == engine::RemoteFailureReason::Throttled)
                engine::Log::Info("[Firebase Remote] Fetch throttled until " +
                                  result.throttledUntil.ToString());
            else if (result.reason == engine::RemoteFailureReason::Error)
                engine::Log::Info("[Firebase Remote] Fetch failed for unknown reason");
            return;
        case engine::RemoteFetchStatus::Pending:
            RemoteStatus = FirebaseStatus::Pending;
            engine::Log::Info("[Firebase Remote] Latest Fetch call still pending.");
            return;
    }
    // Reached only for a status outside the three cases above, which counts as an error.
    RemoteStatus = FirebaseStatus::UnkownError;
}

// On the fetch's worker thread: fills a fresh record, then hands it to the main thread, where
// it is published in one step so no reader sees half a copy.
void FirebaseManager::SetAllKeys(const FetchContext& context) {
    // Starts from the player's values, so a field that Copy does not write keeps what it had.
    RemoteConfig record = context.base;
    std::vector<std::string> problems;
    RemoteConfigKeys::Copy(*context.service, record, problems);
    // Set before the posted step runs, so this status says the values were read, not that they are
    // published; firebaseRemoteLoaded marks that.
    RemoteStatus = FirebaseStatus::Initialized;
    context.mainThread->Post([manager = context.manager, life = context.managerLife, record,
                              problems = std::move(problems)] {
        // Logged ahead of the life check, so problems are reported even when the manager no longer
        // exists.
        for (const std::string& problem : problems)
            engine::Log::Warning("[Firebase Remote] " + problem);
        // The manager pointer may be used only after this check. PublishSettings also relies on
        // it, since it uses the data manager without testing for null.
        if (!life->object || !DataManager::Instance) return;
        manager->PublishSettings(record);
        const engine::TimeSpan waited = engine::CurrentClock().UtcNow() - manager->timeStartStep;
        // A clock set back during the fetch would give a negative wait, which is reported as 0.
        FirebaseLogger::RegularEvent("Fetch_remote_success", std::max(0, waited.Seconds()));
        // Runs last, so the callback already sees the new settings.
        if (manager->OnRemoteSuccess) manager->OnRemoteSuccess();
    });
}

void FirebaseManager::PublishSettings(const RemoteConfig& record) {
    DataManager* data = DataManager::Instance;
    if (data->_player) data->_player->remoteConfig = record;
    data->remoteConfig = record;
    // Raised after both records are written, so code that sees it on the main thread finds
    // complete settings.
    data->firebaseRemoteLoaded = true;
}

}  // namespace Tolvane
