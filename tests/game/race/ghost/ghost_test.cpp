/*
 * Exercises ghost laps at two levels: first the JSON text and file names alone, then a manager,
 * recorder and replayer sharing one object. In the second part the rider's transform is sampled
 * while the runtime steps, saved as text in a temporary data folder, then read back and played on
 * a ghost object.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/race/ghost/ghost_recorder.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/data_folder.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

TEST(GhostData, RoundTripsThroughItsJson) {
    GhostData data;
    data.ghostShots = {{0.0f, {1, 2, 3}, Quaternion::identity()},
                       {20.5f, {-4.25f, 0, 9}, {0, 0.70710677f, 0, 0.70710677f}}};
    const std::string text = data.ToJson();
    EXPECT_NE(text.find("\"ghostShots\""), std::string::npos);
    const auto back = GhostData::FromJson(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->ghostShots.size(), 2u);
    EXPECT_EQ(back->ghostShots[1].timeMark, 20.5f);
    EXPECT_EQ(back->ghostShots[1].posMark, Vector3(-4.25f, 0, 9));
    // The comparison is exact, so the text must carry enough digits (nine significant ones
    // suffice) to give back the same float.
    EXPECT_EQ(back->ghostShots[1].rotMark.y, 0.70710677f);
}

TEST(GhostData, BadGhostsAndNamesAreRefused) {
    // The texts break at different depths: a root that is no object, a list that is a number, a
    // shot lacking fields, a time beyond the range of a float, and deep nesting.
    for (const char* text :
         {"", "[1,2]", "{\"ghostShots\": 3}", "{\"ghostShots\": [{\"timeMark\": 1}]}",
          "{\"ghostShots\": [{\"timeMark\": 1e999, \"posMark\": {}, \"rotMark\": {}}]}",
          "{\"ghostShots\": [[[[[[[[1]]]]]]]]}"}) {
        // Declared inside the loop, so a reason left by one text cannot pass for the next.
        std::string why;
        EXPECT_FALSE(GhostData::FromJson(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    EXPECT_EQ(GhostFileName("../../etc/passwd"), "passwd");
    EXPECT_EQ(GhostFileName("/tmp/lap"), "lap");
    EXPECT_EQ(GhostFileName(".."), "");
    EXPECT_EQ(GhostFileName("best_lap"), "best_lap");
}

class GhostRecorderTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::testing_support::TempFolder data;
    GameObject& rig = GameObject::Create("Ghosts");
    GhostManager& manager = rig.AddComponent<GhostManager>();
    GhostRecord& recorder = rig.AddComponent<GhostRecord>();
    GhostReplay& replay = rig.AddComponent<GhostReplay>();
    GameObject& rider = GameObject::Create("Rider");

    GhostRecorderTest() {
        // The override is global state, so it must be in place before a test records or replays.
        engine::SetDataFolderOverride(data.Path());
        manager.recorder = &recorder;
        manager.replay = &replay;
    }
    // Runs before the members are destroyed, so the override is gone before the temporary folder
    // is.
    ~GhostRecorderTest() override { engine::SetDataFolderOverride({}); }
};

TEST_F(GhostRecorderTest, ARecordedPathIsSavedAndReplayedAShotAStep) {
    manager.isPlay = true;
    manager.StartRecord(&rider.transform(), "../lap");
    for (int i = 1; i <= 5; ++i) {
        rider.transform().SetPosition({static_cast<float>(i), 0, 0});
        runtime.Step(0.02f);
    }
    engine::LogCapture log;
    manager.StopRecord();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "File Location: "));
    ASSERT_TRUE(std::filesystem::exists(data / "lap.txt")) << "kept inside the data folder";
    EXPECT_GE(recorder.framesList.size(), 5u);

    const engine::Template ghost{"Ghost",
                                 []() -> GameObject& { return GameObject::Create("Ghost"); }};
    manager.StartReplay(ghost, "lap");
    ASSERT_TRUE(replay.playRecording);
    const size_t shots = replay.lastReplayList.size();
    // With 5 shots, 4 steps bring replayIndex to 4 with the ghost still showing, and the step
    // after the loop ends the replay. Writing i + 1 < shots avoids the wrap of shots - 1 on an
    // empty list.
    for (size_t i = 0; i + 1 < shots; ++i) runtime.Step(0.02f);
    EXPECT_TRUE(replay.theGhost->activeSelf());
    EXPECT_EQ(replay.replayIndex, static_cast<int>(shots) - 1);
    runtime.Step(0.02f);
    EXPECT_FALSE(replay.playRecording);
    EXPECT_FALSE(replay.theGhost->activeSelf()) << "hidden at the end";
}

TEST_F(GhostRecorderTest, AMissingOrDamagedGhostDoesNotStart) {
    // The file parses as JSON but its one shot has no fields, unlike "nowhere", which has no file
    // at all.
    engine::testing_support::WriteText(data / "broken.txt", "{\"ghostShots\": [{}]}");
    engine::LogCapture log;
    const engine::Template ghost{"Ghost",
                                 []() -> GameObject& { return GameObject::Create("Ghost"); }};
    manager.StartReplay(ghost, "broken");
    manager.StartReplay(ghost, "nowhere");
    EXPECT_FALSE(replay.playRecording);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the ghost is skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No Ghost Found, read from resource"));
}

}  // namespace
