#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "game/app/data/remote_config.h"
#include "game/services/firebase_status.h"
#include "platform/core/date_time.h"
#include "platform/scene/component.h"
#include "platform/services/remote_settings.h"

namespace engine {
class MainThreadQueue;
}

namespace Tolvane {

// Starts analytics and the remote settings once per run: registers the data manager's
// settings as the remote defaults, fetches, and copies 26 keys into the player's settings
// record, which then also becomes the data manager's. Lives in the persistent main scene.
class FirebaseManager : public engine::Component {
public:
    // Editor switches read by the analytics sender; `logDebug` also enables this manager's
    // own lines.
    bool PushAdmobRev = false;
    bool PushAdmobIos = false;  // read by nothing
    bool PushAdmobAndroid = false;
    bool PushAFCustom = false;
    bool logDebug = false;
    bool logAdUnit = false;

    FirebaseStatus status = FirebaseStatus::UnAvailable;
    std::function<void()> OnRemoteSuccess;
    engine::DateTime timeStartStep;

    // The last manager created; null when it is gone.
    static FirebaseManager* Instance() { return instance_; }
    // The manager's status; Faulted without a manager.
    static FirebaseStatus Status() {
        return instance_ ? instance_->status : FirebaseStatus::Faulted;
    }
    static void SetStatus(FirebaseStatus value) {
        if (instance_) instance_->status = value;
    }
    // Written by the fetch's worker thread too.
    static inline std::atomic<FirebaseStatus> AnalyticStatus{FirebaseStatus::Initialing};
    static inline std::atomic<FirebaseStatus> RemoteStatus{FirebaseStatus::Initialing};
    // Both statuses back to their state at the start of a run.
    static void ResetStatuses();

    ~FirebaseManager() override;
    void Awake() override;
    void OnDestroy() override;

    // Called once by the router shortly after start. `onSuccess` runs on the main thread after
    // a successful fetch and copy, and not at all otherwise.
    void InitFirebase(std::function<void()> onSuccess);

private:
    // What the fetch's worker thread may touch: never the manager itself, which may be gone
    // by the time the answer comes.
    struct FetchContext {
        engine::RemoteSettingsService* service = nullptr;
        engine::MainThreadQueue* mainThread = nullptr;
        RemoteConfig base;  // the player's record when the fetch started
        FirebaseManager* manager = nullptr;
        std::shared_ptr<engine::ObjectLife> managerLife;  // read on the main thread only
    };

    void InitializeFirebase();
    void FetchDataAsync();
    static void FetchComplete(const FetchContext& context, const engine::RemoteFetchResult& result);
    static void SetAllKeys(const FetchContext& context);
    // On the main thread: the copied record becomes the player's and the data manager's.
    void PublishSettings(const RemoteConfig& record);

    static inline FirebaseManager* instance_ = nullptr;
    engine::RemoteSettingsService* service_ = nullptr;
    engine::MainThreadQueue* mainThread_ = nullptr;
    RemoteConfig fetchBase_;
};

}  // namespace Tolvane
