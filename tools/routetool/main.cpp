// Lays a track's race route along its centre line and writes the waypoints into the track's
// description, where they can then be moved by hand.
//
//   routetool lay TRACK     (content/tracks/TRACK.json)

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "game/race/route/route_builder.h"
#include "game/race/track/track_description.h"
#include "game/race/track/track_mesh_builder.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/resources.h"

namespace {

// Millimetres are plenty and keep the file readable.
nlohmann::json Rounded(const engine::Vector3& v) {
    // Rounds in double: 1.23456 becomes 1235 / 1000 and prints as 1.235, where a float would be
    // widened and print a tail of stray digits.
    auto round = [](float x) { return std::round(static_cast<double>(x) * 1000.0) / 1000.0; };
    return nlohmann::json::array({round(v.x), round(v.y), round(v.z)});
}

// Replaces the whole list of waypoints, so running it again discards those moved by hand.
int Lay(const std::string& name) {
    const TrackDescriptionLoad load = TrackDescriptionLoader::Load(name);
    if (!load.ok()) return 1;
    TrackDescription track = load.track;
    // Cleared in the copy, so the old waypoints can't influence the new route.
    track.waypoints.clear();
    const RouteLayout layout =
        RouteBuilder::FromCentreLine(TrackMeshBuilder::SampleCentreLine(track));
    // The file is read a second time as plain JSON, so that only "waypoints" changes and the other
    // keys are written back, even ones TrackDescription doesn't carry.
    auto document = engine::Resources::LoadJson("tracks/" + name);
    if (!document) return 1;
    nlohmann::json waypoints = nlohmann::json::array();
    for (const WaypointPlacement& w : layout.waypoints) {
        // The radius borrows the vector rounding: it goes in as x, and element 0 is taken out
        // again.
        waypoints.push_back({{"position", Rounded(w.position)},
                             {"rotation", Rounded(w.rotation.eulerAngles())},
                             {"right", Rounded(w.rightVector)},
                             {"up", Rounded(w.upVector)},
                             {"radius", Rounded(engine::Vector3(w.radius, 0, 0))[0]}});
    }
    (*document)["waypoints"] = waypoints;
    const auto file = engine::Resources::ContentFolder() / "tracks" / (name + ".json");
    if (!engine::ReplaceFileAtomically(file, document->dump(2) + "\n")) return 1;
    std::printf("%s: %zu waypoints, %s\n", file.c_str(), layout.waypoints.size(),
                layout.looped ? "looped" : "open");
    return 0;
}

}  // namespace

// Exit code 2 means wrong arguments, 1 a failed load or write.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "lay") return Lay(argv[2]);
    std::fputs("usage: routetool lay TRACK\n", stderr);
    return 2;
}
