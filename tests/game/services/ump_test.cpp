/*
 * Follows the consent check from its start to the advert start, with a scripted consent service
 * and recorded analytics. A separate router component runs UMP::DOGatherConsent and hands it a
 * continuation that counts advert starts; the tests step time, release the scripted answers and
 * compare the exact sequence of event names. Adverts may start only once, and only when consent is
 * obtained or not required.
 */
#include <gtest/gtest.h>

#include "game/services/firebase_manager.h"
#include "game/services/ump.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/service_fakes.h"

namespace {

using Tolvane::FirebaseManager;
using Tolvane::FirebaseStatus;
using Tolvane::UMP;

class UmpTest : public testing::Test {
protected:
    UmpTest() {
        engine::ConsentService::SetCurrent(&consent_);
        engine::AnalyticsService::SetCurrent(&analytics_);
        // Without this the logger would drop the events that the tests compare.
        FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
        ump_ = &engine::GameObject::Create("UMP").AddComponent<UMP>();
        // The coroutine runs on an object of its own, so it can still be started after the UMP
        // object has been destroyed.
        router_ = &engine::GameObject::Create("Router").AddComponent<engine::Component>();
    }
    ~UmpTest() override {
        FirebaseManager::ResetStatuses();
        engine::ConsentService::SetCurrent(nullptr);
        engine::AnalyticsService::SetCurrent(nullptr);
    }

    // The router's consent step: the continuation waits 0.1 s, then counts one advert start.
    void Gather() {
        // The lambda is itself a coroutine and reaches the counter through its captured this, so
        // its closure has to stay alive until the routine ends.
        router_->StartCoroutine(UMP::DOGatherConsent([this]() -> engine::Routine {
            co_await engine::WaitForSeconds(0.1f);
            ++advertStarts_;
        }));
    }
    void Run(float seconds) {
        // Time moves in frames of 1/60 s, so Run(0.5f) takes about 30 steps, well beyond the
        // continuation's wait of 0.1 s.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) runtime_.Step(1.0f / 60.0f);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics_.events) names.push_back(event.name);
        return names;
    }

    engine::Runtime runtime_;
    engine::LogCapture log_;
    engine::ScriptedConsent consent_;
    engine::RecordingAnalytics analytics_;
    UMP* ump_ = nullptr;
    engine::Component* router_ = nullptr;
    int advertStarts_ = 0;
};

TEST_F(UmpTest, OutsideTheRegulatedRegionsTheAdvertsStartOnce) {
    Gather();
    Run(0.5f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ump_reset", "ump_check_again",
                                                  "ump_update_success_NotRequired",
                                                  "ump_status_NotRequired"}));
    EXPECT_EQ(advertStarts_, 1);
    // The stored consent is reset once per check, matching the single ump_reset event.
    EXPECT_EQ(consent_.resets, 1);
    EXPECT_FALSE(ump_->isChecking);
    EXPECT_TRUE(log_.Contains("UMP Update NOTREQUIRED -- Consent has already been gathered"));
}

TEST_F(UmpTest, TheFormDecidesWhereConsentIsRequired) {
    struct Case {
        bool accepts;
        const char* status;
        int advertStarts;
    };
    for (const Case c :
         {Case{true, "ump_status_Obtained", 1}, Case{false, "ump_status_Required", 0}}) {
        // Both rows share one fixture, so the events and the counter are cleared by hand. The
        // first check must also have ended by now, because an overlapping one is dropped.
        analytics_.events.clear();
        advertStarts_ = 0;
        consent_.regionNeedsConsent = true;
        consent_.playerAccepts = c.accepts;
        // Holds back each answer until Answer() is called: the first call completes the update,
        // the second closes the form.
        consent_.deferAnswers = true;
        Gather();
        Run(0.2f);
        consent_.Answer();  // the update
        Run(0.2f);
        EXPECT_EQ(advertStarts_, 0) << "no start while the form is up";
        consent_.Answer();  // the player closes the form
        Run(0.5f);
        EXPECT_EQ(Events(),
                  (std::vector<std::string>{"ump_reset", "ump_check_again", "ump_loadshow",
                                            "ump_loadshow_success", c.status}));
        // Closing the form is not enough: a refusal leaves the status at Required and the count at
        // 0.
        EXPECT_EQ(advertStarts_, c.advertStarts) << c.status;
    }
}

TEST_F(UmpTest, AnUpdateErrorStartsNoAdvertsWithoutStoredConsent) {
    consent_.updateError = engine::ConsentError{"offline"};
    Gather();
    Run(0.5f);
    // The sequence still ends with a status event after the error, but Unknown does not let the
    // adverts start.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"ump_reset", "ump_check_again", "ump_update_error_Unknown",
                                        "ump_status_Unknown"}));
    EXPECT_EQ(advertStarts_, 0);
    EXPECT_TRUE(ump_->HasUnknownError);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UMP UNKNOWN --> offline"));
}

TEST_F(UmpTest, ASecondCheckWhileOneIsUnderWayIsDropped) {
    consent_.deferAnswers = true;
    Gather();
    // Starts while the first check is still waiting for its deferred answer.
    Gather();
    Run(0.1f);
    consent_.Answer();
    Run(0.5f);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UMP UNKNOWN CHECKING"));
    // One start, not two: the continuation of the dropped check never runs.
    EXPECT_EQ(advertStarts_, 1);
}

TEST_F(UmpTest, WithoutTheControllerTheCheckFailsLoudly) {
    // Removes the controller before the check, while the router lives on and can still report that
    // it is missing.
    engine::Object::DestroyImmediate(&ump_->gameObject());
    Gather();
    Run(0.1f);
    EXPECT_TRUE(log_.Contains("UMP AdmobConsentController NULL"));
    EXPECT_EQ(advertStarts_, 0);
}

}  // namespace
