/*
 * Plays a simulated rewarded ad and a consent dialog through as a player would meet them, from
 * request to button press or answer, and checks what was granted. The fixture points the
 * preferences at a file in a temporary folder, because the consent answer is stored there. Ad time
 * passes only as the tests step the runtime.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/services/dialog_consent.h"
#include "platform/services/simulated_ad_overlay.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace {

class StandInsTest : public testing::Test {
protected:
    StandInsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mc-stand-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so it needs writable data and
        // pattern holds the real folder name afterwards.
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::PlayerPrefs::UseFile(folder_ / "preferences.json");
    }
    ~StandInsTest() override {
        // Takes the preferences off the file before its folder is deleted.
        engine::PlayerPrefs::UseFile({});
        std::filesystem::remove_all(folder_);
    }
    void RunFor(float seconds) {
        // Time is rounded up to whole steps of 0.1 s.
        for (float t = 0.0f; t < seconds; t += 0.1f) runtime_.Step(0.1f);
    }

    std::filesystem::path folder_;
    engine::Runtime runtime_;
};

TEST_F(StandInsTest, ARewardedCardPaysOnlyOnceItsCountdownHasRunOut) {
    engine::SimulatedAdNetwork network(&runtime_);
    // Declared after the network it refers to, so it is destroyed first.
    engine::SimulatedAdOverlay overlay(runtime_, network);
    network.Initialize({});
    engine::FullScreenAdPtr ad;
    network.LoadFullScreen(engine::AdFormat::Rewarded, "reward-1",
                           [&](engine::FullScreenAdPtr loaded, const auto&) { ad = loaded; });
    RunFor(0.2f);
    ASSERT_TRUE(ad);
    int earned = 0;
    ad->Show([&] { ++earned; });
    ASSERT_NE(overlay.claimButton(), nullptr);
    EXPECT_FALSE(overlay.claimButton()->gameObject().activeSelf());
    // The claim button exists as soon as the ad shows but stays inactive until the countdown ends,
    // which these 5.2 s cover.
    RunFor(5.2f);
    EXPECT_TRUE(overlay.claimButton()->gameObject().activeSelf());
    overlay.claimButton()->onClick.Invoke();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(network.showing(), nullptr);
    EXPECT_EQ(overlay.claimButton(), nullptr);
}

TEST_F(StandInsTest, TheConsentDialogKeepsThePlayersAnswer) {
    {
        // The inner block ends this object's life, so the answer checked afterwards can come only
        // from the preferences.
        engine::DialogConsent consent({true, true, true});
        consent.Update({}, {});
        EXPECT_EQ(consent.consentStatus(), engine::ConsentStatus::Required);
        bool dismissed = false;
        consent.LoadAndShowConsentFormIfRequired([&](const auto& error) { dismissed = !error; });
        ASSERT_NE(consent.dialog(), nullptr);
        consent.Answer(false);
        EXPECT_TRUE(dismissed);
        EXPECT_FALSE(consent.canRequestAds());
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(engine::DialogConsent::kChoiceKey), "Refused");
    engine::DialogConsent next({true, true, true});
    EXPECT_FALSE(next.canRequestAds());

    // The refusal is still stored, yet with the first setting off, Update alone allows ads.
    engine::DialogConsent elsewhere({false, true, true});
    elsewhere.Update({}, {});
    EXPECT_TRUE(elsewhere.canRequestAds());

    // With the second setting off no dialog is made, and the status still ends as Obtained. The
    // empty callback has to be accepted too.
    engine::DialogConsent headless({true, false, true});
    headless.Reset();
    headless.Update({}, {});
    headless.LoadAndShowConsentFormIfRequired({});
    EXPECT_EQ(headless.consentStatus(), engine::ConsentStatus::Obtained);
    EXPECT_EQ(headless.dialog(), nullptr);
}

}  // namespace
