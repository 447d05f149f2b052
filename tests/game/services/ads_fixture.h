/*
 * Sets up the world the advert tests run in: scripted services installed as the engine's current
 * ones, player data loaded, and a clock that moves only when a test steps it. The constructor
 * installs the services before it creates any manager, and the destructor quits the runtime before
 * it takes them away. A test then calls MakeController and moves time with Step or RunFor, which
 * advance clock and runtime by the same amount.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/data/data_manager.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/services/service_fakes.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "tests/game/app/data/test_folders.h"

namespace ads_testing {

// The persistent managers with the advert controller on a simulated network, consent not
// required, analytics recorded, and a clock that moves with the frames.
class AdsFixture {
public:
    AdsFixture() {
        engine::PlayerPrefs::UseFile(folder_.path() / "preferences.json");
        engine::SetCurrentClock(&clock_);
        engine::ConsentService::SetCurrent(&consent_);
        engine::AnalyticsService::SetCurrent(&analytics_);
        engine::AdvertService::SetCurrent(&network_);
        // Set by hand, as the tests start no Firebase. The status is static, so the destructor
        // resets it for the next test.
        Tolvane::FirebaseManager::AnalyticStatus = Tolvane::FirebaseStatus::Initialized;
        data_ = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        // Gives the new component a frame of its own before its loading coroutine starts; the next
        // step lets that coroutine run.
        Step();
        data_->StartCoroutine(data_->DoLoadData());
        Step();
        consent_.Update({}, {});  // outside the regulated regions
    }
    ~AdsFixture() {
        // Comes first, so that objects reacting to the shutdown still find the services. The
        // pointers are cleared afterwards but before the members die, or they would dangle.
        runtime_.Quit();
        // The scale is global: a test that stops with an advert on screen would otherwise leave it
        // at 0 for the next one.
        engine::Time::SetTimeScale(1.0f);
        engine::AdvertService::SetCurrent(nullptr);
        engine::AnalyticsService::SetCurrent(nullptr);
        engine::ConsentService::SetCurrent(nullptr);
        Tolvane::FirebaseManager::ResetStatuses();
        engine::SetCurrentClock(nullptr);
        engine::PlayerPrefs::UseFile({});
    }

    // A controller with the slots the game uses, each with the ids given.
    Tolvane::AdsController& MakeController(std::vector<std::string> interIds = {"inter-1"},
                                           std::vector<std::string> rewardIds = {"reward-1"}) {
        using namespace Tolvane;
        auto& ads = engine::GameObject::Create("Ads").AddComponent<AdsController>();
        auto inter = [](InterName name, std::vector<std::string> ids, bool preload) {
            auto unit = std::make_shared<AdmobInter>();
            unit->interName = name;
            unit->inter_android = std::move(ids);
            unit->preload = preload;
            return unit;
        };
        // The opening interstitial is not preloaded, so the requests made at the start are those
        // of the default slot and the rewarded advert.
        ads.InterAds = {inter(InterName::Inter_Open, {"open-inter"}, false),
                        inter(InterName::Inter_Default, std::move(interIds), true)};
        auto reward = std::make_shared<AdmobReward>();
        reward->rewardName = RewardName::Reward_Default;
        reward->rw_android = std::move(rewardIds);
        reward->preload = true;
        ads.RewardAds = {reward};
        for (MrecName name :
             {MrecName::Mrec_Open, MrecName::Mrec_End_Level, MrecName::Mrec_Default}) {
            auto unit = std::make_shared<MrecBanner>();
            unit->mrecName = name;
            // Gives ids such as "mrec-Mrec_Open", which tests use as keys for their scripts.
            unit->mrec_android = {"mrec-" + NameOf(name)};
            ads.mrec_banner.push_back(unit);
        }
        for (NativeName name :
             {NativeName::Native_Language, NativeName::Native_Age, NativeName::Native_Banner}) {
            auto unit = std::make_shared<AdmobNative>();
            unit->nativeName = name;
            unit->native_android = {"native-" + NameOf(name)};
            ads.NativeAds.push_back(unit);
        }
        ads.openad_android = {"app-open-1"};
        // The units have to be in place by now, because Start runs in this frame.
        Step();  // Start
        return ads;
    }

    // One frame of `seconds` of real time; the clock and the network move with it.
    void Step(float seconds = 1.0f / 60.0f) {
        // The clock moves first, so code running in the frame already reads the time at its end.
        clock_.Advance(engine::TimeSpan::FromSeconds(seconds));
        runtime_.Step(seconds);
    }
    void RunFor(float seconds) {
        // Whole steps of 0.05 s, rounded up: RunFor(0.12f) takes three and covers 0.15 s. Zero
        // runs no frame.
        for (float t = 0.0f; t < seconds; t += 0.05f) Step(0.05f);
    }
    int Count(const std::string& event) const {
        int count = 0;
        // The whole name must match, so "Ad_inters_call" does not count "Ad_inters_call_failed".
        // Each comparison adds 0 or 1.
        for (const auto& e : analytics_.events) count += e.name == event;
        return count;
    }

    testing_support::TempDataFolder folder_;
    engine::LogCapture log_;
    engine::ManualClock clock_;
    engine::ScriptedConsent consent_;
    engine::RecordingAnalytics analytics_;
    // Declared before the tweens and the network, which refer to it: members die in reverse order,
    // so both are gone before the runtime.
    engine::Runtime runtime_;
    engine::TweenManager tweens_{runtime_};
    engine::SimulatedAdNetwork network_{&runtime_};
    // Not owned here; the component belongs to its game object.
    DataManager* data_ = nullptr;
};

}  // namespace ads_testing
