/*
 * Builds the audio components of one bike on its root object and links them to each other.
 * CarAudio sits at the head: it holds the gearbox, the bridge and the simple audio, and drives the
 * first two each frame. The Purrline goes on a child object and reaches the bridge through its
 * first slot.
 */
#include "game/bike/engine/bike_sound_parts.h"

#include "game/bike/engine/car_audio.h"
#include "game/bike/engine/engine_sound_set.h"
#include "game/bike/engine/gear_engine.h"
#include "game/bike/engine/kart_audio.h"
#include "game/bike/engine/prl_support.h"
#include "game/bike/engine/purrline.h"
#include "game/bike/tressik.h"
#include "platform/audio/audio_resources.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

engine::AudioSource& LoopSource(engine::GameObject& on, const engine::AudioClipPtr& clip) {
    engine::AudioSource& source = on.AddComponent<engine::AudioSource>();
    // ConditionalSound and KartAudio start these loops themselves once they have volume.
    source.playOnAwake = false;
    source.loop = true;
    source.clip = clip;
    source.spatialBlend = 1.0f;
    source.minDistance = 2.0f;
    source.maxDistance = 100.0f;
    return source;
}

}  // namespace

void BikeSoundParts::Attach(engine::GameObject& root, int bikeId, bool player) {
    // The root should already carry its Tressik. GearEngine and KartAudio look for it again when
    // this is null, but CarAudio does not and stays idle without it.
    Tressik* bike = root.GetComponent<Tressik>();
    const auto clips = EngineSoundSet::ForBike(bikeId);

    auto& gearbox = root.AddComponent<GearEngine>();
    auto& bridge = root.AddComponent<PRL_Support>();
    auto& audio = root.AddComponent<CarAudio>();
    auto& simple = root.AddComponent<Ferrowin::KartAudio>();
    gearbox.controller = bike;
    gearbox.carAudio = &audio;
    bridge.vc = bike;
    bridge.va = &gearbox;
    bridge.starup = clips->startup;
    audio.pRL_Support = &bridge;
    audio.m_vehicle = bike;
    audio.kartAudio = &simple;
    audio.gearEngine = &gearbox;

    // The exterior set only: races are heard from outside. Its sources sit on its own object.
    engine::GameObject& holder = engine::GameObject::Create("EngineSound", &root.transform());
    holder.transform().SetLocalPosition({0.0f, 0.5f, -0.3f});
    auto& set = holder.AddComponent<Mardeny::Purrline>();
    clips->Apply(set, player);
    set.audioSources = &holder;
    bridge.prl2[0] = &set;

    simple.theKart = bike;
    if (player) {
        // The level tops out at 0.7, reached from silence in 0.35 s and lost in about 0.47 s. The
        // default volumePower of 2 squares it, so the source peaks at 0.49 of the sound manager's
        // volume.
        simple.boostSnd = Ferrowin::ConditionalSound(
            &LoopSource(root, engine::LoadAudioClip("EngineSounds/boost")), 0.7f, 2.0f, 1.5f);
        simple.boostSnd.onPitch = 1.25f;
        simple.boostSnd.offPitch = 0.9f;
        simple.SkidSound = &LoopSource(root, engine::LoadAudioClip("EngineSounds/skid"));
    }
    engine::AudioSource& hits = root.AddComponent<engine::AudioSource>();
    hits.playOnAwake = false;
    hits.spatialBlend = 1.0f;
    simple.oneShotSource = &hits;
    // A clip that fails to load is left out, and PlayCollisionSnd does nothing on an empty list.
    if (auto hit = engine::LoadAudioClip("Sounds/sfx_destroy_kick"))
        simple.collisionSnds.push_back(std::move(hit));
}
