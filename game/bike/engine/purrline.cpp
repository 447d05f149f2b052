/*
 * Turns engine speed and pedal state into a stack of sound layers, whose sources are made, tuned
 * and dropped through the engine_sound helpers. _OnStart must run first; until it sets isStart,
 * _OnUpdate and LateUpdate do nothing. A pass works out the clip value and load, packs the
 * settings into float sets, builds a Pass from them and hands it to one layer after another, the
 * limiter first. LateUpdate follows changed settings by destroying the sources concerned, which a
 * later pass makes anew. The valve coroutine runs beside this and packs its own settings.
 */
#include "game/bike/engine/purrline.h"

#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Mardeny {
namespace es = engine::engine_sound;
namespace {

engine::AudioSource* Get(const engine::WeakRef<engine::AudioSource>& ref) {
    return ref.get();
}

// The reference is cleared along with the source, so later code that tests it, as the valve step
// tests valveShot, sees that nothing is left.
void DestroyLayer(engine::WeakRef<engine::AudioSource>& ref) {
    es::DestroySource(ref.get());
    ref = nullptr;
}

}  // namespace

Purrline::Purrline() {
    onLoadVolumeByRPM = engine::AnimationCurve::Linear(0.0f, 0.6f, 0.6f, 1.0f);
    offLoadVolumeByRPM = engine::AnimationCurve::Linear(0.0f, 0.4f, 0.6f, 1.0f);
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The two wind curves are not in this list and keep their type's default until something sets
    // them.
    for (engine::AnimationCurve* curve :
         {&idleVolCurve,        &idlePitchCurve,        &lowVolCurve,
          &lowPitchCurve,       &medVolCurve,           &medPitchCurve,
          &highVolCurve,        &highPitchCurve,        &maxRPMVolCurve,
          &reversingVolCurve,   &reversingPitchCurve,   &idle_lowVolCurve,
          &idle_lowPitchCurve,  &low_medVolCurve,       &low_medPitchCurve,
          &med_highVolCurve,    &med_highPitchCurve,    &very_highVolCurve,
          &very_highPitchCurve, &aggressivnessVolCurve, &aggressivnessPitchCurve,
          &valvesRPMVolume})
        *curve = line;
}

float Purrline::masterVolume() const {
    return scaleVolume * SoundManager::Volume();
}

// The listener found is cached; once that reference is empty, the next call asks the audio system
// again, so a listener that appears later is picked up. The result can still be null, and callers
// test for it.
engine::AudioListener* Purrline::Listener() {
    if (!audioListener)
        if (engine::AudioSystem* system = engine::AudioSystem::Current())
            audioListener = system->activeListener();
    return audioListener.get();
}

void Purrline::_OnStart(float _scaleVolume) {
    scaleVolume = _scaleVolume;
    // A second start finds the holder and makes no other, so the layers keep one parent.
    if (!audioSources) {
        engine::GameObject& holder = engine::GameObject::Create("Audio Sources", &transform());
        holder.transform().SetLocalPosition(engine::Vector3::zero());
        audioSources = &holder;
    }
    spatialBlend = 1.0f;
    // Called for its side effect: it fills the cached listener before LateUpdate needs it.
    if (optimiseAudioSources != 0) Listener();
    clipsValue = es::ClipValue(engineCurrentRPM, maxRPMLimit);
    // Remembers the off-load type in force, so that LateUpdate can tell a later change from the
    // starting value.
    _offloadTypeChecker = offLoadType == OffLoadType::Simulated ? 1 : 0;
    switch (prefabType) {
        case PrefabType::Player:
            _choosedAudioMixer = audioMixer;
            break;
        case PrefabType::Opponent:
            _choosedAudioMixer = opponentAudioMixer;
            break;
        case PrefabType::Custom:
            _choosedAudioMixer = customAudioMixer;
            break;
    }
    isStart = true;
    // Only a scale of exactly 1 gets linear rolloff; 0.99 is already logarithmic. The choice is
    // made at start, so changing scaleVolume afterwards leaves the rolloff as it was.
    audioRolloffMode = scaleVolume == 1.0f ? engine::AudioRolloffMode::Linear
                                           : engine::AudioRolloffMode::Logarithmic;
}

// The row order is a contract with _OnUpdate, which picks rows by index: 0 to 2, 3 to 6, and 7 for
// the aggressive layer, which soundLevels does not govern. Rows hold pointers to this object's
// members, so assigning through on or off replaces the member itself.
std::array<Purrline::LoadLayer, 8> Purrline::LoadLayers() {
    // Three layers use the first three; seven layers all of them.
    return {{
        {&lowOnClip, &lowOffClip, &lowVolCurve, &lowPitchCurve, &lowOn, &lowOff},
        {&medOnClip, &medOffClip, &medVolCurve, &medPitchCurve, &medOn, &medOff},
        {&very_highOnClip, &very_highOffClip, &very_highVolCurve, &very_highPitchCurve,
         &very_highOn, &very_highOff},
        {&idle_lowOnClip, &idle_lowOffClip, &idle_lowVolCurve, &idle_lowPitchCurve, &idle_lowOn,
         &idle_lowOff},
        {&low_medOnClip, &low_medOffClip, &low_medVolCurve, &low_medPitchCurve, &low_medOn,
         &low_medOff},
        {&med_highOnClip, &med_highOffClip, &med_highVolCurve, &med_highPitchCurve, &med_highOn,
         &med_highOff},
        {&highOnClip, &highOffClip, &highVolCurve, &highPitchCurve, &highOn, &highOff},
        {&aggressivnessOnClip, &aggressivnessOffClip, &aggressivnessVolCurve,
         &aggressivnessPitchCurve, &aggressivnessOn, &aggressivnessOff},
    }};
}

// Fills the mixer's float sets by position, so the order of the entries matters. They are
// snapshots: a setting changed afterwards reaches the mixer only through another Pack. The volume
// entry is masterVolume() times the fading _masterVolume, which is 0 right after OnEnable.
void Purrline::Pack() {
    audioFloats = {minDistance, maxDistance, dopplerLevel, spatialBlend};
    dynamicFloats = {clipsValue,        masterVolume() * _masterVolume,
                     engineLoad,        pitchMultiplier,
                     optimisationLevel, aggressivnessMaster,
                     revLimiterTweaker, revLimiterAggressTweaker};
    valveFloats = {allValvesVolume, valvesPitch, valvesMinDistance, valvesMaxDistance, 0.0f};
}

// Copies what Pack stored, so Pack must come first, and reads both load curves at clipsValue,
// which must already hold the current value. The valve settings are not part of the pass;
// ValveRoutine hands them over separately.
es::Pass Purrline::MakePass() const {
    es::Pass pass;
    pass.holder = audioSources.get();
    pass.rolloff = audioRolloffMode;
    pass.audioFloats = audioFloats;
    pass.mixer = _choosedAudioMixer;
    pass.dynamicFloats = dynamicFloats;
    pass.optimiseAudioSources = optimiseAudioSources;
    pass.isAudible = isAudible;
    pass.onLoadLevel = onLoadVolumeByRPM.Evaluate(clipsValue);
    pass.offLoadLevel = offLoadVolumeByRPM.Evaluate(clipsValue);
    return pass;
}

// Each helper takes the layer's present source, possibly null, and returns the one to keep, so the
// result must be stored back. With simulated off-load, only the on-load clip and source are used;
// with recorded off-load, the two sources share one pair of curves.
void Purrline::UpdateLoadLayer(es::Pass& pass, const LoadLayer& layer, bool aggressive) {
    const es::Curves curves{layer.volCurve, layer.pitchCurve};
    if (offLoadType == OffLoadType::Simulated) {
        *layer.on =
            es::UpdateSimulatedLayer(pass, Get(*layer.on), *layer.onClip, curves, aggressive, true);
        return;
    }
    *layer.on =
        es::UpdateRecordedLayer(pass, Get(*layer.on), *layer.onClip, curves, true, aggressive);
    *layer.off =
        es::UpdateRecordedLayer(pass, Get(*layer.off), *layer.offClip, curves, false, aggressive);
}

void Purrline::_OnUpdate() {
    if (!isStart) return;
    // 1. The valves: one routine at a time, started again once the last shot has gone.
    const bool heard = CanBeHeard();
    // While a shot exists, the routine is stopped; when valveShot is empty again and there are
    // clips, a new one starts. The IsRunning test keeps two routines from running side by side.
    if (enableValves == 1) {
        if (!heard) {
            if (valveRoutine_.IsRunning()) StopCoroutine(valveRoutine_);
        } else if (!valveShot) {
            if (!valveClips.empty() && !valveRoutine_.IsRunning())
                valveRoutine_ = StartCoroutine(ValveRoutine());
        } else if (valveRoutine_.IsRunning()) {
            StopCoroutine(valveRoutine_);
        }
    }
    // 2. The engine load.
    if (gasPedalValueSetting == GasPedalValue::NotSimulated) {
        clipsValue = es::ClipValue(engineCurrentRPM, maxRPMLimit);
    } else {
        // Here the pedal drives engineLoad step by step over time. In the other branch engineLoad
        // stays as it was set from outside, and only the clip value is renewed.
        const es::LoadStep step =
            es::SimulateLoad(gasPedalPressing, engineLoad, engineCurrentRPM, maxRPMLimit,
                             gasPedalSimSpeed, engine::Time::deltaTime());
        clipsValue = step.clipValue;
        engineLoad = step.load;
    }
    // The clip value and load are worked out before this return, so the sound comes back matching
    // the current engine state.
    if (!heard) {
        // Nothing hears the layers: none is made, set or mixed until something can.
        if (!unheard_) DestroyAll();
        // Marks the sources as already dropped, so DestroyAll runs once per silent spell and not
        // at each update.
        unheard_ = true;
        // The fade goes on unheard, so after a few silent updates the volume is already at its
        // target when sound returns.
        FadeIn();
        return;
    }
    unheard_ = false;
    // The settings the mixer reads, packed only for a pass that uses them (the valves
    // pack their own).
    Pack();
    es::Pass pass = MakePass();
    // The limiter's level this pass makes the other layers give way.
    UpdateLimiterLayer(pass);
    // 4. Idle, always blended by the load.
    engineIdle =
        es::UpdateSimulatedLayer(pass, Get(engineIdle), idleClip, {&idleVolCurve, &idlePitchCurve},
                                 false, idlePitchMultiplier);
    // 5-6. The load layers.
    const std::array<LoadLayer, 8> layers = LoadLayers();
    if (soundLevels != kOneLayer)
        for (int i = 0; i < 3; ++i) UpdateLoadLayer(pass, layers[static_cast<size_t>(i)], false);
    // Seven layers add rows 3 to 6 to the three above. With kOneLayer neither loop runs and idle
    // carries the engine alone.
    if (soundLevels == kSevenLayers)
        for (int i = 3; i < 7; ++i) UpdateLoadLayer(pass, layers[static_cast<size_t>(i)], false);
    // 7. Reverse gear and its beep.
    reversing = es::UpdateReverse(pass, Get(reversing), reversingClip,
                                  {&reversingVolCurve, &reversingPitchCurve}, enableReverseGear,
                                  isReversing, carCurrentSpeed);
    reversingBeep = es::UpdateReverseBeep(pass, Get(reversingBeep), reversingBeepClip,
                                          reverseBeepMaster, enableReverseBeep, isReversing);
    // 8. Aggressiveness.
    if (enableAggressivness != AggressivnessEnum::On) {
        // This runs in each heard pass while the setting is off, so switching it off at run time
        // also removes sources made before.
        DestroyLayer(aggressivnessOn);
        DestroyLayer(aggressivnessOff);
    } else {
        UpdateLoadLayer(pass, layers[7], true);
    }
    // 9. Wind.
    es::Wind wind;
    // Wind brings its own volume, distances and mixer group, and follows road speed against
    // carMaxSpeed, not engine speed.
    wind.volume = &volumeCurveWind;
    wind.pitch = &pitchCurveWind;
    wind.masterVolume = windMasterVolume;
    wind.minDistance = windMinDistance;
    wind.maxDistance = windMaxDistance;
    wind.mixer = windMixer;
    windNoise = es::UpdateWind(pass, Get(windNoise), windNoiseClip, windNoiseEnabled == 1, wind,
                               carCurrentSpeed, carMaxSpeed);
    FadeIn();
}

// The step is per call, not per second: a target of 1 is reached in four calls, 0.3, 0.6, 0.9 and
// 1. A target that drops is taken at once, so turning the volume down does not lag.
void Purrline::FadeIn() {
    // 10. The fade in after enabling.
    const float target = masterVolume();
    if (_masterVolume < target)
        _masterVolume = std::min(_masterVolume + 0.3f, target);
    else
        _masterVolume = target;
}

bool Purrline::CanBeHeard() {
    // No sound device and no recording: silence whatever is played.
    const engine::AudioSystem* system = engine::AudioSystem::Current();
    // Without an audio system the answer is yes and the pass runs as usual; only a system that
    // reports itself inaudible stops it.
    return !system || system->audible();
}

// The limiter has no pitch curve of its own and borrows very_highPitchCurve, so retuning that
// curve changes both layers.
void Purrline::UpdateLimiterLayer(es::Pass& pass) {
    maxRPM = es::UpdateLimiter(pass, Get(maxRPM), maxRPMClip,
                               {&maxRPMVolCurve, &very_highPitchCurve}, useRPMLimit);
}

// Goes through all eight rows whatever soundLevels says, so layers left from another setting go
// too. isStart stays set, so the next heard pass builds what it needs again.
void Purrline::DestroyAll() {
    DestroyLayer(engineIdle);
    for (const LoadLayer& layer : LoadLayers()) {
        DestroyLayer(*layer.on);
        DestroyLayer(*layer.off);
    }
    DestroyLayer(valveShot);
    DestroyLayer(windNoise);
    if (useRPMLimit) DestroyLayer(maxRPM);
    if (enableReverseGear) DestroyLayer(reversing);
    if (enableReverseBeep) DestroyLayer(reversingBeep);
}

void Purrline::DestroyOffLoadSources() {
    for (const LoadLayer& layer : LoadLayers()) DestroyLayer(*layer.off);
}

void Purrline::OnEnable() {
    _masterVolume = 0.0f;
}

void Purrline::OnDisable() {
    DestroyAll();
}

void Purrline::LateUpdate() {
    // Before _OnStart the chosen mixer group and the off-load marker are not set up, and the
    // comparisons below would take the first settings for changes.
    if (!isStart) return;
    // Audibility.
    if (optimiseAudioSources != 0) {
        if (const engine::AudioListener* listener = Listener()) {
            // The old value goes in with the listener, and the result reaches the mixer through
            // the next MakePass. Without a listener, isAudible keeps its last value.
            isAudible = es::Audible(isAudible, listener, *audioSourcesOrSelf(), maxDistance);
            warnedNoListenerForOptimise_ = false;
        } else if (!warnedNoListenerForOptimise_) {
            // One warning per loss: the flag is cleared when a listener is found, so losing it
            // again warns again.
            warnedNoListenerForOptimise_ = true;
            engine::Log::Warning(
                "Optimise Audio Sources: Audio Listener is missing or got deleted on runtime! "
                "Can't use 'Optimise Audio Sources' feature, because your scene's Audio Listener "
                "could not be found. Try adding manually the active Audio Listener to the engine "
                "sound prefab.");
        }
    }
    // The dynamic mixer shapes the player's exterior set only; the platform's groups have no
    // equaliser to reset, so only its warnings remain.
    if (dynamicAudioMixer == DynamicAudioMixer::On && prefabType == PrefabType::Player) {
        if (!audioMixer)
            engine::Log::Warning(
                "Dynamic Audio Mixer is requiring the stock 'exterior' audio mixer that is "
                "shipped with the asset! Each 'exterior' prefab using this audiomixer by default. "
                "Please use that audio mixer, or disable 'Dynamic Audio Mixer'.");
        else if (!isInterior && !Listener())
            engine::Log::Warning(
                "Dynamic Audio Mixer could not find the Audio Listener. Disable 'Dynamic Audio "
                "Mixer' or include the missing Audio Listener in the engine sound prefab.");
    }
    // The off-load type changed at run time.
    if (_offloadTypeChecker == 1 && offLoadType != OffLoadType::Simulated) {
        _offloadTypeChecker = 0;
    } else if (_offloadTypeChecker == 0 && offLoadType == OffLoadType::Simulated) {
        // From now on UpdateLoadLayer no longer touches the off-load sources, so they would play
        // on with stale settings. The opposite change needs no cleanup, because recorded passes
        // fill the empty off references.
        DestroyOffLoadSources();
        _offloadTypeChecker = 1;
    }
    // The mixer group follows the prefab type.
    const engine::AudioMixerGroupPtr& wanted = prefabType == PrefabType::Player ? audioMixer
                                               : prefabType == PrefabType::Opponent
                                                   ? opponentAudioMixer
                                                   : customAudioMixer;
    // Comparing groups and not prefab types also catches a new group assigned under the same type.
    // All the sources are dropped so that the next pass makes them with the new group.
    if (_choosedAudioMixer != wanted) {
        _choosedAudioMixer = wanted;
        DestroyAll();
    }
    // Switching the limiter off also makes this condition false, so the warning comes once unless
    // useRPMLimit is set again.
    if (!maxRPMClip && useRPMLimit) {
        useRPMLimit = false;
        engine::Log::Warning(
            "PRL2 Warning. RPM Limiter audio clip is missing! To prevent errors Rev Limiter SFX "
            "got disabled automatically. To make this warning message disappear add the missing "
            "audio clip to the prefab, or disable Rev Limiter in the engine sound prefab before "
            "entering Play mode.");
    }
}

// Gives the audibility check a place to measure from even when the holder is gone.
engine::GameObject* Purrline::audioSourcesOrSelf() {
    engine::GameObject* holder = audioSources.get();
    return holder ? holder : &gameObject();
}

engine::Routine Purrline::ValveRoutine() {
    while (true) {
        const float rpm = engineCurrentRPM;
        // A stopped engine has no valves to hear (and would wait for ever).
        if (rpm <= 0.0f || valveSpeed <= 0.0f) co_return;
        // The wait shrinks as the engine speeds up: with valveSpeed 0.0015, 1000 rpm gives about
        // 0.068 s and 5000 rpm about 0.014 s. The added 0.001 keeps it above zero at very high
        // speeds. The speed is read anew in each round.
        co_await engine::WaitForSeconds(0.1f / (rpm * valveSpeed) + 0.001f);
        if (Listener()) {
            warnedNoListenerForValves_ = false;
            Pack();
            valveShot = es::PlayValveShot(MakePass(), valveClips, enableValves == 1,
                                          valvesRPMVolume, valveFloats, valveRandom_);
        } else if (!warnedNoListenerForValves_) {
            warnedNoListenerForValves_ = true;
            engine::Log::Warning(
                "Valve SFX: Audio Listener is missing or got deleted on runtime! Adding the "
                "currently active Audio Listener to the engine sound prefab is required when "
                "using the Valve SFX.");
        }
        // A try that gave no shot waits for the next one (starting a routine a frame costs).
        if (enableValves != 1) co_return;
    }
}

}  // namespace Mardeny
