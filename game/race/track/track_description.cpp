/*
 * Turns a track's JSON into a TrackDescription, collecting errors as it goes instead of stopping
 * at the first. Load fetches the document, hands it to Parse, fills in a missing name and writes
 * the errors to the log; Parse itself logs nothing. Parse reads the plain fields first and then
 * calls one Read function per section, all of them sharing the same error list and the same track.
 * A track comes back even when errors were found, so callers look at ok() before using it.
 */
#include "game/race/track/track_description.h"

#include "game/app/shared/content_fields.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {

using nlohmann::json;

// Both ends of the range are allowed: 64 passes, 65 is reported and replaced by the struct's
// default.
constexpr int kMostSamplesPerSegment = 64;
constexpr int kMostGridSlots = 64;
// Counts one row only; a track may have several rows and go past 100 pick-ups in all.
constexpr int kMostPickupsInRow = 100;
// Metres between neighbours in a scenery row, which keeps a tiny spacing from asking for a huge
// number of pieces.
constexpr float kLeastRowSpacing = 1.0f;

// Needs `looped` to be read already, because the fewest points allowed depend on it.
void ReadPoints(ContentFields& root, TrackDescription& track) {
    const json* points = root.Array("points");
    if (!points) return;
    for (size_t i = 0; i < points->size(); ++i) {
        // The index is the one in the JSON list, not in track.points, so the message still names
        // the right entry after earlier ones were skipped.
        const std::string path = root.Name("points") + "[" + std::to_string(i) + "]";
        const json& item = (*points)[i];
        if (!item.is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        TrackPoint point;
        ContentFields fields(&item, path, root.errors());
        // A point without a position is reported but still added, so it counts towards the minimum
        // below and doesn't cause a second error there.
        if (!item.contains("position")) root.errors().Fail(path, "a point needs a position");
        fields.Vector("position", point.position);
        fields.Float("width", point.width, ContentRange::Positive);
        fields.Float("banking", point.banking, ContentRange::Inclination);
        track.points.push_back(point);
    }
    // A closed line needs three points to enclose anything, an open one just two ends. Only the
    // entries that were objects count: a looped track listing three points, one of them a bare
    // number, keeps two and fails here as well.
    const size_t fewest = track.looped ? 3 : 2;
    if (track.points.size() < fewest)
        root.errors().Fail(root.Name("points"),
                           "needs at least " + std::to_string(fewest) + " points for this track");
}

// Checks each ramp by itself. Whether it lies past the end of the track can't be told here, as the
// length is known only once the centre line is sampled.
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
    // No waypoints at all is fine, since the route is then laid from the centre line; a single one
    // gives no direction to ride in.
    if (track.waypoints.size() == 1)
        root.errors().Fail(root.Name("waypoints"), "a route needs at least two waypoints");
}

// Calls `read` with the fields of each object of the list `key`.
template <class Read>
void ReadList(ContentFields& root, const char* key, Read read) {
    // `read` also gets the raw object, to ask whether a field is present at all, and the path, to
    // name a field in its own errors.
    const json* list = root.Array(key);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = root.Name(key) + "[" + std::to_string(i) + "]";
        const json& item = (*list)[i];
        if (!item.is_object()) {
            root.errors().Fail(path, "expected an object");
            continue;
        }
        ContentFields fields(&item, path, root.errors());
        read(fields, item, path);
    }
}

// Shared by single pieces and rows, so it leaves the position to the caller: a piece must have
// one, a row takes its places from the road.
void ReadSceneryFields(ContentFields& fields, const json& item, const std::string& path,
                       TrackSceneryItem& piece) {
    if (!item.contains("kind")) fields.errors().Fail(path, "a piece of scenery needs a kind");
    fields.String("kind", piece.kind);
    fields.Vector("size", piece.size);
    fields.Float("scale", piece.scale, ContentRange::Positive);
    fields.Float("yaw", piece.yaw);
    fields.String("material", piece.material);
}

// Gives the numbers PickupSpot and TrackPickupRow use, or -1 for an unknown word. The match is
// exact, so "Coin" is unknown.
int ItemTypeOf(const std::string& text) {
    if (text == "coin") return 0;
    if (text == "cash") return 1;
    if (text == "nitro") return 2;
    return -1;
}

void ReadGrid(ContentFields& root, TrackDescription& track) {
    ContentFields grid = root.Section("grid");
    TrackGrid& g = track.grid;
    grid.Int("slots", g.slots);
    if (g.slots < 1 || g.slots > kMostGridSlots) {
        root.errors().Fail(root.Name("grid.slots"),
                           "must be within 1 and " + std::to_string(kMostGridSlots));
        // Taken from a fresh TrackGrid so the default is written in one place; a file asking for 0
        // or 65 slots gets 8 and an error.
        g.slots = TrackGrid().slots;
    }
    grid.Float("lead", g.lead, ContentRange::NotNegative);
    grid.Float("rowSpacing", g.rowSpacing, ContentRange::Positive);
    grid.Float("stagger", g.stagger, ContentRange::NotNegative);
    grid.Float("lateral", g.lateral, ContentRange::NotNegative);
}

void ReadPickups(ContentFields& root, TrackDescription& track) {
    ReadList(root, "pickups", [&](ContentFields& f, const json&, const std::string& path) {
        TrackPickupRow row;
        // A row that names no type is a row of coins.
        std::string type = "coin";
        f.String("type", type);
        row.itemType = ItemTypeOf(type);
        f.Float("value", row.value, ContentRange::NotNegative);
        f.Float("distance", row.distance);
        f.Float("offset", row.offset);
        f.Int("count", row.count);
        if (row.count < 1 || row.count > kMostPickupsInRow) {
            f.errors().Fail(path + ".count",
                            "must be within 1 and " + std::to_string(kMostPickupsInRow));
            row.count = 1;
        }
        f.Float("spacing", row.spacing, ContentRange::Positive);
        // Tested last so that mistakes in the row's other fields are reported too. The row is then
        // dropped, which keeps an itemType of -1 out of the description.
        if (row.itemType < 0)
            f.errors().Fail(path + ".type", "\"" + type + "\" is not coin, cash or nitro");
        else
            track.pickups.push_back(row);
    });
}

void ReadScenery(ContentFields& root, TrackDescription& track) {
    ReadList(root, "scenery", [&](ContentFields& f, const json& item, const std::string& path) {
        TrackSceneryItem piece;
        ReadSceneryFields(f, item, path, piece);
        if (!item.contains("position"))
            f.errors().Fail(path, "a piece of scenery needs a position");
        f.Vector("position", piece.position);
        f.Bool("onGround", piece.onGround);
        track.scenery.push_back(piece);
    });
    ReadList(root, "sceneryRows", [&](ContentFields& f, const json& item, const std::string& path) {
        TrackSceneryRow row;
        ReadSceneryFields(f, item, path, row.item);
        f.Float("from", row.from);
        f.Float("to", row.to);
        f.Float("spacing", row.spacing, ContentRange::Positive);
        // A spacing of 0.5 is reported and becomes 1. The message spells the limit out, so it has
        // to change together with the constant.
        if (row.spacing < kLeastRowSpacing) {
            f.errors().Fail(path + ".spacing", "must be at least 1 metre");
            row.spacing = kLeastRowSpacing;
        }
        f.Float("offset", row.offset, ContentRange::NotNegative);
        f.Float("jitter", row.jitter, ContentRange::NotNegative);
        // "both" leaves row.side at its default of 0; an unknown word is reported and also ends up
        // as both sides.
        std::string side = "both";
        f.String("side", side);
        if (side == "left")
            row.side = -1;
        else if (side == "right")
            row.side = 1;
        else if (side != "both")
            f.errors().Fail(path + ".side", "\"" + side + "\" is not left, right or both");
        track.sceneryRows.push_back(row);
    });
    ReadList(root, "tunnels", [&](ContentFields& f, const json&, const std::string& path) {
        TrackTunnel tunnel;
        f.Float("from", tunnel.from);
        f.Float("to", tunnel.to);
        f.Float("height", tunnel.height, ContentRange::Positive);
        // Equal ends fail too, so a tunnel giving neither `from` nor `to` (0 and 0) is an error.
        if (!(tunnel.to > tunnel.from)) f.errors().Fail(path, "a tunnel must end after it starts");
        track.tunnels.push_back(tunnel);
    });
}

}  // namespace

TrackDescriptionLoad TrackDescriptionLoader::Parse(const json& document,
                                                   std::string_view fileName) {
    TrackDescriptionLoad load;
    ContentErrors errors{std::string(fileName), load.errors};
    // Without an object there are no fields to read, so the result is a default track with this
    // one error rather than a complaint per section.
    if (!document.is_object()) {
        errors.Fail("(file)", "expected an object");
        return load;
    }
    TrackDescription& track = load.track;
    ContentFields root(&document, "", errors);
    root.String("name", track.name);
    // Has to come before ReadPoints, which picks its minimum by it.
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
    root.String("groundMaterial", track.groundMaterial);
    root.String("embankmentMaterial", track.embankmentMaterial);
    ReadPoints(root, track);
    ReadRamps(root, track);
    ReadWaypoints(root, track);
    ReadGrid(root, track);
    ReadPickups(root, track);
    ReadScenery(root, track);
    return load;
}

TrackDescriptionLoad TrackDescriptionLoader::Load(std::string_view trackName) {
    // The resource is asked for without its extension, while messages show the file name with it.
    const std::string path = "tracks/" + std::string(trackName);
    const std::string fileName = path + ".json";
    TrackDescriptionLoad load;
    if (const auto document = engine::Resources::LoadJson(path))
        load = Parse(*document, fileName);
    else
        load.errors.push_back(fileName + ": missing or unreadable");
    // Runs after Parse because that assignment replaces the whole result. It covers a file without
    // a name and a file that couldn't be read, so the track is named either way.
    if (load.track.name.empty()) load.track.name = std::string(trackName);
    ReportContentErrors("[Track]", load.errors);
    return load;
}
