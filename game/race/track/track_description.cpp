#include "game/race/track/track_description.h"

#include "game/app/shared/content_fields.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {

using nlohmann::json;

constexpr int kMostSamplesPerSegment = 64;

void ReadPoints(ContentFields& root, TrackDescription& track) {
    const json* points = root.Array("points");
    if (!points) return;
    for (size_t i = 0; i < points->size(); ++i) {
        const std::string path = root.Name("points") + "[" + std::to_string(i) + "]";
        const json& item = (*points)[i];
        if (!item.is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        TrackPoint point;
        ContentFields fields(&item, path, root.errors());
        if (!item.contains("position")) root.errors().Fail(path, "a point needs a position");
        fields.Vector("position", point.position);
        fields.Float("width", point.width, ContentRange::Positive);
        fields.Float("banking", point.banking, ContentRange::Inclination);
        track.points.push_back(point);
    }
    const size_t fewest = track.looped ? 3 : 2;
    if (track.points.size() < fewest)
        root.errors().Fail(root.Name("points"),
                           "needs at least " + std::to_string(fewest) + " points for this track");
}

void ReadRamps(ContentFields& root, TrackDescription& track) {
    const json* ramps = root.Array("ramps");
    if (!ramps) return;
    for (size_t i = 0; i < ramps->size(); ++i) {
        const std::string path = root.Name("ramps") + "[" + std::to_string(i) + "]";
        const json& item = (*ramps)[i];
        if (!item.is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        TrackRamp ramp;
        ContentFields fields(&item, path, root.errors());
        fields.Float("distance", ramp.distance, ContentRange::NotNegative);
        fields.Float("length", ramp.length, ContentRange::Positive);
        fields.Float("height", ramp.height, ContentRange::NotNegative);
        fields.Float("width", ramp.width, ContentRange::Positive);
        track.ramps.push_back(ramp);
    }
}

void ReadWaypoints(ContentFields& root, TrackDescription& track) {
    const json* waypoints = root.Array("waypoints");
    if (!waypoints) return;
    for (size_t i = 0; i < waypoints->size(); ++i) {
        const std::string path = root.Name("waypoints") + "[" + std::to_string(i) + "]";
        const json& item = (*waypoints)[i];
        if (!item.is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        TrackWaypoint waypoint;
        ContentFields fields(&item, path, root.errors());
        if (!item.contains("position")) root.errors().Fail(path, "a waypoint needs a position");
        fields.Vector("position", waypoint.position);
        fields.Vector("rotation", waypoint.rotation);
        fields.Vector("right", waypoint.right);
        fields.Vector("up", waypoint.up);
        fields.Float("radius", waypoint.radius, ContentRange::Positive);
        track.waypoints.push_back(waypoint);
    }
    if (track.waypoints.size() == 1)
        root.errors().Fail(root.Name("waypoints"), "a route needs at least two waypoints");
}

}  // namespace

TrackDescriptionLoad TrackDescriptionLoader::Parse(const json& document,
                                                   std::string_view fileName) {
    TrackDescriptionLoad load;
    ContentErrors errors{std::string(fileName), load.errors};
    if (!document.is_object()) {
        errors.Fail("(file)", "expected an object");
        return load;
    }
    TrackDescription& track = load.track;
    ContentFields root(&document, "", errors);
    root.String("name", track.name);
    root.Bool("looped", track.looped);
    root.Int("samplesPerSegment", track.samplesPerSegment);
    if (track.samplesPerSegment < 1 || track.samplesPerSegment > kMostSamplesPerSegment) {
        errors.Fail("samplesPerSegment",
                    "must be within 1 and " + std::to_string(kMostSamplesPerSegment));
        track.samplesPerSegment = TrackDescription().samplesPerSegment;
    }
    root.Float("fenceHeight", track.fenceHeight, ContentRange::NotNegative);
    root.Float("fenceThickness", track.fenceThickness, ContentRange::Positive);
    root.Float("groundHeight", track.groundHeight);
    root.Float("groundMargin", track.groundMargin, ContentRange::NotNegative);
    ReadPoints(root, track);
    ReadRamps(root, track);
    ReadWaypoints(root, track);
    return load;
}

TrackDescriptionLoad TrackDescriptionLoader::Load(std::string_view trackName) {
    const std::string path = "tracks/" + std::string(trackName);
    const std::string fileName = path + ".json";
    TrackDescriptionLoad load;
    if (const auto document = engine::Resources::LoadJson(path))
        load = Parse(*document, fileName);
    else
        load.errors.push_back(fileName + ": missing or unreadable");
    if (load.track.name.empty()) load.track.name = std::string(trackName);
    for (const auto& error : load.errors) engine::Log::Error("[Track] " + error);
    return load;
}
