/*
 * Drives the adverts controller from request to callback over a simulated network and a clock that
 * the tests move. Scripts decide whether an id fills, fails to show or answers late, and an advert
 * on screen stays there until the test calls CloseShowing, whose flag says whether a reward is
 * earned. Network answers need frames, so RunFor usually stands between a call and its check.
 * Results are read from completion counters, the global time scale, recorded analytics events, log
 * lines and the network's list of requests.
 */
#include <gtest/gtest.h>

#include "tests/game/services/ads_fixture.h"

namespace {

using namespace Tolvane;

class AdsControllerTest : public testing::Test, public ads_testing::AdsFixture {
protected:
    // The SDK started, the general adverts loaded, the first screen reached.
    AdsController& Started(std::vector<std::string> interIds = {"inter-1"}) {
        // The default interstitial and the rewarded advert are preloaded during these frames, so a
        // script meant for their first load has to be in place before this call.
        AdsController& ads = MakeController(std::move(interIds));
        ads.InitGoogleAds();
        RunFor(0.2f);
        ads.gameLoaded = true;
        return ads;
    }
    // The settings live in the player data and outlast a controller, so a test that loops over
    // cases has to set its value again each time.
    RemoteConfig& Settings() { return data_->_player->remoteConfig; }
};

TEST_F(AdsControllerTest, ShowInterCompletesExactlyOnceWhateverHappens) {
    struct Case {
        const char* name;
        bool disabled;
        AD_MEDIATION mediation;
        float waitBefore;  // seconds since the start or the last interstitial
        bool fills;
        bool failsToShow;
        bool shown;  // an advert comes on screen
    };
    // The wait comes on top of the 0.2 s or so spent in Started: 0.5 gives about 0.7 s, still
    // under the 1 s of TimeFirstInter, and 5 is well past it.
    const Case cases[] = {
        {"switched off remotely", true, AD_MEDIATION::ADMOB, 5.0f, true, false, false},
        {"first call within TimeFirstInter", false, AD_MEDIATION::ADMOB, 0.5f, true, false, false},
        {"shown and closed", false, AD_MEDIATION::ADMOB, 5.0f, true, false, true},
        {"no advert loaded", false, AD_MEDIATION::ADMOB, 5.0f, false, false, false},
        {"fails to show", false, AD_MEDIATION::ADMOB, 5.0f, true, true, false},
        {"no mediation", false, AD_MEDIATION::NONE, 5.0f, true, false, false},
        {"IronSource path with AdMob on", false, AD_MEDIATION::IRON, 5.0f, true, false, true},
    };
    for (const Case& c : cases) {
        // Set before Started, because the interstitial is already loaded in there. The mediation
        // is changed only afterwards, so it affects the showing and not that first load.
        network_.defaultScript.fills = c.fills;
        network_.defaultScript.failsToShow = c.failsToShow;
        Settings().ShowInter = !c.disabled;
        AdsController& ads = Started();
        ads.Mediation = c.mediation;
        RunFor(c.waitBefore);
        int completions = 0;
        ads.ShowInter("Complete", [&] { ++completions; });
        RunFor(0.1f);
        EXPECT_EQ(network_.showing() != nullptr, c.shown) << c.name;
        // Cases without an advert skip this block but must still complete once below, or the game
        // would wait for ever.
        if (network_.showing()) {
            EXPECT_EQ(completions, 0) << c.name << ": the game waits for the advert";
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << c.name;
            network_.CloseShowing(true);
        }
        // The close is passed on in later frames, so completion and time scale are read only after
        // these.
        RunFor(0.1f);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.name;
        // Clears the way for the next case, which makes its own controller on the same runtime and
        // network.
        engine::Object::DestroyImmediate(&ads.gameObject());
    }
}

TEST_F(AdsControllerTest, PacingCountsFromTheLastInterstitialThatReachedAUnit) {
    Settings().DurationBetweenAds = 30.0f;
    AdsController& ads = Started();
    ads.logDebug = true;
    RunFor(2.0f);
    int completions = 0;
    ads.ShowInter("Complete", [&] { ++completions; });  // first: TimeFirstInter (1 s) passed
    RunFor(0.1f);
    ASSERT_NE(network_.showing(), nullptr);
    network_.CloseShowing(false);
    RunFor(20.0f);
    // About 20 s after the first advert, so inside the 30 s gap: nothing is shown, yet the
    // callback still runs and counts towards the three at the end.
    ads.ShowInter("Complete", [&] { ++completions; });
    EXPECT_EQ(network_.showing(), nullptr);
    EXPECT_TRUE(log_.Contains("[AdsController] Time less than duration config"));
    // Brings the time since the first advert to about 31 s. Had the refused call restarted the
    // count, only 11 s would have passed and the next call would be refused as well.
    RunFor(11.0f);
    ads.ShowInter("Complete", [&] { ++completions; });
    RunFor(0.1f);
    EXPECT_NE(network_.showing(), nullptr);
    network_.CloseShowing(false);
    RunFor(0.1f);
    EXPECT_EQ(completions, 3);
}

TEST_F(AdsControllerTest, ASecondShowWhileOneIsOnScreenKeepsTheFirst) {
    AdsController& ads = Started();
    RunFor(2.0f);
    int first = 0, second = 0;
    ads.ShowAdmobInter([&] { ++first; }, InterName::Inter_Default);
    RunFor(0.1f);
    ASSERT_NE(network_.showing(), nullptr);
    // Kept for its address: the check below needs the very same advert on screen, not just one of
    // the same unit.
    const engine::FullScreenAd* onScreen = network_.showing();
    ads.ShowAdmobInter([&] { ++second; }, InterName::Inter_Default);
    EXPECT_EQ(second, 1) << "the second request completes at once";
    EXPECT_EQ(network_.showing(), onScreen);
    network_.CloseShowing(false);
    RunFor(0.1f);
    EXPECT_EQ(first, 1);
    // Still 1 after the close, so the second callback was neither kept for later nor run again.
    EXPECT_EQ(second, 1);
}

TEST_F(AdsControllerTest, TheTimeScaleComesBackAsItWas) {
    AdsController& ads = Started();
    ads.logDebug = true;
    RunFor(2.0f);
    // Any value but 1 will do here: it tells restoring the saved scale apart from simply writing
    // 1.
    engine::Time::SetTimeScale(0.2f);  // a slowed replay under way
    ads.ShowAdmobInter({}, InterName::Inter_Default);
    RunFor(0.1f);
    ASSERT_NE(network_.showing(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ads.ShowAds);
    network_.CloseShowing(false);
    RunFor(0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0.2f);
    // ShowAds may stay set for a while after the close, longer than the time scale takes to
    // return; it has to be clear after about 1.3 s.
    RunFor(1.2f);
    EXPECT_FALSE(ads.ShowAds);
    // The fades' lines print their end values as the game's numbers print.
    std::vector<std::string> fades;
    for (const auto& line : log_.Lines())
        if (line.text.starts_with("SetVolumeFade")) fades.push_back(line.text);
    // Must stop the test on failure, since front and back are undefined on an empty vector.
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.front(), "SetVolumeFade: 0");
    EXPECT_EQ(fades.back(), "SetVolumeFade: 1");
}

TEST_F(AdsControllerTest, RewardsReachEverySubscriberOnceWithTheirReason) {
    AdsController& ads = Started();
    RunFor(0.5f);
    std::vector<ADTYPE> a, b;
    // Captured by reference and filled in only after the second Subscribe. That is early enough,
    // because the first handler reads it when a reward is dispatched.
    engine::EventHandle second;
    ads.OnRewardComplete.Subscribe([&](ADTYPE type) {
        a.push_back(type);
        ads.OnRewardComplete.Unsubscribe(second);  // leaving during the dispatch
    });
    second = ads.OnRewardComplete.Subscribe([&](ADTYPE type) { b.push_back(type); });
    int successes = 0;
    ads.ShowReward(ADTYPE::FREE_COIN, [&] { ++successes; });
    RunFor(0.1f);
    ASSERT_NE(network_.showing(), nullptr);
    ads.ShowReward(ADTYPE::SPIN, {});  // ignored while the first is on screen
    network_.CloseShowing(true);
    RunFor(0.1f);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(a, std::vector<ADTYPE>{ADTYPE::FREE_COIN});
    // The first subscriber removes the second before its turn, and a removed handler is skipped
    // even in the dispatch already under way.
    EXPECT_TRUE(b.empty());
    // Still the first reason, so the ignored SPIN request did not overwrite it.
    EXPECT_EQ(ads.rewardPlacement, "FREE_COIN");

    // Closed before the end: nothing is paid; the unit has reloaded.
    RunFor(0.5f);
    ads.ShowReward(ADTYPE::COMPLETE_X3, [&] { ++successes; });
    RunFor(0.1f);
    ASSERT_NE(network_.showing(), nullptr);
    network_.CloseShowing(false);
    RunFor(0.1f);
    // The counter covers both requests, so it stays at the 1 earned by the first; the subscriber's
    // list does not grow either.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(a.size(), 1u);
}

TEST_F(AdsControllerTest, TheWaterfallWalksItsIdsAndCapsAfterAFullRunOfFailures) {
    // Scripted before Started, which already walks the list once as a preload.
    network_.scripts["inter-1"].fills = false;
    network_.scripts["inter-2"].fills = false;
    AdsController& ads = Started({"inter-1", "inter-2", "inter-3"});
    // One call for each id tried: inter-1 and inter-2 fail and inter-3 fills, which makes 3 calls,
    // 2 failures and 1 advert available.
    EXPECT_EQ(Count("Ad_inters_call"), 3);
    EXPECT_EQ(Count("Ad_inters_call_failed"), 2);
    EXPECT_EQ(Count("Ad_inters_call_available"), 1);
    EXPECT_TRUE(ads.AdmobInterReady(InterName::Inter_Default));

    network_.scripts["inter-3"].fills = false;
    AdmobInter& unit = *ads.InterUnit(InterName::Inter_Default);
    unit.cappingFail = true;
    // Drops the loaded advert, so that the unit has a reason to walk its ids again, now with all
    // three failing.
    unit.inter = nullptr;
    int failures = 0;
    ads.OnInterFailed = [&] { ++failures; };
    unit.LoadAdmobInter(true);
    RunFor(0.2f);
    // Reported once for the whole run, not once for each of the three ids.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(unit.isLoading);
    const size_t requests = network_.requests.size();
    RunFor(10.0f);
    unit.LoadAdmobInter(true);
    EXPECT_EQ(network_.requests.size(), requests) << "capped";
    EXPECT_FALSE(unit.isLoading) << "a stopped waterfall is not loading";
    // Now some 35 s after the failed run. The cap still held at about 10 s and is over here, and
    // the walk starts again from the first id.
    RunFor(25.0f);
    unit.LoadAdmobInter(true);
    EXPECT_EQ(network_.requests.back(), "inter-1");
    EXPECT_TRUE(unit.isLoading);
    unit.LoadAdmobInter(true);  // a reload while loading does nothing
    // One more than the count taken before the cap: neither the capped call nor the repeated one
    // reached the network.
    EXPECT_EQ(network_.requests.size(), requests + 1);
}

TEST_F(AdsControllerTest, OpeningStepsEndTheLoadingEarly) {
    struct Case {
        const char* name;
        bool interSplash;
        bool mrecFills;
        int adCount;
    };
    // The count is 2 in all three cases: a failed MREC or a switched-off interstitial still counts
    // as a finished step, so neither can hold up the loading.
    for (const Case& c : {Case{"MREC and opening interstitial", true, true, 2},
                          Case{"the MREC fails on its last id", true, false, 2},
                          Case{"no opening interstitial", false, true, 2}}) {
        Settings().UseAdmobInterSplash = c.interSplash;
        // The key has to match the id built in MakeController, "mrec-" plus the name of the slot;
        // otherwise the script would apply to an id that is not requested.
        network_.scripts["mrec-Mrec_Open"].fills = c.mrecFills;
        data_->percent = 1;  // LoadAdsOpen holds
        AdsController& ads = MakeController();
        int firstLoaded = 0;
        ads.OnFirstAdsLoaded = [&] { ++firstLoaded; };
        ads.InitSplashInter();
        RunFor(0.3f);
        EXPECT_EQ(ads.adCount, c.adCount) << c.name;
        // At least once, not exactly once, so a handler should bear being called again.
        EXPECT_GE(firstLoaded, 1) << c.name;
        EXPECT_TRUE(ads.loadAllAds) << c.name;
        engine::Object::DestroyImmediate(&ads.gameObject());
    }
}

TEST_F(AdsControllerTest, AppOpenAdvertsOnReturnToTheGame) {
    AdsController& ads = Started();
    std::vector<bool> waits;
    ads.OnAppOpenLoad = [&](bool waiting) { waits.push_back(waiting); };
    network_.SetAppState(engine::AppState::Foreground);  // wait mode
    // The return to the foreground starts the load within the call itself, before another frame
    // has run.
    EXPECT_TRUE(ads.loadOpenAd);
    RunFor(0.1f);
    ASSERT_TRUE(ads.OpenAdsReady());
    ads.ShowAdmobOpenAds();
    RunFor(0.1f);
    EXPECT_TRUE(ads.isShowingAppOpen);
    network_.CloseShowing(false);
    RunFor(0.1f);
    EXPECT_FALSE(ads.isShowingAppOpen);
    // One true and then one false over the whole round, so what a handler puts up for the wait is
    // also told to go.
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));

    // Right after a rewarded advert nothing shows.
    ads.loadOpenAd = false;
    ads.ShowReward(ADTYPE::FREE_COIN, {});
    RunFor(0.1f);
    network_.CloseShowing(true);
    RunFor(0.1f);
    const size_t requests = network_.requests.size();
    network_.SetAppState(engine::AppState::Foreground);
    // The flag was cleared by hand above, so a true here could come only from this return to the
    // game.
    EXPECT_FALSE(ads.loadOpenAd);
    EXPECT_EQ(network_.requests.size(), requests);
}

TEST_F(AdsControllerTest, NoRequestReachesTheNetworkWithoutConsent) {
    // The fixture has already settled consent as not required. The answers are changed and asked
    // for again before the controller exists, so it meets the refusal from its first frame.
    consent_.regionNeedsConsent = true;
    consent_.playerAccepts = false;
    consent_.Update({}, {});
    consent_.LoadAndShowConsentFormIfRequired({});
    AdsController& ads = MakeController();
    ads.InitSplashInter();
    ads.InitGoogleAds();
    RunFor(0.5f);
    int completions = 0;
    ads.ShowInter("Complete", [&] { ++completions; });
    ads.ShowReward(ADTYPE::FREE_COIN, {});
    ads.ShowMrec(MrecName::Mrec_Default, true);
    ads.gameLoaded = true;
    network_.SetAppState(engine::AppState::Foreground);
    RunFor(0.5f);
    // The game must go on without consent too: the interstitial call completes although nothing
    // was asked of the network.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(network_.requests.empty());
    // Without consent even the SDK's start is held back, not just the requests for adverts.
    EXPECT_EQ(network_.initializeCount, 0);
    EXPECT_EQ(Count("Ad_inters_call"), 0);
}

TEST_F(AdsControllerTest, AMissingUnitActsAsOneWithNoAdvert) {
    AdsController& ads = Started();
    // Emptied after the start, so the lookup by name finds nothing when the advert is to be shown.
    ads.InterAds.clear();
    RunFor(2.0f);
    int completions = 0;
    ads.ShowInter("Crash", [&] { ++completions; });
    // Checked without a frame in between: the callback runs inside the call itself.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no interstitial unit named Inter_Default"));
}

TEST_F(AdsControllerTest, MediumRectanglesShowWhenLoadedAndExpire) {
    AdsController& ads = Started();
    MrecBanner& unit = *ads.MrecUnit(MrecName::Mrec_Default);
    ads.ShowMrec(MrecName::Mrec_Default, true);
    EXPECT_TRUE(unit.showMrec);
    RunFor(0.1f);
    EXPECT_TRUE(unit.isAvailable);
    EXPECT_EQ(network_.visibleBanners().size(), 1u);
    ads.HideMrec();
    // Hiding takes effect at once, with no frame needed.
    EXPECT_TRUE(network_.visibleBanners().empty());

    // Loaded, never shown: kept for 90 s, then replaced.
    MrecBanner& end = *ads.MrecUnit(MrecName::Mrec_End_Level);
    ads.LoadMrec(MrecName::Mrec_End_Level);
    RunFor(0.1f);
    const size_t requests = network_.requests.size();
    RunFor(60.0f);
    ads.LoadMrec(MrecName::Mrec_End_Level);
    EXPECT_EQ(network_.requests.size(), requests);
    // Takes the advert's age to about 91 s, past the 90 s limit. The call at 60 s must not have
    // renewed it, or it would count as only 31 s old here.
    RunFor(31.0f);
    ads.LoadMrec(MrecName::Mrec_End_Level);
    EXPECT_EQ(network_.requests.size(), requests + 1);
    EXPECT_TRUE(end.isLoading);
}

}  // namespace

namespace {

// A banner or medium rectangle shown while its advert still loads stays hidden until it loads.
TEST_F(AdsControllerTest, BannersShownWhileLoadingAppearOnlyOnceLoaded) {
    // With answers after 1 s, the check at 0.5 s falls inside the load and the one at 1.5 s after
    // it. Nothing is shown again in between, so the wish to show has to be remembered.
    network_.scripts["mrec-Mrec_Default"].latencySeconds = 1.0f;
    network_.scripts["banner-1"].latencySeconds = 1.0f;
    AdsController& ads = Started();
    ads.small_banner_android = {"banner-1"};
    ads.LoadSmallBanner(true);
    ads.ShowSmallBanner();
    ads.ShowMrec(MrecName::Mrec_Default, true);
    RunFor(0.5f);
    EXPECT_TRUE(network_.visibleBanners().empty());
    RunFor(1.0f);
    EXPECT_EQ(network_.visibleBanners().size(), 2u);
}

// The small banner's walk: an empty list stops with the request still marked; with the first of
// two ids failing, the next is asked for before the failure is reported, and the mark is
// cleared while that next request runs.
TEST_F(AdsControllerTest, TheSmallBannerWalksItsIdsAndReportsAFailureAfterTheNextCall) {
    AdsController& ads = Started();
    ads.small_banner_android = {};
    const size_t requests = network_.requests.size();
    ads.LoadSmallBanner(true);
    EXPECT_TRUE(ads.smallBannerLoading);
    EXPECT_EQ(network_.requests.size(), requests);

    network_.scripts["banner-1"].fills = false;
    // A slow second id keeps its request open at the 0.2 s check, so the state between the failure
    // and the next answer can be seen.
    network_.scripts["banner-2"].latencySeconds = 1.0f;
    ads.small_banner_android = {"banner-1", "banner-2"};
    // Reset by hand, because the walk over the empty list left the mark set.
    ads.smallBannerLoading = false;
    analytics_.events.clear();
    ads.LoadSmallBanner(true);
    RunFor(0.2f);
    std::vector<std::string> seen;
    for (const auto& e : analytics_.events) {
        // The kind of advert is the event's first parameter. Events with no parameters or with a
        // value of another type give null and are skipped, which keeps interstitial and other
        // events out of the order check.
        const auto* kind =
            e.parameters.empty() ? nullptr : std::get_if<std::string>(&e.parameters[0].value);
        if (kind && *kind == "small_banner") seen.push_back(e.name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Ad_banner_call", "Ad_banner_call",
                                              "Ad_banner_call_fail"}));
    EXPECT_FALSE(ads.smallBannerLoading);
    EXPECT_EQ(ads.smallBannerRetry, 1);
    // Passes the 1 s latency of banner-2, which then loads and is reported as ready once.
    RunFor(1.0f);
    EXPECT_EQ(Count("Ad_banner_ready"), 1);
}

}  // namespace
