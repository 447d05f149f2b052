/*
 * Builds a race scene name from a map stem and the next suffix in a rotation. It keeps no state:
 * the index used is returned, and the caller passes it back for the next race.
 */
#include "game/app/flow/race_scene_name.h"

#include <algorithm>

#include "platform/core/log.h"

namespace {

bool Named(const std::string* stem) {
    return stem && !stem->empty();
}

}  // namespace

RaceSceneChoice ChooseRaceScene(EventsType type, const RaceSceneStems& stems,
                                const std::vector<std::string>& suffixes, int lastTrackIndex) {
    // A kind other than event E or F, None included, uses the level's stem.
    const std::string* stem = type == EventsType::EventE   ? stems.eventE
                              : type == EventsType::EventF ? stems.eventF
                                                           : stems.level;
    // The event E stage is checked for every kind, as the tables are authored together.
    if (!Named(stems.level) || !Named(stems.eventE) || !Named(stem))
        return {kFallbackRaceScene, lastTrackIndex};
    if (suffixes.empty()) {
        engine::Log::Warning("Race scene: no track suffixes; using the fallback map");
        return {kFallbackRaceScene, lastTrackIndex};
    }
    const int count = static_cast<int>(suffixes.size());
    // With 3 suffixes, a last index of 2 wraps to 0 and -1 also gives 0. Adding count before the
    // second remainder lifts negative values: -3 gives (-2 + 3) % 3 = 1.
    const int next = std::clamp(((lastTrackIndex + 1) % count + count) % count, 0, count - 1);
    return {*stem + "_" + suffixes[static_cast<size_t>(next)], next};
}
