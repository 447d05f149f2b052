/*
 * Checks how a race scene name is put together from a stage's stem and a rotating suffix, and when
 * the fixed fallback scene is used instead. The caller keeps the rotation index and passes it back
 * in for the next choice.
 */
#include "game/app/flow/race_scene_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

const std::vector<std::string> kSuffixes = {"day", "dusk", "fog"};

TEST(RaceSceneNameTest, RotatesOverSuffixesWhateverTheRaceKind) {
    const std::string level = "map3", stageE = "map5", stageF = "map7";
    // The stems are pointers, so the strings must outlive them; null stands for a stage that is
    // missing.
    const RaceSceneStems stems{&level, &stageE, &stageF};
    struct Race {
        EventsType type;
        const char* scene;
    };
    // The race kind picks the stem while all kinds share one rotation. Starting from -1 the index
    // runs 0, 1, 2 and then wraps to 0, so the fourth race is "day" again.
    const Race races[] = {{EventsType::None, "map3_day"},
                          {EventsType::EventE, "map5_dusk"},
                          {EventsType::EventF, "map7_fog"},
                          {EventsType::None, "map3_day"}};
    int last = -1;
    for (const Race& race : races) {
        const RaceSceneChoice choice = ChooseRaceScene(race.type, stems, kSuffixes, last);
        EXPECT_EQ(choice.sceneName, race.scene);
        last = choice.trackIndex;
    }
    EXPECT_EQ(last, 0);
}

TEST(RaceSceneNameTest, AnUnnamedOrMissingStageGivesTheFallbackWithoutMovingTheRotation) {
    const std::string named = "map2", empty;
    struct Case {
        const char* what;
        EventsType type;
        RaceSceneStems stems;
    };
    // All three stems are checked whatever the race kind: a normal race falls back even when only
    // an event stage is missing.
    const Case cases[] = {
        {"empty level", EventsType::None, {&empty, &named, &named}},
        {"empty event E stage, normal race", EventsType::None, {&named, &empty, &named}},
        {"no event E stage", EventsType::None, {&named, nullptr, &named}},
        {"no event F stage, F race", EventsType::EventF, {&named, &named, nullptr}},
        {"no level", EventsType::EventE, {nullptr, &named, &named}},
    };
    for (const Case& c : cases) {
        // The last index goes in as 1 and must come back as 1, so a fallback does not use up a
        // suffix.
        const RaceSceneChoice choice = ChooseRaceScene(c.type, c.stems, kSuffixes, 1);
        EXPECT_EQ(choice.sceneName, "map1_day") << c.what;
        EXPECT_EQ(choice.trackIndex, 1) << c.what;
    }
}

TEST(RaceSceneNameTest, NoSuffixesGiveTheFallbackWithAWarning) {
    engine::LogCapture log;
    const std::string named = "map2";
    // With an empty list there is nothing to rotate over, so even a valid stem gives the fallback.
    const RaceSceneChoice choice =
        ChooseRaceScene(EventsType::None, {&named, &named, &named}, {}, -1);
    EXPECT_EQ(choice.sceneName, "map1_day");
    EXPECT_TRUE(log.Contains("no track suffixes"));
}

}  // namespace
