/*
 * Loads a bike's clips and layer speeds once, then turns them into volume and pitch curves for a
 * Purrline. ForBike hands out a shared, read-only set from its cache, and Load fills a new one.
 * Apply copies the clips and works out every layer's breakpoints from the four shares, so changing
 * one share moves the cross-fades on both sides of it.
 */
#include "game/bike/engine/engine_sound_set.h"

#include <algorithm>
#include <map>

#include "game/bike/engine/purrline.h"
#include "platform/audio/audio_resources.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Straight segments through the points (tangents are the slopes either side).
AnimationCurve Polyline(std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < p.size(); ++i) {
        // The x values must strictly increase, as equal neighbours would divide by zero. With the
        // default shares the idle curve falls from 0.2 at 0.14 to 0 at 0.22, a slope of -2.5. The
        // outer ends get flat tangents.
        const float in =
            i > 0 ? (p[i].second - p[i - 1].second) / (p[i].first - p[i - 1].first) : 0.0f;
        const float out = i + 1 < p.size()
                              ? (p[i + 1].second - p[i].second) / (p[i + 1].first - p[i].first)
                              : 0.0f;
        keys.emplace_back(p[i].first, p[i].second, in, out);
    }
    return AnimationCurve(std::move(keys));
}

// A loop made at `share` of the top speed plays at clip value / share, within an octave
// down and up.
AnimationCurve PitchFor(float share) {
    // The share must be above 0. A loop made at 0.3 runs from pitch 0.5 at 0.15 to pitch 2 at 0.6
    // and passes 1 at 0.3. One made at 0.85 is cut off at 1.0, where its pitch is about 1.18.
    const float lowest = 0.5f * share;
    const float highest = std::min(2.0f * share, 1.0f);
    return Polyline({{lowest, 0.5f}, {highest, highest / share}});
}

float Number(const nlohmann::json& document, const char* key, float fallback) {
    const auto it = document.find(key);
    // Load passes each field's present value as the fallback, so a partial file changes only the
    // shares it names.
    return it != document.end() && it->is_number() ? it->get<float>() : fallback;
}

std::shared_ptr<const EngineSoundSet> Load(int bikeId) {
    auto set = std::make_shared<EngineSoundSet>();
    const std::string folder = "EngineSounds/bike" + std::to_string(bikeId) + "/";
    if (const auto document = engine::Resources::LoadJson(folder + "engine");
        document && document->is_object()) {
        set->idleShare = Number(*document, "idle", set->idleShare);
        set->lowShare = Number(*document, "low", set->lowShare);
        set->mediumShare = Number(*document, "medium", set->mediumShare);
        set->highShare = Number(*document, "high", set->highShare);
    } else {
        engine::Log::Warning("[EngineSound] no " + folder + "engine.json: bike " +
                             std::to_string(bikeId) + " uses the usual layer speeds");
    }
    // Clips are loaded even when the JSON is missing; only the shares depend on that file.
    const auto clip = [&](const char* name) { return engine::LoadAudioClip(folder + name); };
    set->idle = clip("idle");
    set->lowOn = clip("lowOn");
    set->lowOff = clip("lowOff");
    set->medOn = clip("medOn");
    set->medOff = clip("medOff");
    set->highOn = clip("highOn");
    set->highOff = clip("highOff");
    set->limiter = clip("limiter");
    set->startup = clip("startup");
    // Clips that do not load are skipped, so the list holds no nulls and Apply can judge by its
    // being empty.
    for (const char* name : {"valve1", "valve2"})
        if (auto valve = clip(name)) set->valves.push_back(std::move(valve));
    set->wind = engine::LoadAudioClip("EngineSounds/wind");
    return set;
}

}  // namespace

std::shared_ptr<const EngineSoundSet> EngineSoundSet::ForBike(int bikeId) {
    static std::map<int, std::shared_ptr<const EngineSoundSet>> sets;
    // A new id gets a null entry, which triggers the load. Bikes without files are cached too, so
    // their warning does not come back on each call.
    auto& set = sets[bikeId];
    if (!set) set = Load(bikeId);
    return set;
}

void EngineSoundSet::Apply(Mardeny::Purrline& set, bool player) const {
    // The layers peak near 0.3 each, leaving room for the field, the effects and the music.
    constexpr float kLevel = 0.2f;
    set.soundLevels = Mardeny::Purrline::kThreeLayers;
    set.offLoadType = Mardeny::Purrline::OffLoadType::Prerecorded;
    set.prefabType =
        player ? Mardeny::Purrline::PrefabType::Player : Mardeny::Purrline::PrefabType::Opponent;
    set.idleClip = idle;
    set.lowOnClip = lowOn;
    set.lowOffClip = lowOff;
    set.medOnClip = medOn;
    set.medOffClip = medOff;
    set.very_highOnClip = highOn;
    set.very_highOffClip = highOff;
    set.maxRPMClip = limiter;
    set.valveClips = valves;
    set.enableValves = valves.empty() ? 0 : 1;

    const float i = idleShare, l = lowShare, m = mediumShare, h = highShare;
    // With the default shares idle holds its level up to 0.14 and is gone at 0.22, where low
    // reaches full level.
    set.idleVolCurve = Polyline({{0.0f, kLevel}, {i * 1.4f, kLevel}, {(i + l) * 0.55f, 0.0f}});
    set.lowVolCurve = Polyline({{i * 1.1f, 0.0f},
                                {(i + l) * 0.55f, kLevel},
                                {(l + m) * 0.48f, kLevel},
                                {(l + m) * 0.58f, 0.0f}});
    // These first two breakpoints are low's last two, 0.408 and 0.493 by default. One line falls
    // as the other rises, so the two curves add up to 0.2 throughout the swap. Medium and high
    // meet the same way between 0.644 and 0.784.
    set.medVolCurve = Polyline({{(l + m) * 0.48f, 0.0f},
                                {(l + m) * 0.58f, kLevel},
                                {(m + h) * 0.46f, kLevel},
                                {(m + h) * 0.56f, 0.0f}});
    // No fall at the end, since no further layer takes over.
    set.very_highVolCurve = Polyline({{(m + h) * 0.46f, 0.0f}, {(m + h) * 0.56f, kLevel}});
    set.maxRPMVolCurve = Polyline({{0.975f, 0.0f}, {1.0f, 0.3f}});
    set.idlePitchCurve = PitchFor(i);
    set.lowPitchCurve = PitchFor(l);
    set.medPitchCurve = PitchFor(m);
    set.very_highPitchCurve = PitchFor(h);
    set.valvesRPMVolume = Polyline({{0.25f, 0.0f}, {0.55f, 1.0f}});
    set.allValvesVolume = 0.2f;
    // Wind only where the rider hears it.
    set.windNoiseEnabled = player && wind ? 1 : 0;
    set.windNoiseClip = wind;
    set.volumeCurveWind = Polyline({{0.2f, 0.0f}, {1.0f, 0.2f}});
    set.pitchCurveWind = Polyline({{0.0f, 0.8f}, {1.0f, 1.3f}});
}
