/*
 * Plays a bike's boost, skid and collision sounds, plus a simple engine loop for as long as
 * engineSnd is set. Update follows the bike's state every frame, while collisions come in through
 * PlayCollisionSnd. Once CarAudio has called ClearEngineSound, the engine steps are passed over
 * and the rest carries on.
 */
#include "game/bike/engine/kart_audio.h"

#include <algorithm>
#include <cmath>

#include "game/bike/tressik.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

namespace Ferrowin {

namespace Mathf = engine::Mathf;

void KartAudio::Awake() {
    if (!theKart) theKart = gameObject().GetComponent<Tressik>();
    if (engine::AudioSource* engine = engineSnd.get(); engine && engine->clip) {
        const float length = engine->clip->length();
        // A random start keeps bikes with the same loop out of step. The margin of 0.01 s keeps
        // the position inside the clip.
        engine->SetTime(length > 0.01f ? engine::GlobalRandom().Range(0.0f, length - 0.01f) : 0.0f);
        engine->Play();
    }
    // Replaces the default condition, which is false, so boost cannot sound before this.
    boostSnd.condition = [this] { return theKart && isBoosting; };
    if (zeroDoppler) {
        for (engine::AudioSource* source :
             {engineSnd.get(), oneShotSource.get(), boostSnd.snd.get()})
            if (source) source->dopplerLevel = 0.0f;
    }
}

void KartAudio::ClearEngineSound() {
    if (engine::AudioSource* engine = engineSnd.get()) engine->Stop();
    // Dropping the reference keeps Update from touching the engine source again.
    engineSnd = nullptr;
}

void KartAudio::PlayCollisionSnd(const engine::Vector3& /*pos*/, const engine::Vector3& vel) {
    PlayCollisionSnd(vel.magnitude());
}

void KartAudio::PlayCollisionSnd(float volume) {
    engine::AudioSource* source = oneShotSource.get();
    if (!source || collisionSnds.empty()) return;
    const auto pick = static_cast<size_t>(
        engine::GlobalRandom().Range(0, static_cast<int>(collisionSnds.size())));
    source->PlayOneShot(collisionSnds[pick], Mathf::Clamp01(collisionVelocityVolumeScale * volume));
}

void KartAudio::Update() {
    const Tressik* bike = theKart.get();
    if (!bike) return;
    // An unset isWrecked counts as not wrecked. Returning here also freezes the boost level, so a
    // fade cut short picks up from the same level later.
    if (!isRace || (isWrecked && isWrecked())) {
        if (engine::AudioSource* boost = boostSnd.snd.get()) boost->Stop();
        if (engine::AudioSource* skid = SkidSound.get()) skid->Stop();
        return;
    }
    const float dt = engine::Time::deltaTime();
    // In the air the factor sinks steadily to minAirPitch, and landing puts it back to 1 at once.
    airPitchFactor_ = bike->bikeIsGrounded
                          ? 1.0f
                          : std::max(airPitchFactor_ - airPitchDecayRate * dt, minAirPitch);
    if (engine::AudioSource* engine = engineSnd.get()) {
        // The floor avoids a division by zero when the top speed is 0.
        const float top = std::max(bike->bikeSettings.maxSpeed, 0.01f);
        const float b =
            Mathf::Clamp01(airPitchFactor_ * std::fabs(bike->localBikeVelocity().z) / top);
        engine->pitch =
            Mathf::Lerp(engine->pitch, engineMinPitch + b * (engineMaxPitch - engineMinPitch),
                        Mathf::Clamp01(dt * enginePitchChangeRate));
        engine->volume = engineMinVolume + b * (engineMaxVolume - engineMinVolume);
    }
    boostSnd.Update(dt);
    if (engine::AudioSource* skid = SkidSound.get()) {
        // Weak skids are muted, not stopped: the loop runs on silently and is heard again as soon
        // as the intensity reaches 0.1.
        skid->mute = bike->skidIntensity < 0.1f;
        skid->volume = bike->skidIntensity * SoundManager::Volume();
        if (skid->volume > 0.0f && !skid->isPlaying()) skid->Play();
    }
}

}  // namespace Ferrowin
