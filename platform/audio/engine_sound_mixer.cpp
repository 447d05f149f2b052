/*
 * Turns one pass of engine state (clip value, load, speeds, volumes) into settings on looping
 * sources. Each Update function works out a volume and a pitch rule for its layer and gives both
 * to Drive, which makes, retunes, starts or stops the source and returns it; the caller passes
 * that pointer in again next time. UpdateLimiter has to run before the recorded and simulated
 * layers of the same Pass, because it writes the limiter level by which Master lowers them.
 * PlayValveShot goes round Drive and puts each one-shot on an object of its own.
 */
#include "platform/audio/engine_sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine::engine_sound {
namespace {

// A missing curve and one without keys both give the fallback, so the caller decides what an unset
// curve means: full volume for most layers, silence for the limiter, the plain speed share for
// wind.
float Eval(const AnimationCurve* curve, float t, float fallback) {
    return curve && curve->length() > 0 ? curve->Evaluate(t) : fallback;
}

// Loops start at a point of their own, so two bikes on the same clips do not beat.
Random& StartPoints() {
    // One generator with a fixed seed serves all layers, so a start point depends on the order in
    // which layers begin to play.
    static Random random(0x5EED5u);
    return random;
}

void Configure(AudioSource& source, const Pass& pass, const AudioClipPtr& clip, bool loop) {
    source.playOnAwake = false;
    source.clip = clip;
    source.loop = loop;
    source.rolloffMode = pass.rolloff;
    source.minDistance = pass.audioFloats[kMinDistance];
    source.maxDistance = pass.audioFloats[kMaxDistance];
    source.dopplerLevel = pass.audioFloats[kDoppler];
    source.spatialBlend = pass.audioFloats[kSpatialBlend];
    source.outputAudioMixerGroup = pass.mixer;
}

// Makes the source when missing, sets it and plays or stops it by its level; the pitch is
// only worked out for a layer that is heard or already has a source.
template <class Pitch>
AudioSource* Drive(const Pass& pass, AudioSource* source, const AudioClipPtr& clip, float volume,
                   Pitch&& pitchOf) {
    // Without a clip or a holder an existing source goes back untouched, still playing if it was.
    if (!clip || !pass.holder) return source;
    const bool optimise = pass.optimiseAudioSources != 0;
    // The comparison is strict, so a volume equal to the optimisation level still sounds. Out of
    // range counts as quiet at any volume.
    const bool quiet = volume < pass.dynamicFloats[kOptimisationLevel] || !pass.isAudible;
    if (!source) {
        if (optimise && quiet) return nullptr;
        // Configure runs only when the source is made, so rolloff, distances, Doppler and spatial
        // blend stay as they were in that pass; later passes renew clip, volume, pitch and mixer
        // group.
        source = &pass.holder->AddComponent<AudioSource>();
        Configure(*source, pass, clip, true);
    } else if (source->clip != clip) {
        // Stopping first lets the isPlaying check below start the new clip at a start point of its
        // own.
        source->Stop();
        source->clip = clip;
    }
    source->volume = Mathf::Clamp01(volume);
    source->pitch = std::max(static_cast<float>(pitchOf()), 0.0f);
    source->outputAudioMixerGroup = pass.mixer;
    // With optimisation off a quiet layer is neither stopped nor skipped; it runs on at its low
    // volume.
    if (optimise && quiet) {
        if (source->isPlaying()) source->Stop();
        return source;
    }
    if (!source->isPlaying()) {
        // The last hundredth of a second is kept out of the range so that playback never starts at
        // the very end; a clip shorter than that starts at 0.
        source->SetTime(StartPoints().Range(0.0f, std::max(clip->length() - 0.01f, 0.0f)));
        source->Play();
    }
    return source;
}

float Master(const Pass& pass, bool aggressive) {
    const float master = pass.dynamicFloats[kMasterVolume];
    // A limiter at full level halves the other layers: level 1 gives 0.5, level 0.5 gives 0.75,
    // and 0 leaves them alone.
    const float duck = 1.0f - 0.5f * pass.limiterLevel;
    return master * duck * (aggressive ? pass.dynamicFloats[kAggressivenessMaster] : 1.0f);
}

}  // namespace

AudioSource* UpdateRecordedLayer(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                                 Curves curves, bool onLoad, bool aggressive) {
    const float cv = pass.dynamicFloats[kClipValue];
    const float load = Mathf::Clamp01(pass.dynamicFloats[kLoad]);
    // The on- and off-load layers cross-fade. With load 0.25, onLoadLevel 1 and offLoadLevel 0.8,
    // the on-load share is 0.25 and the off-load share is 0.75 * 0.8 = 0.6. At share 0 the volume
    // curve is not read.
    const float share = onLoad ? load * pass.onLoadLevel : (1.0f - load) * pass.offLoadLevel;
    const float volume =
        share > 0.0f ? Eval(curves.volume, cv, 1.0f) * share * Master(pass, aggressive) : 0.0f;
    return Drive(pass, source, clip, volume, [&] {
        return Eval(curves.pitch, cv, 1.0f) * pass.dynamicFloats[kPitchMultiplier];
    });
}

AudioSource* UpdateSimulatedLayer(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                                  Curves curves, bool aggressive, bool idlePitch) {
    const float cv = pass.dynamicFloats[kClipValue];
    const float load = Mathf::Clamp01(pass.dynamicFloats[kLoad]);
    // One clip covers both states, so the two levels are blended instead of faded against each
    // other: 0.8 off load and 1 on load give 0.85 at load 0.25.
    const float level = Mathf::Lerp(pass.offLoadLevel, pass.onLoadLevel, load);
    const float volume = Eval(curves.volume, cv, 1.0f) * level * Master(pass, aggressive);
    return Drive(pass, source, clip, volume, [&] {
        return Eval(curves.pitch, cv, 1.0f) *
               (idlePitch ? pass.dynamicFloats[kPitchMultiplier] : 1.0f);
    });
}

AudioSource* UpdateLimiter(Pass& pass, AudioSource* source, const AudioClipPtr& clip, Curves curves,
                           bool useRPMLimit) {
    // Cleared before the early return, so a pass without a limiter does not duck the other layers
    // by an old level.
    pass.limiterLevel = 0.0f;
    if (!useRPMLimit || !clip) return source;
    const float cv = pass.dynamicFloats[kClipValue];
    const float load = Mathf::Clamp01(pass.dynamicFloats[kLoad]);
    const float level = Mathf::Clamp01(Eval(curves.volume, cv, 0.0f) * load);
    // Master is left out here, so the limiter is lowered neither by its own ducking nor by the
    // aggressiveness setting.
    const float volume = level * pass.onLoadLevel * pass.dynamicFloats[kMasterVolume];
    AudioSource* result = Drive(pass, source, clip, volume, [&] {
        return Eval(curves.pitch, cv, 1.0f) * pass.dynamicFloats[kPitchMultiplier];
    });
    pass.limiterLevel = level;
    return result;
}

AudioSource* UpdateReverse(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                           Curves curves, bool enabled, bool isReversing, float carCurrentSpeed) {
    if (!enabled) return source;
    const float cv = pass.dynamicFloats[kClipValue];
    // The dead band keeps the sound off while the vehicle stands or barely creeps: -0.3 is silent,
    // -0.6 sounds. Volume 0 still goes through Drive, so a running source is turned down or
    // stopped.
    const bool backwards = isReversing && carCurrentSpeed < -0.5f;
    const float volume =
        backwards ? Eval(curves.volume, cv, 1.0f) * pass.dynamicFloats[kMasterVolume] : 0.0f;
    return Drive(pass, source, clip, volume, [&] { return Eval(curves.pitch, cv, 1.0f); });
}

AudioSource* UpdateReverseBeep(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                               float beepMaster, bool enabled, bool isReversing) {
    if (!enabled) return source;
    const float volume = isReversing ? beepMaster * pass.dynamicFloats[kMasterVolume] : 0.0f;
    return Drive(pass, source, clip, volume, [] { return 1.0f; });
}

AudioSource* UpdateWind(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                        bool enabled, const Wind& wind, float carCurrentSpeed, float carMaxSpeed) {
    if (!enabled) return source;
    // The absolute speed is used, so rolling backwards makes wind too. A speed of 30 with a top
    // speed of 120 gives 0.25; a top speed of 0 gives no wind.
    const float share =
        carMaxSpeed > 0.0f ? Mathf::Clamp01(std::fabs(carCurrentSpeed) / carMaxSpeed) : 0.0f;
    // Wind has its own distances and perhaps its own mixer group; a copy keeps them from leaking
    // into the layers that share the caller's pass.
    Pass windPass = pass;
    windPass.audioFloats[kMinDistance] = wind.minDistance;
    windPass.audioFloats[kMaxDistance] = wind.maxDistance;
    if (wind.mixer) windPass.mixer = wind.mixer;
    windPass.limiterLevel = 0.0f;
    const float volume =
        Eval(wind.volume, share, share) * wind.masterVolume * pass.dynamicFloats[kMasterVolume];
    return Drive(windPass, source, clip, volume, [&] { return Eval(wind.pitch, share, 1.0f); });
}

AudioSource* PlayValveShot(const Pass& pass, const std::vector<AudioClipPtr>& clips, bool enabled,
                           const AnimationCurve& volumeByClipValue, const ValveFloats& valveFloats,
                           Random& random) {
    if (!enabled || clips.empty() || !pass.holder || !pass.isAudible) return nullptr;
    const float cv = pass.dynamicFloats[kClipValue];
    const float offLoad = 1.0f - Mathf::Clamp01(pass.dynamicFloats[kLoad]);
    const float volume = valveFloats[kValveVolume] * volumeByClipValue.Evaluate(cv) * offLoad *
                         pass.dynamicFloats[kMasterVolume];
    // The volume is tested first, so a shot too quiet to hear draws nothing from the generator. An
    // even draw over 0 to 1 lets about four in ten of the others through.
    if (volume < pass.dynamicFloats[kOptimisationLevel] || random.Range(0.0f, 1.0f) > 0.4f)
        return nullptr;
    const AudioClipPtr& clip =
        clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
    if (!clip) return nullptr;
    // A separate child object lets shots overlap and lets each one be destroyed whole without
    // touching the holder.
    GameObject& shot = GameObject::Create("Valve Shot", &pass.holder->transform());
    AudioSource& source = shot.AddComponent<AudioSource>();
    Pass valvePass = pass;
    valvePass.audioFloats[kMinDistance] = valveFloats[kValveMinDistance];
    valvePass.audioFloats[kMaxDistance] = valveFloats[kValveMaxDistance];
    Configure(source, valvePass, clip, false);
    source.volume = Mathf::Clamp01(volume);
    source.pitch = valveFloats[kValvePitch] * random.Range(0.9f, 1.1f);
    source.Play();
    // Pitch changes how long the clip lasts: 0.55 seconds at pitch 1.1 is over after 0.5. The
    // floor of 0.1 guards the division against a zero or negative pitch.
    Object::Destroy(&shot, clip->length() / std::max(source.pitch, 0.1f));
    return &source;
}

float ClipValue(float rpm, float rpmLimit) {
    return rpmLimit > 0.0f ? Mathf::Clamp01(rpm / rpmLimit) : 0.0f;
}

LoadStep SimulateLoad(bool gasPedal, float load, float rpm, float rpmLimit, float pedalSpeed,
                      float dt) {
    LoadStep step;
    step.clipValue = ClipValue(rpm, rpmLimit);
    // Moves by at most pedalSpeed * dt and stops at the target: load 0.2 with the pedal down,
    // speed 5 and dt 0.02 becomes 0.3. A negative speed counts as 0 and holds the load.
    step.load = Mathf::MoveTowards(load, gasPedal ? 1.0f : 0.0f, std::max(pedalSpeed, 0.0f) * dt);
    return step;
}

bool Audible(bool current, const AudioListener* listener, const GameObject& holder,
             float maxDistance) {
    if (!listener) return current;
    const Vector3 offset = listener->transform().position() - holder.transform().position();
    return offset.magnitude() <= maxDistance;
}

void DestroySource(AudioSource* source) {
    // The caller's pointer is not cleared, so it must be dropped after this call.
    if (source) Object::Destroy(source);
}

}  // namespace engine::engine_sound
