/*
 * Holds one engine's whole sound state: settings, clips and curves filled in from outside, live
 * inputs written before an update, and the values and sources a pass derives from them. The owner
 * calls _OnStart once the limits are set and then _OnUpdate repeatedly, while OnEnable, OnDisable
 * and LateUpdate override component hooks. Sources are held by weak reference, and an empty one
 * means that the layer has no source at present. The private methods share the packed float sets
 * and the chosen mixer group, so their order within a pass matters.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/engine_sound_mixer.h"
#include "platform/core/random.h"
#include "platform/loop/routine.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AudioListener;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Mardeny {

// One bike's engine as a stack of looping clip layers whose volume and pitch follow curves of
// the engine speed, with on- and off-load clips, the rev limiter, reverse layers, wind and the
// valves' crackle. The bridge starts and updates it; the mixer makes and sets the sources.
class Purrline : public engine::Component {
public:
    enum class DynamicAudioMixer { On = 0, Off = 1 };
    // Simulated lets the update move engineLoad from gasPedalPressing; NotSimulated leaves
    // engineLoad to whoever sets it.
    enum class GasPedalValue { Simulated = 0, NotSimulated = 1 };
    // Picks which of the three mixer groups the engine layers use; LateUpdate follows a change at
    // run time.
    enum class PrefabType { Player = 0, Opponent = 1, Custom = 2 };
    enum class ReverseGearSFX { Off = 0, On = 1 };
    enum class ReverseBeepSFX { Off = 0, On = 1 };
    enum class AggressivnessEnum { Off = 0, On = 1 };
    // Prerecorded plays separate on- and off-load sources for a layer; Simulated uses the on-load
    // clip alone.
    enum class OffLoadType { Prerecorded = 0, Simulated = 1 };

    // These values are labels, not counts: 2 means one layer, so compare them for equality only.
    // The idle layer is updated in all three modes.
    static constexpr int kThreeLayers = 0;
    static constexpr int kSevenLayers = 1;
    static constexpr int kOneLayer = 2;

    Purrline();

    // Mixer settings passed through as numbers.
    int soundLevels = kThreeLayers;
    // Any nonzero value turns on the listener check, while the wind and valve switches below need
    // exactly 1.
    int optimiseAudioSources = 1;
    int windNoiseEnabled = 0;
    int enableValves = 0;

    // Clips, curves and the sources the mixer made for them.
    engine::AudioClipPtr idleClip;
    engine::AnimationCurve idleVolCurve, idlePitchCurve;
    engine::WeakRef<engine::AudioSource> engineIdle;

    engine::AudioClipPtr lowOnClip, lowOffClip;
    engine::AnimationCurve lowVolCurve, lowPitchCurve;
    engine::WeakRef<engine::AudioSource> lowOn, lowOff;
    engine::AudioClipPtr medOnClip, medOffClip;
    engine::AnimationCurve medVolCurve, medPitchCurve;
    engine::WeakRef<engine::AudioSource> medOn, medOff;
    engine::AudioClipPtr highOnClip, highOffClip;
    engine::AnimationCurve highVolCurve, highPitchCurve;
    engine::WeakRef<engine::AudioSource> highOn, highOff;
    engine::AudioClipPtr idle_lowOnClip, idle_lowOffClip;
    engine::AnimationCurve idle_lowVolCurve, idle_lowPitchCurve;
    engine::WeakRef<engine::AudioSource> idle_lowOn, idle_lowOff;
    engine::AudioClipPtr low_medOnClip, low_medOffClip;
    engine::AnimationCurve low_medVolCurve, low_medPitchCurve;
    engine::WeakRef<engine::AudioSource> low_medOn, low_medOff;
    engine::AudioClipPtr med_highOnClip, med_highOffClip;
    engine::AnimationCurve med_highVolCurve, med_highPitchCurve;
    engine::WeakRef<engine::AudioSource> med_highOn, med_highOff;
    engine::AudioClipPtr very_highOnClip, very_highOffClip;
    engine::AnimationCurve very_highVolCurve, very_highPitchCurve;
    engine::WeakRef<engine::AudioSource> very_highOn, very_highOff;

    engine::AudioClipPtr maxRPMClip;
    engine::AnimationCurve maxRPMVolCurve;
    engine::WeakRef<engine::AudioSource> maxRPM;
    engine::AudioClipPtr reversingClip;
    engine::AnimationCurve reversingVolCurve, reversingPitchCurve;
    engine::WeakRef<engine::AudioSource> reversing;
    engine::AudioClipPtr reversingBeepClip;
    engine::WeakRef<engine::AudioSource> reversingBeep;
    engine::AudioClipPtr aggressivnessOnClip, aggressivnessOffClip;
    engine::AnimationCurve aggressivnessVolCurve, aggressivnessPitchCurve;
    engine::WeakRef<engine::AudioSource> aggressivnessOn, aggressivnessOff;
    engine::AudioClipPtr windNoiseClip;
    engine::AnimationCurve volumeCurveWind, pitchCurveWind;
    engine::WeakRef<engine::AudioSource> windNoise;
    std::vector<engine::AudioClipPtr> valveClips;
    engine::AnimationCurve valvesRPMVolume;
    // Doubles as the valve step's marker: while it holds a shot, no new valve routine is started.
    engine::WeakRef<engine::AudioSource> valveShot;

    engine::AnimationCurve onLoadVolumeByRPM, offLoadVolumeByRPM;

    // The fade's current level, 0 after OnEnable. The method masterVolume() gives the level it
    // climbs to.
    float _masterVolume = 0.0f;
    engine::AudioMixerGroupPtr audioMixer, opponentAudioMixer, customAudioMixer;
    // The group in use. LateUpdate compares it with the wanted one and drops all sources when they
    // differ.
    engine::AudioMixerGroupPtr _choosedAudioMixer;
    // Made at the first start as a child of this object; the sources' passes get it as their
    // holder.
    engine::WeakRef<engine::GameObject> audioSources;
    DynamicAudioMixer dynamicAudioMixer = DynamicAudioMixer::Off;
    float engineCurrentRPM = 0.0f;
    bool gasPedalPressing = false;
    float engineLoad = 1.0f;
    GasPedalValue gasPedalValueSetting = GasPedalValue::Simulated;
    float gasPedalSimSpeed = 5.5f;
    // The clip value is worked out against this limit. The bridge overwrites it with the gearbox's
    // maximum at start, when it has a gearbox.
    float maxRPMLimit = 7000.0f;
    float dopplerLevel = 1.0f;
    float spatialBlend = 1.0f;
    float pitchMultiplier = 1.0f;
    bool idlePitchMultiplier = true;
    float optimisationLevel = 0.01f;
    engine::AudioRolloffMode audioRolloffMode = engine::AudioRolloffMode::Logarithmic;
    float minDistance = 2.0f;
    float maxDistance = 250.0f;
    bool isReversing = false;
    bool isShifting = false;
    bool useRPMLimit = true;
    bool enableReverseGear = true;
    bool enableReverseBeep = false;
    bool isInterior = false;
    PrefabType prefabType = PrefabType::Player;
    AggressivnessEnum enableAggressivness = AggressivnessEnum::Off;
    float reverseBeepMaster = 1.0f;
    // Carries a sign: the bridge passes a negative speed while the gearbox is in reverse.
    float carCurrentSpeed = 1.0f;
    float carMaxSpeed = 250.0f;
    float windMasterVolume = 1.0f;
    float windMinDistance = 1.0f;
    float windMaxDistance = 300.0f;
    engine::AudioMixerGroupPtr windMixer;
    float aggressivnessMaster = 1.0f;
    float allValvesVolume = 0.25f;
    float valveSpeed = 0.0015f;
    float valvesPitch = 1.0f;
    float valvesMinDistance = 1.0f;
    float valvesMaxDistance = 50.0f;
    // The engine's position against maxRPMLimit, renewed in each update after the start; the on-
    // and off-load level curves are read at it.
    float clipsValue = 0.0f;
    engine::WeakRef<engine::AudioListener> audioListener;
    bool isAudible = true;
    OffLoadType offLoadType = OffLoadType::Prerecorded;
    // 1 for simulated and 0 for recorded off-load, as last acted on; it differs from offLoadType
    // only until LateUpdate handles a change.
    int _offloadTypeChecker = 0;
    float revLimiterTweaker = 3.0f;
    float revLimiterAggressTweaker = 2.0f;
    engine::engine_sound::AudioFloats audioFloats{};
    engine::engine_sound::DynamicFloats dynamicFloats{};
    engine::engine_sound::ValveFloats valveFloats{};
    float scaleVolume = 1.0f;
    // Nothing in this class clears it, so a set that was disabled and enabled again needs no new
    // start.
    bool isStart = false;

    // The racer's engine volume × the effects volume.
    float masterVolume() const;

    void _OnStart(float _scaleVolume);
    void _OnUpdate();
    // Removes every layer's source; the next update pass makes them again.
    void DestroyAll();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool valveRoutineRunning() const { return valveRoutine_.IsRunning(); }

private:
    // One row of the layer table. It owns nothing: the pointers lead to members of the Purrline
    // that built it, so a row must not outlive that object.
    struct LoadLayer {
        engine::AudioClipPtr* onClip;
        engine::AudioClipPtr* offClip;
        engine::AnimationCurve* volCurve;
        engine::AnimationCurve* pitchCurve;
        engine::WeakRef<engine::AudioSource>* on;
        engine::WeakRef<engine::AudioSource>* off;
    };
    std::array<LoadLayer, 8> LoadLayers();
    void UpdateLoadLayer(engine::engine_sound::Pass& pass, const LoadLayer& layer, bool aggressive);
    void UpdateLimiterLayer(engine::engine_sound::Pass& pass);
    engine::AudioListener* Listener();
    engine::GameObject* audioSourcesOrSelf();
    void Pack();
    engine::engine_sound::Pass MakePass() const;
    void Housekeeping();
    void DestroyOffLoadSources();
    void FadeIn();
    // Asks about the sound system as a whole; isAudible is about this bike and its listener.
    static bool CanBeHeard();
    engine::Routine ValveRoutine();

    engine::RoutineHandle valveRoutine_;
    // The seed is a constant, so each set starts from the same random state.
    engine::Random valveRandom_{0xA1FEu};
    // Separate flags let the valve and audibility warnings each come once without silencing the
    // other.
    bool warnedNoListenerForValves_ = false;
    bool warnedNoListenerForOptimise_ = false;
    // True once the sources have been dropped for a silent spell; the next heard pass clears it.
    bool unheard_ = false;
};

}  // namespace Mardeny
