#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/flow/route_controller.h"
#include "game/app/flow/scene_helper.h"
#include "game/frontend/screens/main/main_ui_builder.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/services/admob_native.h"
#include "game/services/ump.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/review.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/services/ads_fixture.h"

namespace {

// The router over the real data manager, with the advert controller on the simulated
// network, the consent platform and the scenes of the start-up.
class RouteServicesTest : public testing::Test, public ads_testing::AdsFixture {
protected:
    ~RouteServicesTest() override { engine::Reachability::SetReachable(true); }

    void StartRouter() {
        // The fixture's scene, where the data manager lives, stands for the main scene.
        runtime_.scenes().Register("2_Garage", [](engine::Scene&) {});
        engine::GameObject::Create("SceneHelper").AddComponent<SceneHelper>();
        engine::GameObject::Create("UMP").AddComponent<Tolvane::UMP>();
        ads_ = &MakeController();
        router_ = &engine::GameObject::Create("Router").AddComponent<RouteController>();
        router_->dataManager = data_;
        router_->startAnalytics = [](std::function<void()>) {};
        Step();
    }

    int Requests(const std::string& unit) const {
        return static_cast<int>(
            std::count(network_.requests.begin(), network_.requests.end(), unit));
    }

    Tolvane::AdsController* ads_ = nullptr;
    RouteController* router_ = nullptr;
};

TEST_F(RouteServicesTest, AfterAnOfflineStartTheAdvertSdkStartsOnceWhenTheNetworkComesBack) {
    engine::Reachability::SetReachable(false);
    StartRouter();
    RunFor(5.0f);
    EXPECT_TRUE(router_->checkNetwork);
    EXPECT_EQ(router_->advertStarts(), 1);  // consent allowed it on the start-up path
    engine::Reachability::SetReachable(true);
    RunFor(2.0f);
    EXPECT_FALSE(router_->checkNetwork);
    EXPECT_EQ(router_->consentRuns(), 2);
    EXPECT_EQ(router_->advertStarts(), 1);
    EXPECT_EQ(network_.initializeCount, 1);
}

TEST_F(RouteServicesTest, TheNativeBannerIsAskedForEveryTimeLoadNativeWhileItMayShow) {
    StartRouter();
    auto& panelObject = engine::CreateUIObject("NativeBanner");
    auto& panel = panelObject.AddComponent<Tolvane::AdmobNativeUI>();
    panel.animationIn = PopupAnim::None;
    panel.animationOut = PopupAnim::None;
    router_->bannerAd = &panel;
    ads_->InitGoogleAds();
    RunFor(1.0f);
    data_->_player->remoteConfig.UseAdmobBanner = true;
    const std::string unit = "native-Native_Banner";
    const float every = data_->remoteConfig.TimeLoadNative;
    ASSERT_GT(every, 2.0f);

    router_->CheckDailyLogin();  // the first screens: the banner is asked for at once
    EXPECT_EQ(Requests(unit), 1);
    RunFor(every - 1.0f);
    EXPECT_EQ(Requests(unit), 1);
    RunFor(1.5f);
    EXPECT_EQ(Requests(unit), 2);

    // Put away (an app-open advert covers the game): no more requests, the panel hides.
    router_->SetShowNativeBanner(false);
    EXPECT_FALSE(router_->ShowNativeBanner());
    EXPECT_FALSE(panel.isShow);
    RunFor(every + 1.0f);
    EXPECT_EQ(Requests(unit), 2);

    // With banners switched off remotely the panel stays hidden when allowed again.
    data_->_player->remoteConfig.UseAdmobBanner = false;
    router_->SetShowNativeBanner(true);
    EXPECT_FALSE(panel.isShow);
    data_->_player->remoteConfig.UseAdmobBanner = true;
    router_->SetShowNativeBanner(true);
    EXPECT_TRUE(panel.isShow);
}

// The main UI has no language popup yet: the first start goes on as if it had been closed at
// once, to the calendar; claiming its day goes into the first race when online (true) and home
// when not.
class FirstStartTest : public RouteServicesTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstStartTest, FirstScreensMissingFromTheMainUiDoNotStopIt) {
    const bool online = GetParam();
    engine::Reachability::SetReachable(online);
    MainUI ui;
    {
        engine::BuildScope scope;
        ui = BuildMainUI();
    }
    // Without the first-run popups; the calendar stays.
    ui.manager->pupSelectLanguage = nullptr;
    ui.manager->pupSelectAge = nullptr;
    StartRouter();
    router_->uiManager = ui.manager;
    RunFor(4.0f);
    ASSERT_TRUE(data_->_player->firstOpen);
    router_->StartUIStup();
    RunFor(0.5f);
    auto* calendar = dynamic_cast<UIDailyRewardListView*>(ui.manager->popupDailyReward.get());
    ASSERT_TRUE(calendar && calendar->isShow);
    EXPECT_TRUE(data_->_player->firstOpen);
    EXPECT_FALSE(router_->isOnRace());
    calendar->OnClaim();
    RunFor(0.4f);  // the calendar fades out in 0.25 s
    EXPECT_EQ(data_->_player->dayLogin, 1);
    EXPECT_FALSE(data_->_player->firstOpen);
    EXPECT_EQ(router_->isOnRace(), online);
    RunFor(0.5f);
    EXPECT_EQ(ui.manager->lastStateActive, online ? UIGameState::Ingame : UIGameState::Home);
}

INSTANTIATE_TEST_SUITE_P(Network, FirstStartTest, testing::Bool());

}  // namespace
