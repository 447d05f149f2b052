/*
 * Carries sound state between the game's frame and the mixing calls. Publish gathers gains and
 * steps for sources with voices into the pending frame and hands it to the exchange; Mix or Skip
 * takes a frame when one is there, moves the mixer on and reports back, and ReceiveStatus passes
 * that report to the sources. Sources and listeners are held by raw pointer, so they have to be
 * removed before they die.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

AudioSystem* current = nullptr;

}  // namespace

// `previous_` takes the old `current` before it is overwritten, so the destructor can put it back.
// Sources and listeners enabled before this system existed missed it in their OnEnable, so they
// are picked up here.
AudioSystem::AudioSystem(Runtime& runtime) : runtime_(&runtime), previous_(current) {
    current = this;
    runtime.AddSystem(this);
    for (AudioListener* listener : runtime.FindObjectsOfType<AudioListener>())
        if (listener->isActiveAndEnabled()) Add(*listener);
    for (AudioSource* source : runtime.FindObjectsOfType<AudioSource>())
        if (source->isActiveAndEnabled()) Add(*source);
}

AudioSystem::~AudioSystem() {
    runtime_->RemoveSystem(this);
    // Cleared before the recorder is closed, so a Mix that starts afterwards finds no recorder.
    recorder_.store(nullptr);
    if (recorderOwned_) {
        recorderOwned_->Close();
        tap_.Unsubscribe();
    }
    // Detaches directly instead of calling Remove, which would erase from the list being walked
    // and queue stops in a frame that is never published.
    for (AudioSource* source : sources_) {
        source->system_ = nullptr;
        source->playback_.Reset();
    }
    for (AudioListener* listener : listeners_) listener->system_ = nullptr;
    if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

void AudioSystem::SetVolume(float volume) {
    // NaN leaves the former volume in place; other values are clamped, so 1.5 becomes 1.
    if (std::isnan(volume)) return;
    volume_ = Mathf::Clamp01(volume);
}

// The listener registered longest hears; when it is removed, the next in line takes over.
AudioListener* AudioSystem::activeListener() const {
    return listeners_.empty() ? nullptr : listeners_.front();
}

void AudioSystem::Add(AudioSource& source) {
    if (source.system_ == this) return;
    source.system_ = this;
    source.motion_.Reset();
    sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    if (source.system_ != this) return;
    // Stop gets the pending frame while the source is still attached, so what it queues goes out
    // with the next Publish.
    source.playback_.Stop(pending_);
    source.system_ = nullptr;
    std::erase(sources_, &source);
}

void AudioSystem::Add(AudioListener& listener) {
    if (listener.system_ == this) return;
    listener.system_ = this;
    listener.motion_.Reset();
    listeners_.push_back(&listener);
    if (listeners_.size() > 1 && !warnedManyListeners_) {
        warnedManyListeners_ = true;
        Log::Warning("More than one audio listener is enabled; only \"" +
                     listeners_.front()->gameObject().name() + "\" hears");
    }
}

void AudioSystem::Remove(AudioListener& listener) {
    if (listener.system_ != this) return;
    listener.system_ = nullptr;
    std::erase(listeners_, &listener);
}

void AudioSystem::ReceiveStatus() {
    if (!exchange_.TakeStatus(received_)) return;
    // A silent source has nothing to hear of.
    for (AudioSource* source : sources_)
        if (source->playback_.hasVoices()) source->playback_.TakeProgress(received_);
}

void AudioSystem::OnUpdate() {
    ReceiveStatus();
}

void AudioSystem::OnLateUpdate() {
    Publish();
    FlushRecording();
}

void AudioSystem::StartRecording(std::unique_ptr<OutputRecorder> recorder) {
    // A second recorder is ignored, so the raw pointer Mix loads stays the same until the
    // destructor.
    if (!recorder || recorderOwned_) return;
    recorderOwned_ = std::move(recorder);
    recorder_.store(recorderOwned_.get());
    tap_.Subscribe();
}

void AudioSystem::FlushRecording() {
    if (recorderOwned_) recorderOwned_->Flush();
}

void AudioSystem::AddSourceParams(AudioSource& source, const SpatialListener* listener, float dt) {
    const Vector3 position = source.transform().position();
    // Tracked even when the source has no voices, so its motion is up to date when a sound starts.
    const Vector3 velocity = source.motion_.Track(position, dt);
    const SourcePlayback& playback = source.playback_;
    if (!playback.hasVoices()) return;

    // Without a listener both sides have zero gain but the pitch stays 1, so voices run on
    // unheard.
    SpatialMix spatial{0.0f, 0.0f, 1.0f};
    if (listener) {
        SpatialSource where{
            position,           velocity,           source.spatialBlend, source.dopplerLevel,
            source.minDistance, source.maxDistance, source.rolloffMode};
        spatial = Spatialize(where, *listener);
    }
    float gain = source.mute ? 0.0f : Mathf::Clamp01(source.volume);
    if (source.outputAudioMixerGroup) gain *= source.outputAudioMixerGroup->Gain();
    // The clamp applies to the source's own pitch, before the spatial factor: a pitch of 4 with a
    // factor of 1.1 gives 3.3.
    const float pitch = Mathf::Clamp(source.pitch, 0.0f, 3.0f) * spatial.pitch;

    const auto add = [&](const SourcePlayback::Voice& voice, bool loop) {
        const float scale = gain * Mathf::Max(voice.volumeScale, 0.0f);
        // Clip frames to move per output frame: at pitch 1, a clip at half of kSampleRate steps
        // 0.5, and at pitch 2 it steps 1.
        const float step =
            pitch * static_cast<float>(voice.frequency) / static_cast<float>(kSampleRate);
        pending_.frame().params.push_back(
            {voice.id, scale * spatial.left, scale * spatial.right, step, loop});
    };
    if (playback.main()) add(*playback.main(), source.loop);
    for (const auto& voice : playback.oneShots()) add(voice, false);
}

void AudioSystem::Publish() {
    // Takes in progress reported since OnUpdate, so the parameters below follow the voices as they
    // stand now.
    ReceiveStatus();
    const float dt = Runtime::HasCurrent() ? Time::deltaTime() : 0.0f;
    SpatialListener pose;
    AudioListener* listener = activeListener();
    if (listener) {
        pose.position = listener->transform().position();
        pose.rotation = listener->transform().rotation();
        pose.velocity = listener->motion_.Track(pose.position, dt);
        // Rearms the warning, so losing the listener again later is logged once more.
        warnedNoListener_ = false;
    }

    MixFrame& frame = pending_.frame();
    frame.params.clear();
    frame.volume = volume_;
    frame.paused = paused_;
    bool anyVoice = false;
    for (AudioSource* source : sources_) {
        AddSourceParams(*source, listener ? &pose : nullptr, dt);
        anyVoice = anyVoice || source->playback_.hasVoices();
    }
    if (!listener && anyVoice && !warnedNoListener_) {
        warnedNoListener_ = true;
        Log::Warning("No audio listener is enabled; sounds play unheard");
    }

    // Saved because the exchange swaps other storage into `frame`, with an older serial. After
    // publishing serial 7, the next frame carries 8.
    const uint64_t serial = frame.serial;
    exchange_.Publish(frame);
    // `frame` now holds an older hand-over's storage: reuse it for the next one.
    frame.commands.clear();
    frame.params.clear();
    frame.serial = serial + 1;
}

// Takes the samples through in a fixed order: new settings first, then rendering, then the tap and
// the recorder, which both need the finished output. When no frame can be taken, the mixer renders
// on with what it was last given.
void AudioSystem::Mix(float* out, int frames) {
    if (frames <= 0) return;
    if (exchange_.TryTakeFrame(taken_)) mixer_.Apply(taken_);
    mixer_.Render(out, frames);
    tap_.Write(out, frames);
    if (OutputRecorder* recorder = recorder_.load()) recorder->Write(out, frames);
    mixer_.Report(report_);
    exchange_.TryReport(report_);
}

// The counterpart of Mix for when no output is wanted: voices still advance and report, so
// playback positions keep moving, and the tap is told how many frames went by. The recorder
// receives nothing.
void AudioSystem::Skip(int frames) {
    if (frames <= 0) return;
    if (exchange_.TryTakeFrame(taken_)) mixer_.Apply(taken_);
    mixer_.Advance(frames);
    tap_.Passed(frames);
    mixer_.Report(report_);
    exchange_.TryReport(report_);
}

}  // namespace engine
