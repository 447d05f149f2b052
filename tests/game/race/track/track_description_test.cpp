#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/race/track/track_description.h"

namespace {

TEST(TrackDescriptionLoader, TestTrackLoads) {
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load("test_track");
    for (const auto& error : load.errors) ADD_FAILURE() << error;
    EXPECT_TRUE(load.track.looped);
    EXPECT_FALSE(load.track.ramps.empty());
}

TEST(TrackDescriptionLoader, ErrorsNameTheFileAndField) {
    struct Case {
        const char* document;
        const char* error;
    };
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
    };
    for (const auto& c : cases) {
        const TrackDescriptionLoad load =
            TrackDescriptionLoader::Parse(nlohmann::json::parse(c.document), "tracks/t.json");
        ASSERT_EQ(load.errors.size(), 1u) << c.document;
        EXPECT_EQ(load.errors[0], c.error);
    }
}

}  // namespace
