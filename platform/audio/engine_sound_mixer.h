#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/spatial_audio.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/weak_ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class GameObject;
class Random;
class Transform;

// The layered engine-sound mixer: it makes, plays and sets the looping sources of an engine
// sound's layers from curves over the clip value (engine speed over its limit, 0 .. 1) and the
// engine load, and hands each source back to its caller, who keeps it. Sources sit on the
// caller's holder object; a layer too quiet to hear, or out of the listener's range, is stopped.
namespace engine_sound {

// Settings packed by the caller each pass.
enum AudioFloat { kMinDistance, kMaxDistance, kDoppler, kSpatialBlend, kAudioFloats };
enum DynamicFloat {
    kClipValue,
    kMasterVolume,
    kLoad,
    kPitchMultiplier,
    kOptimisationLevel,
    kAggressivenessMaster,
    kLimiterTweaker,
    kLimiterAggressTweaker,
    kDynamicFloats
};
enum ValveFloat { kValveVolume, kValvePitch, kValveMinDistance, kValveMaxDistance, kValveFloats4 };
using AudioFloats = std::array<float, kAudioFloats>;
using DynamicFloats = std::array<float, kDynamicFloats>;
using ValveFloats = std::array<float, 5>;

// What every layer of one pass shares.
struct Pass {
    GameObject* holder = nullptr;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    AudioFloats audioFloats{};
    AudioMixerGroupPtr mixer;
    DynamicFloats dynamicFloats{};
    int optimiseAudioSources = 0;
    bool isAudible = true;
    // The on- and off-load curves at this pass's clip value, read once for every layer.
    float onLoadLevel = 1.0f;
    float offLoadLevel = 1.0f;
    // The rev limiter's level this pass, set by UpdateLimiter: the other layers give way to it.
    float limiterLevel = 0.0f;
};

struct Curves {
    const AnimationCurve* volume = nullptr;
    const AnimationCurve* pitch = nullptr;
};

// A layer recorded on or off load: its level follows the load curve and the load (on) or
// the lack of it (off).
AudioSource* UpdateRecordedLayer(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                                 Curves curves, bool onLoad, bool aggressive);
// A layer with its off-load sound simulated from the on-load clip: its level blends the
// off- and on-load curves by the load; with `idlePitch` it follows the pitch multiplier.
AudioSource* UpdateSimulatedLayer(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                                  Curves curves, bool aggressive, bool idlePitch);
// The rev limiter: sounds on load as its curve rises near the limit; sets pass.limiterLevel.
AudioSource* UpdateLimiter(Pass& pass, AudioSource* source, const AudioClipPtr& clip, Curves curves,
                           bool useRPMLimit);
// The reverse gear: sounds while reversing and rolling backwards.
AudioSource* UpdateReverse(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                           Curves curves, bool enabled, bool isReversing, float carCurrentSpeed);
AudioSource* UpdateReverseBeep(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                               float beepMaster, bool enabled, bool isReversing);
// Wind by road speed over top speed; an empty pitch curve keeps pitch 1.
struct Wind {
    const AnimationCurve* volume = nullptr;
    const AnimationCurve* pitch = nullptr;
    float masterVolume = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 300.0f;
    AudioMixerGroupPtr mixer;
};
AudioSource* UpdateWind(const Pass& pass, AudioSource* source, const AudioClipPtr& clip,
                        bool enabled, const Wind& wind, float carCurrentSpeed, float carMaxSpeed);

// One crackle of the valves off load, from a random clip, on a short-lived source of its own
// under the holder that goes when the clip ends. Null when nothing played (valves off, no
// clips, too quiet, or the dice said no).
AudioSource* PlayValveShot(const Pass& pass, const std::vector<AudioClipPtr>& clips, bool enabled,
                           const AnimationCurve& volumeByClipValue, const ValveFloats& valveFloats,
                           Random& random);

// Engine speed over its limit, 0 .. 1 (0 for a limit that is not positive).
float ClipValue(float rpm, float rpmLimit);

struct LoadStep {
    float clipValue = 0.0f;
    float load = 0.0f;
};
// The throttle as the engine feels it: the load runs toward 1 with the pedal down and toward
// 0 without, `pedalSpeed` per second.
LoadStep SimulateLoad(bool gasPedal, float load, float rpm, float rpmLimit, float pedalSpeed,
                      float dt);

// Within `maxDistance` of the listener; unchanged without one.
bool Audible(bool current, const AudioListener* listener, const GameObject& holder,
             float maxDistance);

// Removes a layer's source.
void DestroySource(AudioSource* source);

}  // namespace engine_sound
}  // namespace engine
