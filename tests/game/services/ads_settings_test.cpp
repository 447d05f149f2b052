/*
 * Checks how ad settings reach an AdsController. One test loads the shipped settings through
 * AdsSettings::Load and asks the controller for a unit in the slots it lists; the other hands
 * inline JSON to AdsSettings::Apply and compares the collected errors and the unit that survives.
 */
#include <gtest/gtest.h>

#include "game/services/ads_controller.h"
#include "game/services/ads_settings.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/resources.h"

namespace {

using namespace Tolvane;

TEST(AdsSettingsTest, TheShippedSettingsGiveEverySlotTheGameUses) {
    engine::Runtime runtime;
    engine::LogCapture log;
    auto& ads = engine::GameObject::Create("Ads").AddComponent<AdsController>();
    const AdsSettings settings = AdsSettings::Load(ads);
    // Load is given no error list here, so trouble has to be looked for in the captured log, which
    // must therefore exist before Load runs.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[AdsController]"));
    for (InterName name : {InterName::Inter_Open, InterName::Inter_Default})
        EXPECT_NE(ads.InterUnit(name), nullptr) << NameOf(name);
    EXPECT_NE(ads.RewardUnit(RewardName::Reward_Default), nullptr);
    for (MrecName name : {MrecName::Mrec_Open, MrecName::Mrec_End_Level, MrecName::Mrec_Default})
        EXPECT_NE(ads.MrecUnit(name), nullptr) << NameOf(name);
    for (NativeName name :
         {NativeName::Native_Language, NativeName::Native_Age, NativeName::Native_Banner})
        EXPECT_NE(ads.NativeUnit(name), nullptr) << NameOf(name);
    EXPECT_FALSE(ads.openad_android.empty());
    EXPECT_TRUE(settings.regionNeedsConsent);
}

TEST(AdsSettingsTest, BadEntriesAreNamedAndLeftOut) {
    engine::Runtime runtime;
    auto& ads = engine::GameObject::Create("Ads").AddComponent<AdsController>();
    std::vector<std::string> errors;
    AdsSettings::Apply(nlohmann::json::parse(R"({
        "mediation": "OTHER",
        "interstitials": [{"name": "Inter_Nowhere", "ids": ["a"]},
                          {"name": "Inter_Default", "ids": ["a", 7], "preload": "yes"}]
    })"),
                       ads, errors);
    // The comparison is exact, so order counts too: for interstitials[1] the complaint about
    // preload comes before the one about ids, although ids stands first in the JSON.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "services/adverts.json: mediation: not ADMOB, NONE, MAX or IRON",
                  "services/adverts.json: interstitials[0].name: no slot named \"Inter_Nowhere\"",
                  "services/adverts.json: interstitials[1].preload: expected true or false",
                  "services/adverts.json: interstitials[1].ids: an id that is not a text"}));
    // Entry 0 is dropped whole for its unknown slot name, while entry 1 survives two errors: of
    // ["a", 7] the text stays and the number goes.
    ASSERT_EQ(ads.InterAds.size(), 1u);
    EXPECT_EQ(ads.InterAds[0]->inter_android, std::vector<std::string>{"a"});
}

}  // namespace
