/*
 * Pins the names, parameters and debug lines of the analytics events that FirebaseLogger sends,
 * and the revenue reports it makes to attribution. The fixture puts recording fakes in place of
 * both services and sets the analytics status by hand; the tests then call the static logger
 * functions and read back what the fakes and the log captured. The manager's public switches
 * decide what is added to an event or logged, so tests set them before calling the logger.
 */
#include <gtest/gtest.h>

#include "game/services/att_helper.h"
#include "game/services/firebase_logger.h"
#include "game/services/firebase_manager.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/service_fakes.h"

namespace {

using engine::AnalyticsParameter;
using Tolvane::FirebaseLogger;
using Tolvane::FirebaseManager;
using Tolvane::FirebaseStatus;

class FirebaseLoggerTest : public testing::Test {
protected:
    // The fakes are installed before the manager component is created, so whatever it does on
    // creation already meets them.
    FirebaseLoggerTest() {
        engine::AnalyticsService::SetCurrent(&analytics_);
        engine::AttributionService::SetCurrent(&attribution_);
        manager_ = &engine::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
        // No test here runs InitFirebase, so the status is forced; without it the logger would
        // send nothing to analytics. It is static and outlives the fixture, which is why the
        // destructor resets it.
        FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
    }
    // The services hold plain pointers to fixture members. This body runs before those members are
    // destroyed, so the pointers are cleared while their targets still exist.
    ~FirebaseLoggerTest() override {
        FirebaseManager::ResetStatuses();
        engine::AnalyticsService::SetCurrent(nullptr);
        engine::AttributionService::SetCurrent(nullptr);
    }

    // Calling back() on an empty list is undefined, so use this only once an event is known to
    // have been recorded.
    const engine::RecordingAnalytics::Event& Last() const { return analytics_.events.back(); }

    // Declared first, the runtime exists before the constructor body creates game objects and is
    // destroyed after the other members.
    engine::Runtime runtime_;
    engine::LogCapture log_;
    engine::RecordingAnalytics analytics_;
    engine::RecordingAttribution attribution_;
    FirebaseManager* manager_ = nullptr;
};

TEST_F(FirebaseLoggerTest, EventsCarryTheCatalogueNamesAndParameters) {
    using P = std::vector<AnalyticsParameter>;
    struct Case {
        std::function<void()> send;
        const char* event;
        P parameters;
    };
    // The switch for unit ids is left at its default here, so "unit-1" is expected as an empty
    // ad_id: the parameter is still sent, without its value. Whole numbers are expected as text,
    // so a level of 0 becomes "0".
    const Case cases[] = {
        {[] { FirebaseLogger::BannerCall("banner", "unit-1"); }, "Ad_banner_call",
         P{{"TypeAds", "banner"}, {"ad_id", ""}}},
        {[] { FirebaseLogger::InterCallFail("inter", "3", ""); }, "Ad_inters_call_failed",
         P{{"TypeAds", "inter"}, {"Error", "3"}, {"ad_id", ""}}},
        {[] { FirebaseLogger::InterShow("inter", "Complete", 0, 0); }, "Ad_inters_show_Active",
         P{{"TypeAds", "inter"}, {"Placement", "Complete"}, {"level_id", "0"}, {"mode_id", "0"}}},
        {[] { FirebaseLogger::RewardShowFail("reward", "X3", 0, 0, "7"); }, "Ad_reward_show_Failed",
         P{{"TypeAds", "reward"},
           {"Placement", "X3"},
           {"level_id", "0"},
           {"mode_id", "0"},
           {"Error", "7"}}},
        {[] { FirebaseLogger::NativeImpression("native-1"); }, "Ad_native_impression",
         P{{"ad_id", ""}}},
        {[] { FirebaseLogger::OpenadsShowSuccess(); }, "Ad_open_show_success", P{}},
        {[] { FirebaseLogger::OpenadsFail("2"); }, "Ad_open_call_fail", P{{"Error", "2"}}},
        {[] { FirebaseLogger::RegularEvent("ump_start", 0); }, "ump_start", P{{"time_wait", "0"}}},
    };
    // Events pile up over the cases and the newest is compared. A case that sent nothing would be
    // measured against its predecessor's event and fail on the name.
    for (const Case& c : cases) {
        c.send();
        ASSERT_FALSE(analytics_.events.empty()) << c.event;
        EXPECT_EQ(Last().name, c.event);
        EXPECT_EQ(Last().parameters, c.parameters) << c.event;
    }
}

TEST_F(FirebaseLoggerTest, TheUnitIdGoesOutOnlyWithItsSwitch) {
    manager_->logAdUnit = true;
    FirebaseLogger::BannerCall("banner", "unit-1");
    EXPECT_EQ(Last().parameters[1], (AnalyticsParameter{"ad_id", "unit-1"}));
}

TEST_F(FirebaseLoggerTest, NothingIsSentBeforeAnalyticsIsInitialised) {
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialing;
    manager_->logDebug = true;
    FirebaseLogger::InterCall("inter", "unit-2");
    EXPECT_TRUE(analytics_.events.empty());
    // The debug line is written even though the event is held back, and it shows the real unit id
    // although logAdUnit was not set.
    EXPECT_TRUE(
        log_.Contains("===[Firebase Log] Send event: Ad_inters_call, Parameter (typeAds: inter, "
                      "adUnit: unit-2)"));
}

TEST_F(FirebaseLoggerTest, DebugLinesKeepTheirOddities) {
    manager_->logDebug = true;
    FirebaseLogger::OpenadsFail("5");
    EXPECT_TRUE(log_.Contains(
        "===[Firebase Log] Send event: Ad_open_call_fail, Parameter ( errorCode: 5)"));
    // The error code "9" is passed but does not appear in the expected line, whereas the reward
    // line below ends with it.
    FirebaseLogger::InterShowFail("inter", "Complete", 0, 0, "9");
    EXPECT_TRUE(
        log_.Contains("Ad_inters_show_Failed, Parameter (typeAds: inter, place: Complete, "
                      "level_id: 0, mode_id: 0)"));
    FirebaseLogger::RewardShowFail("reward", "X3", 0, 0, "9");
    EXPECT_TRUE(
        log_.Contains("Ad_reward_show_Failed, Parameter (typeAds: reward, place: X3, "
                      "level_id: 0, mode_id: 0, errorCode: 9)"));
}

TEST_F(FirebaseLoggerTest, APaidEventReportsRevenueToBothServices) {
    manager_->PushAdmobRev = true;
    manager_->PushAdmobAndroid = true;
    manager_->PushAFCustom = true;
    // The amount is in millionths of the currency unit: 1500000 is expected as 1.5. Attribution's
    // custom event carries it as the text "1.5", while analytics gets the number.
    FirebaseLogger::OnImpressAds({1500000, "USD"}, "");
    ASSERT_EQ(attribution_.reports.size(), 1u);
    EXPECT_EQ(attribution_.reports[0].network, "admob");
    EXPECT_EQ(attribution_.reports[0].revenue, 1.5);
    EXPECT_EQ(attribution_.reports[0].currencyCode, "USD");
    ASSERT_EQ(attribution_.events.size(), 1u);
    EXPECT_EQ(attribution_.events[0].first, "ad_imperssion_custom");
    EXPECT_EQ(attribution_.events[0].second.at("af_revenue"), "1.5");
    ASSERT_EQ(analytics_.events.size(), 2u);
    const std::vector<AnalyticsParameter> expected = {{"currency", "USD"}, {"value", 1.5}};
    EXPECT_EQ(analytics_.events[0].name, "ad_impression");
    EXPECT_EQ(analytics_.events[0].parameters, expected);
    EXPECT_EQ(analytics_.events[1].name, "ad_impression_android");

    // Without analytics the revenue still reaches attribution.
    FirebaseManager::AnalyticStatus = FirebaseStatus::UnkownError;
    FirebaseLogger::OnImpressAds({250000, "EUR"}, "");
    // One report from the first call and one from this call make two; the analytics count stays at
    // the two events sent before the status changed.
    EXPECT_EQ(attribution_.reports.size(), 2u);
    EXPECT_EQ(analytics_.events.size(), 2u);
}

TEST_F(FirebaseLoggerTest, TheRevenueModuleStartsOncePerRun) {
    // The flag is static, so it is cleared before the test to force a start and again afterwards
    // to leave nothing behind for other tests. Two helpers share it, and one start is expected
    // between them.
    ATTHelper::isAppsFlyerAdRevenueStarted = false;
    engine::GameObject::Create("ATT").AddComponent<ATTHelper>();
    engine::GameObject::Create("ATT 2").AddComponent<ATTHelper>();
    runtime_.Step(0.2f);
    EXPECT_EQ(attribution_.adRevenueStarts, 1);
    EXPECT_TRUE(ATTHelper::isAppsFlyerAdRevenueStarted);
    ATTHelper::isAppsFlyerAdRevenueStarted = false;
}

// The per-level events go with the "Level_all_" ones up to level 10; a win's stars go for any.
TEST_F(FirebaseLoggerTest, LevelEventsAddTheirPerLevelNamesUpToTheDetailLevel) {
    struct Case {
        std::function<void()> send;
        std::vector<std::string> events;
    };
    // The level is the second argument, padded to two digits in most names but to three in the
    // revive name (4 gives "004"). A win adds a stars event: level 10 with 3 stars gives
    // "Level_10_03". Level 12 loses its "_win" event yet keeps "Level_12_02".
    const Case cases[] = {
        {[] { FirebaseLogger::LevelStart(0, 7, 2); }, {"Level_all_start", "Level_07_start"}},
        {[] { FirebaseLogger::LevelStart(1, 11, 2); }, {"Level_all_start"}},
        {[] { FirebaseLogger::LevelSuccess(0, 10, 1, 3, 95); },
         {"Level_all_win", "Level_10_win", "Level_10_03"}},
        {[] { FirebaseLogger::LevelSuccess(2, 12, 1, 2, 80); }, {"Level_all_win", "Level_12_02"}},
        {[] { FirebaseLogger::LevelFailCrashed(0, 3, 1, "crash"); },
         {"Level_all_failed_crashed", "Level_03_failed_crashed"}},
        {[] { FirebaseLogger::LevelRevive(0, 4, 1, "crash"); },
         {"Level_all_revive", "Level_004_revive_crash"}},
        {[] { FirebaseLogger::ScreenWinShow(); }, {"Screen_win_show"}},
    };
    for (const Case& c : cases) {
        analytics_.events.clear();
        c.send();
        std::vector<std::string> seen;
        for (const auto& e : analytics_.events) seen.push_back(e.name);
        EXPECT_EQ(seen, c.events) << c.events.front();
    }
    analytics_.events.clear();
    // The five arguments all differ, so two swapped parameters could not pass unnoticed. The front
    // event is the "Level_all_win" one.
    FirebaseLogger::LevelSuccess(1, 2, 5, 3, 61);
    EXPECT_EQ(analytics_.events.front().parameters,
              (std::vector<AnalyticsParameter>{{"mode_id", "1"},
                                               {"level_id", "2"},
                                               {"car_id", "5"},
                                               {"star", "3"},
                                               {"time_play", "61"}}));
}

}  // namespace
