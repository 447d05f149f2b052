/*
 * Checks how track descriptions are read from JSON, both from a real file and from documents
 * written in the test. Parsing gives back a track together with a list of errors, so the tests for
 * valid input report every entry of that list, and the one for invalid input expects a single
 * exact message. The name passed to the parser serves as the prefix of those messages, and no such
 * file has to exist.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/race/track/track_description.h"

namespace {

TEST(TrackDescriptionLoader, TestTrackLoads) {
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("test_track");
    // Each error becomes a failure of its own, so a broken file shows all its problems in one run.
    for (const auto& error : load.errors) ADD_FAILURE() << error;
    EXPECT_TRUE(load.track.looped);
    EXPECT_FALSE(load.track.ramps.empty());
}

TEST(TrackDescriptionLoader, ReadsGridPickupsSceneryAndTunnels) {
    // The track is open, so two points are enough. Each optional section appears once with values
    // that can be recognised in the checks below.
    const TrackDescriptionLoad load = TrackDescriptionLoader::Parse(nlohmann::json::parse(R"({
        "looped": false, "groundMaterial": "ground_sand",
        "points": [{"position": [0,0,0]}, {"position": [0,0,90]}],
        "grid": {"slots": 10, "lead": 5, "rowSpacing": 7, "stagger": 3, "lateral": 4},
        "pickups": [{"type": "nitro", "value": 0.5, "distance": 30, "offset": -2, "count": 3,
                     "spacing": 6}],
        "scenery": [{"kind": "building", "position": [40,3,10], "size": [10,30,10],
                     "onGround": false, "material": "building_blue"}],
        "sceneryRows": [{"kind": "pine", "from": 10, "to": 80, "spacing": 15, "offset": 5,
                         "side": "left", "jitter": 2}],
        "tunnels": [{"from": 40, "to": 60, "height": 8}]})"),
                                                                    "tracks/t.json");
    for (const auto& error : load.errors) ADD_FAILURE() << error;
    const TrackDescription& t = load.track;
    EXPECT_EQ(t.groundMaterial, "ground_sand");
    EXPECT_EQ(t.grid.slots, 10);
    EXPECT_FLOAT_EQ(t.grid.lateral, 4.0f);
    ASSERT_EQ(t.pickups.size(), 1u);
    // Kinds are written as words and stored as numbers; "nitro" becomes 2.
    EXPECT_EQ(t.pickups[0].itemType, 2);
    EXPECT_EQ(t.pickups[0].count, 3);
    ASSERT_EQ(t.scenery.size(), 1u);
    EXPECT_FALSE(t.scenery[0].onGround);
    EXPECT_EQ(t.scenery[0].material, "building_blue");
    ASSERT_EQ(t.sceneryRows.size(), 1u);
    // The side becomes a sign, with left as -1.
    EXPECT_EQ(t.sceneryRows[0].side, -1);
    EXPECT_EQ(t.sceneryRows[0].item.kind, "pine");
    ASSERT_EQ(t.tunnels.size(), 1u);
    EXPECT_FLOAT_EQ(t.tunnels[0].height, 8.0f);
}

TEST(TrackDescriptionLoader, ErrorsNameTheFileAndField) {
    // The error is the full text: file, path to the field with its index counted from 0, then the
    // reason.
    struct Case {
        const char* document;
        const char* error;
    };
    // Each document has one fault and is otherwise valid. Most set "looped" to false to get by
    // with two points, since a track without that field is a loop and needs three. The large
    // sample count is 2^32 + 8: cut down to 32 bits it would become 8 and pass the limits of 1 and
    // 64, so it must be refused before it is narrowed.
    const Case cases[] = {
        {R"({"points": [{"position": [0,0,0]}, {"position": [0,0,9], "width": -1},
             {"position": [9,0,0]}]})",
         "tracks/t.json: points[1].width: must be above 0"},
        {R"({"points": [{"position": [0,0,0]}, {"position": [0,0,9]}]})",
         "tracks/t.json: points: needs at least 3 points for this track"},
        {R"({"looped": false, "points": [{"position": [0,0]}, {"position": [0,0,9]}]})",
         "tracks/t.json: points[0].position: expected three numbers"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "ramps": [{"distance": 2, "hight": 1}]})",
         "tracks/t.json: ramps[0].hight: unknown field"},
        {R"({"looped": false, "samplesPerSegment": 0,
             "points": [{"position": [0,0,0]}, {"position": [0,0,9]}]})",
         "tracks/t.json: samplesPerSegment: must be within 1 and 64"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "waypoints": [{"position": [0,1,0]}, {"position": [0,1,9], "radius": 0}]})",
         "tracks/t.json: waypoints[1].radius: must be above 0"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "waypoints": [{"position": [0,1,0]}]})",
         "tracks/t.json: waypoints: a route needs at least two waypoints"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "samplesPerSegment": 4294967304})",
         "tracks/t.json: samplesPerSegment: out of range"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "grid": {"slots": 0}})",
         "tracks/t.json: grid.slots: must be within 1 and 64"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "pickups": [{"type": "gem", "distance": 3}]})",
         "tracks/t.json: pickups[0].type: \"gem\" is not coin, cash or nitro"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "sceneryRows": [{"kind": "pine", "side": "middle"}]})",
         "tracks/t.json: sceneryRows[0].side: \"middle\" is not left, right or both"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "scenery": [{"position": [0,0,40]}]})",
         "tracks/t.json: scenery[0]: a piece of scenery needs a kind"},
        {R"({"looped": false, "points": [{"position": [0,0,0]}, {"position": [0,0,9]}],
             "tunnels": [{"from": 40, "to": 20}]})",
         "tracks/t.json: tunnels[0]: a tunnel must end after it starts"},
    };
    for (const auto& c : cases) {
        const TrackDescriptionLoad load =
            TrackDescriptionLoader::Parse(nlohmann::json::parse(c.document), "tracks/t.json");
        // Exactly one error is expected, so a fault must not set off follow-up messages. The check
        // has to stop the test, because the first entry is read next.
        ASSERT_EQ(load.errors.size(), 1u)
            << c.document << (load.errors.empty() ? "" : load.errors.back());
        EXPECT_EQ(load.errors[0], c.error);
    }
}

}  // namespace
