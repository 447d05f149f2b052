/*
 * Follows FirebaseManager from InitFirebase to the answer of the remote fetch, and checks what
 * ends up in the player's saved settings. The fixture loads a DataManager from a temporary folder
 * and scripts the remote service; a test sets the scripted answer, calls InitFirebase with a
 * counting callback, then lets AnswerFetch complete the fetch on another thread and step the
 * runtime. Success must publish the settings and call back once, while failures, a pending fetch,
 * missing dependencies or a destroyed manager must not call back at all.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/app/data/data_manager.h"
#include "game/services/firebase_logger.h"
#include "game/services/firebase_manager.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/service_fakes.h"
#include "platform/storage/preferences.h"
#include "tests/game/app/data/test_folders.h"

namespace {

using engine::RemoteValue;
using Tolvane::FirebaseManager;
using Tolvane::FirebaseStatus;

// The persistent managers with scripted remote settings and recorded analytics.
class FirebaseManagerTest : public testing::Test {
protected:
    // Order matters: preferences and services are redirected before a manager exists, so nothing
    // touches real data. The steps let the DataManager start and then its load coroutine run,
    // because the tests read the player record that loading provides.
    FirebaseManagerTest() {
        engine::PlayerPrefs::UseFile(folder_.path() / "preferences.json");
        engine::RemoteSettingsService::SetCurrent(&settings_);
        engine::AnalyticsService::SetCurrent(&analytics_);
        FirebaseManager::ResetStatuses();
        data_ = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        runtime_.Step(1.0f / 60.0f);
        data_->StartCoroutine(data_->DoLoadData());
        runtime_.Step(1.0f / 60.0f);
        manager_ = &engine::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
    }
    // The runtime quits first, while the preferences file and both fakes are still in place for
    // anything the managers do on shutdown.
    ~FirebaseManagerTest() override {
        runtime_.Quit();
        engine::RemoteSettingsService::SetCurrent(nullptr);
        engine::AnalyticsService::SetCurrent(nullptr);
        FirebaseManager::ResetStatuses();
        engine::PlayerPrefs::UseFile({});
    }

    // The fetch answers on a thread of its own, as the service's worker would.
    void AnswerFetch() {
        // A failed ASSERT leaves just this helper, not the calling test, which would carry on with
        // its own checks.
        ASSERT_TRUE(settings_.fetchPending());
        std::thread worker([this] { settings_.CompleteFetch(); });
        // Joining before the step ensures the worker has finished handing over its answer when the
        // main-thread queue is run.
        worker.join();
        runtime_.Step(1.0f / 60.0f);  // the main-thread queue runs the rest
    }

    // Declared first and so destroyed last, the folder outlives the runtime and the managers whose
    // files lie in it.
    testing_support::TempDataFolder folder_;
    engine::LogCapture log_;
    engine::ScriptedRemoteSettings settings_;
    engine::RecordingAnalytics analytics_;
    engine::Runtime runtime_;
    DataManager* data_ = nullptr;
    FirebaseManager* manager_ = nullptr;
    int successes_ = 0;
};

TEST_F(FirebaseManagerTest, ASuccessfulFetchPublishesOneRecordAndContinuesOnce) {
    // This value must be set before InitFirebase, which registers the defaults from this record:
    // 45 comes back below as default number 20, counted from zero.
    data_->remoteConfig.DurationBetweenAds = 45.0f;  // the editor's value: the default
    settings_.remoteValues = {{"DurationBetweenAds", RemoteValue("30")},
                              {"ShowInter", RemoteValue("false")},
                              {"TimeLoadBanner", RemoteValue("99")}};
    manager_->InitFirebase([&] { ++successes_; });
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    const auto defaults = settings_.defaults();
    ASSERT_EQ(defaults.size(), 27u);
    EXPECT_EQ(defaults[20].second.AsDouble(), 45.0);
    // Analytics is ready at once, but the callback waits for the fetch to be answered.
    EXPECT_EQ(successes_, 0);

    AnswerFetch();
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(successes_, 1);
    const RemoteConfig& player = data_->_player->remoteConfig;
    EXPECT_EQ(player.DurationBetweenAds, 30.0f);
    EXPECT_FALSE(player.ShowInter);
    EXPECT_EQ(player.TimeLoadBanner, 30.0f);  // never copied
    // No remote value was given for this key, so the field keeps its default.
    EXPECT_EQ(player.UpgradeScaleValue, 0.025f);
    EXPECT_EQ(data_->remoteConfig, player);
    ASSERT_EQ(analytics_.events.size(), 1u);
    EXPECT_EQ(analytics_.events[0].name, "Fetch_remote_success");
    EXPECT_EQ(analytics_.events[0].parameters[0].name, "time_wait");
    // "decreaseSpeed" has no default of its name: its absence is the rule, not news.
    EXPECT_FALSE(log_.Contains("decreaseSpeed"));
}

TEST_F(FirebaseManagerTest, FailedOrPendingFetchesKeepTheSavedSettings) {
    struct Case {
        engine::RemoteFetchStatus status;
        engine::RemoteFailureReason reason;
        FirebaseStatus remoteStatus;
        const char* line;  // null: none
    };
    const Case cases[] = {
        {engine::RemoteFetchStatus::Failure, engine::RemoteFailureReason::Error,
         FirebaseStatus::UnkownError, "[Firebase Remote] Fetch failed for unknown reason"},
        {engine::RemoteFetchStatus::Failure, engine::RemoteFailureReason::Throttled,
         FirebaseStatus::UnkownError, "[Firebase Remote] Fetch throttled until "},
        {engine::RemoteFetchStatus::Failure, engine::RemoteFailureReason::Unknown,
         FirebaseStatus::UnkownError, nullptr},
        {engine::RemoteFetchStatus::Pending, engine::RemoteFailureReason::Unknown,
         FirebaseStatus::Pending, "[Firebase Remote] Latest Fetch call still pending."},
    };
    // The statuses are static and the log is shared, so both are cleared; otherwise a result left
    // by one case could satisfy the next.
    for (const Case& c : cases) {
        FirebaseManager::ResetStatuses();
        log_.Clear();
        settings_.result = {c.status, c.reason};
        // The fake offers a changed value even though the fetch does not succeed, so ShowInter
        // staying true shows that nothing was copied.
        settings_.remoteValues = {{"ShowInter", RemoteValue("false")}};
        manager_->InitFirebase([&] { ++successes_; });
        AnswerFetch();
        EXPECT_EQ(FirebaseManager::RemoteStatus, c.remoteStatus);
        if (c.line) {
            EXPECT_TRUE(log_.Contains(c.line)) << c.line;
        }
        EXPECT_TRUE(data_->_player->remoteConfig.ShowInter);
    }
    EXPECT_EQ(successes_, 0);
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(FirebaseManagerTest, WithoutItsDependenciesAnalyticsStaysOffAndNothingIsFetched) {
    settings_.available = false;
    manager_->logDebug = true;
    manager_->InitFirebase([&] { ++successes_; });
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::UnkownError);
    EXPECT_EQ(settings_.fetchCount, 0);
    EXPECT_TRUE(
        log_.Contains("[Firebase] Could not resolve all Firebase dependencies: UnavailableOther"));
    // The logger still writes its debug line with analytics off, but no event may reach the fake.
    Tolvane::FirebaseLogger::OpenadsCall();
    EXPECT_TRUE(analytics_.events.empty());
    EXPECT_TRUE(log_.Contains("===[Firebase Log] Send event: Ad_open_call, Parameter ()"));
}

TEST_F(FirebaseManagerTest, AnAnswerAfterTheManagerIsGoneIsDropped) {
    manager_->InitFirebase([&] { ++successes_; });
    // Destroying the game object takes the component with it, so manager_ dangles from here on and
    // must not be used. The fetch is still pending, and its answer has to be dropped without
    // reaching the callback.
    engine::Object::DestroyImmediate(&manager_->gameObject());
    AnswerFetch();
    EXPECT_EQ(successes_, 0);
    EXPECT_EQ(FirebaseManager::Instance(), nullptr);
}

}  // namespace
