/*
 * Turns a ghost's shots into JSON text and back, and cuts a ghost's name down to a bare file name.
 * Reading is all or nothing: one bad shot rejects the whole list, and the caller gets a reason
 * instead of an exception. ToJson and FromJson spell the same keys separately, so a key changed in
 * one must change in the other or saved ghosts stop loading.
 */
#include "game/race/ghost/ghost_data.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

bool ReadFloat(const json& object, const char* key, float& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return false;
    const double value = found->get<double>();
    // The bound sits just under the largest float, about 3.4e38, so the narrowing below cannot
    // overflow: 1e39 is finite as a double but is refused here.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e38) return false;
    out = static_cast<float>(value);
    return true;
}

}  // namespace

std::string GhostData::ToJson() const {
    json shots = json::array();
    for (const GhostShot& shot : ghostShots) {
        json item = json::object();
        item["timeMark"] = shot.timeMark;
        item["posMark"] = {{"x", shot.posMark.x}, {"y", shot.posMark.y}, {"z", shot.posMark.z}};
        item["rotMark"] = {{"x", shot.rotMark.x},
                           {"y", shot.rotMark.y},
                           {"z", shot.rotMark.z},
                           {"w", shot.rotMark.w}};
        shots.push_back(std::move(item));
    }
    json root = json::object();
    root["ghostShots"] = std::move(shots);
    // A NaN or infinite number is dumped as null, which ReadFloat refuses when the text is read
    // back.
    return root.dump();
}

std::optional<GhostData> GhostData::FromJson(std::string_view text, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<GhostData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Ghosts are flat: a shallow nesting limit keeps hostile files from going deep.
    int depth = 0;
    const json root = json::parse(
        text,
        [&depth](int, json::parse_event_t event, json&) {
            if (event == json::parse_event_t::object_start ||
                event == json::parse_event_t::array_start)
                ++depth;
            else if (event == json::parse_event_t::object_end ||
                     event == json::parse_event_t::array_end)
                --depth;
            // A ghost uses exactly 4 levels: the root, the list, a shot, and its posMark or
            // rotMark. A deeper format needs a higher limit.
            return depth <= 4;
        },
        false);
    // The false passed to parse turns exceptions off, so a syntax error arrives as a discarded
    // value.
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    const auto shots = root.find("ghostShots");
    if (shots == root.end() || !shots->is_array()) return fail("no \"ghostShots\" list");
    GhostData data;
    data.ghostShots.reserve(shots->size());
    for (size_t i = 0; i < shots->size(); ++i) {
        const json& item = (*shots)[i];
        GhostShot shot;
        const auto pos = item.is_object() ? item.find("posMark") : item.end();
        const auto rot = item.is_object() ? item.find("rotMark") : item.end();
        // The order matters: each test guards the one after it, so `pos` and `rot` are
        // dereferenced only once they are known to be found.
        const bool good =
            item.is_object() && ReadFloat(item, "timeMark", shot.timeMark) && pos != item.end() &&
            pos->is_object() && ReadFloat(*pos, "x", shot.posMark.x) &&
            ReadFloat(*pos, "y", shot.posMark.y) && ReadFloat(*pos, "z", shot.posMark.z) &&
            rot != item.end() && rot->is_object() && ReadFloat(*rot, "x", shot.rotMark.x) &&
            ReadFloat(*rot, "y", shot.rotMark.y) && ReadFloat(*rot, "z", shot.rotMark.z) &&
            ReadFloat(*rot, "w", shot.rotMark.w);
        if (!good) return fail("shot " + std::to_string(i) + " is not a time and a pose");
        data.ghostShots.push_back(shot);
    }
    return data;
}

// "runs/abc" becomes "abc", while "runs/" has no last part and becomes empty, which callers must
// check for.
std::string GhostFileName(std::string_view name) {
    std::string bare = std::filesystem::path(std::string(name)).filename().string();
    if (bare == "." || bare == "..") bare.clear();
    return bare;
}
