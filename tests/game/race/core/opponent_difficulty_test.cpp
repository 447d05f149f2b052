/*
 * Checks how a rating turns into a list of opponent kinds with scale factors, how the speed curves
 * are picked and limited, and how both are reached in a race and loaded from JSON. The first tests
 * work on plain OpponentDifficulty objects and need no engine. The AIGameLevel tests run inside an
 * engine runtime: Create makes an instance current, and the static operations then read and change
 * that instance. The loader tests compare the collected errors and the defaults that remain. The
 * current instance and the content folder are static state, so the tests that change them clear
 * them again.
 */
#include "game/race/core/opponent_difficulty.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/race/core/opponent_difficulty_loader.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/resources.h"

using engine::AnimationCurve;

namespace {

// Writes the list in its own order, one letter per entry with single spaces between, so that one
// string compare covers both length and order. An empty list gives an empty string, and a type
// that is neither HIGH nor MEDIUM is written as L.
std::string Kinds(const std::vector<AILevelData>& list) {
    std::string kinds;
    for (const AILevelData& entry : list) {
        if (!kinds.empty()) kinds += ' ';
        kinds += entry.type == AILevelType::HIGH     ? "H"
                 : entry.type == AILevelType::MEDIUM ? "M"
                                                     : "L";
    }
    return kinds;
}

struct ListCase {
    float rating;
    int take;
    const char* kinds;
};

TEST(OpponentDifficulty, ListKindsFollowTheRating) {
    const ListCase cases[] = {
        {1.0f, 5, "H M M L L"},   {1.2f, 5, "H M M H L"},  // 1.2 / 0.8 = 1.5 rounds to 2
        {2.0f, 5, "H M M H L"},                            // 2.5 rounds to 2: never a third HIGH
        {0.4f, 5, "H M M L L"},    // the first three come whatever the rating
        {0.6f, 6, "H M M M L L"},  // 0.4 x 6 = 2.4 > 2 medium entries
        {1.0f, 1, "H M M"},        // never fewer than three
        {0.0f, 0, "H M M"},
    };
    const OpponentDifficulty difficulty;
    for (const ListCase& c : cases)
        EXPECT_EQ(Kinds(difficulty.AIList(c.rating, c.take)), c.kinds)
            << "rating " << c.rating << ", take " << c.take;
}

TEST(OpponentDifficulty, FactorsComeFromTheRatingAndTheThirdIsNeutral) {
    const OpponentDifficulty difficulty;
    const std::vector<AILevelData> list = difficulty.AIList(1.0f, 5);
    // Rating 1.0 gives 0.95 + 0.15 x 1.0 = 1.1 for each kind; only the entry at index 2 stays at
    // 1.0.
    const float expected[] = {1.1f, 1.1f, 1.0f, 1.1f, 1.1f};
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_FLOAT_EQ(list[i].scaleValue, expected[i]) << "entry " << i;

    // The rating is counted within 0 .. 1.5.
    EXPECT_FLOAT_EQ(difficulty.ScaleValue(-1.0f), 0.95f);
    // 3.0 counts as 1.5, so 0.95 + 0.15 x 1.5 = 1.175, while the -1.0 above counts as 0 and leaves
    // 0.95.
    EXPECT_FLOAT_EQ(difficulty.ScaleValue(3.0f), 1.175f);

    // A kind's extra points raise only its own entries.
    OpponentDifficulty extra;
    // At rating 0 the list is H M M L, so index 3 is the first LOW entry: its 0.5 extra points
    // give 0.95 + 0.15 x 0.5 = 1.025, and the HIGH entry at index 0 keeps 0.95.
    extra.levelLow.pointExtra = 0.5f;
    const std::vector<AILevelData> raised = extra.AIList(0.0f, 4);
    EXPECT_FLOAT_EQ(raised[0].scaleValue, 0.95f);
    EXPECT_FLOAT_EQ(raised[3].scaleValue, 1.025f);
}

TEST(OpponentDifficulty, ZeroRateCannotBreakTheHighCount) {
    OpponentDifficulty difficulty;
    // The rate divides the rating. In floats 0 / 0 is NaN and 1 / 0 is infinity, and converting
    // either to an int is undefined, so the count must be bounded first; the list still has five
    // entries.
    difficulty.levelHigh.pointRate = 0.0f;
    EXPECT_EQ(Kinds(difficulty.AIList(0.0f, 5)), "H M M L L");  // 0 / 0 counts one HIGH
    EXPECT_EQ(Kinds(difficulty.AIList(1.0f, 5)), "H M M H L");  // 1 / 0 counts two
}

TEST(OpponentDifficulty, SpeedCurvesWrapByIndexAndKeepTheLimits) {
    OpponentDifficulty difficulty;
    // With three curves, index 3 wraps to 0 and -1 wraps to the last one, where a plain C++
    // remainder would stay negative. The linear curve runs from 0.8 to 1.2, outside the limits 0.9
    // and 1.1 on both sides, so its ends show the clamping.
    difficulty.realTimeCurveList = {AnimationCurve::Constant(0.0f, 1.0f, 1.05f),
                                    AnimationCurve::Linear(0.0f, 0.8f, 1.0f, 1.2f),
                                    AnimationCurve::Constant(0.0f, 1.0f, 0.97f)};
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(3, 0.5f, 0.9f, 1.1f), 1.05f);  // curve 0
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(1, 0.0f, 0.9f, 1.1f), 0.9f);
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(1, 1.0f, 0.9f, 1.1f), 1.1f);
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(-1, 0.5f, 0.9f, 1.1f), 0.97f);

    // A count larger than the list, or no curves at all, reads nothing past the end.
    difficulty.realTimeCurveListCount = 5;
    // Index 1 is the linear curve, and halfway between 0.8 and 1.2 it gives 1.0.
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(4, 0.5f, 0.9f, 1.1f), 1.0f);  // 4 mod 3
    difficulty.realTimeCurveList.clear();
    EXPECT_FLOAT_EQ(difficulty.ScaleValueRealTime(2, 0.5f, 0.9f, 1.1f), 1.0f);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own runtime.
class AIGameLevelTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(AIGameLevelTest, WithoutAnInstanceARaceGetsNeutralEntries) {
    ASSERT_EQ(AIGameLevel::instance(), nullptr);
    const std::vector<AILevelData> list = AIGameLevel::GetAIList(1.0f, 5);
    ASSERT_EQ(list.size(), 5u);
    for (const AILevelData& entry : list) {
        EXPECT_EQ(entry.type, AILevelType::MEDIUM);
        EXPECT_FLOAT_EQ(entry.scaleValue, 1.0f);
    }
    // Without an instance the list has just as many entries as asked for, with no minimum of
    // three, and a negative count gives an empty list.
    EXPECT_TRUE(AIGameLevel::GetAIList(1.0f, -2).empty());
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(0, 0.5f, 0.9f, 1.1f), 1.0f);
}

TEST_F(AIGameLevelTest, TheInstanceServesTheStaticOperationsAndOutlivesSceneLoads) {
    OpponentDifficulty values;
    values.realTimeCurveList = {AnimationCurve::Constant(0.0f, 1.0f, 1.04f)};
    values.realTimeCurveListCount = 7;  // recounted from the list when made
    AIGameLevel& level = AIGameLevel::Create(values);
    EXPECT_EQ(AIGameLevel::instance(), &level);
    EXPECT_EQ(level.realTimeCurveListCount, 1);
    // The object lives in the persistent scene, which is what keeps it through scene loads.
    EXPECT_EQ(level.gameObject().scene(), &runtime.scenes().persistentScene());
    EXPECT_EQ(Kinds(AIGameLevel::GetAIList(1.2f, 5)), "H M M H L");
    // With a single curve every index wraps to 0.
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValueRealTime(2, 0.3f, 0.9f, 1.1f), 1.04f);

    AIGameLevel::SetAILevel({0.1f, 0.2f});  // too few rates: ignored
    EXPECT_FLOAT_EQ(level.levelHigh.pointRate, 0.8f);
    // The rates are taken in the order high, medium, low; the fourth number reaches none of them.
    AIGameLevel::SetAILevel({0.6f, 0.3f, 0.1f, 9.0f});
    EXPECT_FLOAT_EQ(level.levelHigh.pointRate, 0.6f);
    EXPECT_FLOAT_EQ(level.levelMedium.pointRate, 0.3f);
    EXPECT_FLOAT_EQ(level.levelLow.pointRate, 0.1f);

    AIGameLevel::set_scaleUp(0.3f);
    // A larger scaleUp lowers the bottom of the range: rating 0 gave 0.95 with the default and
    // gives 0.8 now.
    EXPECT_FLOAT_EQ(AIGameLevel::GetScaleValue(0.0f), 0.8f);

    // A later copy takes over.
    AIGameLevel& later = AIGameLevel::Create(OpponentDifficulty{});
    EXPECT_EQ(AIGameLevel::instance(), &later);
    // The earlier copy is still alive after the takeover, so both have to be destroyed before the
    // instance is null again.
    engine::Object::DestroyImmediate(&later.gameObject());
    engine::Object::DestroyImmediate(&level.gameObject());
    EXPECT_EQ(AIGameLevel::instance(), nullptr);
}

TEST(OpponentDifficultyLoader, TheShippedFileHasAStyleForEveryOpponentIndex) {
    const OpponentDifficultyLoad load = OpponentDifficultyLoader::Load();
    ASSERT_TRUE(load.ok()) << load.errors.front();
    ASSERT_GE(load.values.realTimeCurveList.size(), 3u);
    for (const AnimationCurve& curve : load.values.realTimeCurveList)
        for (float process = 0.0f; process <= 1.0f; process += 0.05f) {
            // These bounds are the limits the tests above pass to ScaleValueRealTime, so a shipped
            // curve within them is not flattened by the clamp.
            EXPECT_GE(curve.Evaluate(process), 0.9f);
            EXPECT_LE(curve.Evaluate(process), 1.1f);
        }
}

TEST(OpponentDifficultyLoader, BadFieldsAreNamedAndKeepTheDefaults) {
    const nlohmann::json json = nlohmann::json::parse(R"({
        "realTimeCurveList": [{"keys": []}, 3, {"keys": [{"time": 0, "value": 1.02}]}, {}],
        "levelPointMin": 2, "levelPointMax": 1,
        "levelHigh": {"pointRate": -1},
        "speed": 4
    })");
    const OpponentDifficultyLoad load = OpponentDifficultyLoader::Parse(json, "d.json");
    // The whole list is compared, so order and wording both count. The order is the parser's own:
    // nlohmann::json keeps object keys sorted, which would put levelHigh first.
    const std::vector<std::string> expected = {
        "d.json: realTimeCurveList[0].keys: expected a list of keys",
        "d.json: realTimeCurveList[1]: expected an object with keys",
        "d.json: realTimeCurveList[3]: a curve needs keys",
        "d.json: levelPointMax: below levelPointMin",
        "d.json: levelHigh.pointRate: must not be negative",
        "d.json: speed: unknown field",
    };
    EXPECT_EQ(load.errors, expected);
    // Only the curve at index 2 is valid; the bad ones around it are dropped without losing it,
    // and the count follows the list that remains.
    EXPECT_EQ(load.values.realTimeCurveList.size(), 1u);
    EXPECT_EQ(load.values.realTimeCurveListCount, 1);
    EXPECT_FLOAT_EQ(load.values._levelPointMax, 1.5f);
    EXPECT_FLOAT_EQ(load.values.levelHigh.pointRate, 0.8f);
}

TEST(OpponentDifficultyLoader, MissingFileLogsAndGivesDefaults) {
    // The capture has to exist before Load, or the error would be logged unseen.
    engine::LogCapture log;
    engine::Resources::SetContentFolder("/nonexistent-content");
    const OpponentDifficultyLoad load = OpponentDifficultyLoader::Load();
    // The folder is static, so it is put back at once for the tests that read the shipped content.
    engine::Resources::SetContentFolder({});
    EXPECT_FALSE(load.ok());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AIGameLevel] opponents/difficulty.json"));
    EXPECT_TRUE(load.values.realTimeCurveList.empty());
}

}  // namespace
