/*
 * Registers a listener with the current audio system while it is enabled, and forwards the static
 * calls to whichever system is current at that moment. The system's Add and Remove set and clear
 * `system_`, so it is non-null just while the listener is registered.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"

namespace engine {

// The system holds a raw pointer to the listener, so one destroyed while registered must leave the
// list first. After OnDisable `system_` is already null and nothing happens.
AudioListener::~AudioListener() {
    if (system_) system_->Remove(*this);
}

void AudioListener::OnEnable() {
    // A listener that already belongs to a system stays with it, even if another has become
    // current since.
    if (AudioSystem* system = AudioSystem::Current(); system && !system_) system->Add(*this);
}

void AudioListener::OnDisable() {
    if (system_) system_->Remove(*this);
}

float AudioListener::volume() {
    const AudioSystem* system = AudioSystem::Current();
    return system ? system->volume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(volume);
}

bool AudioListener::pause() {
    const AudioSystem* system = AudioSystem::Current();
    return system && system->paused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = AudioSystem::Current()) system->SetPaused(paused);
}

void AudioListener::GetOutputData(std::span<float> samples, int channel) {
    // Zeroed before any check, so each early return below leaves silence rather than the caller's
    // old values.
    std::fill(samples.begin(), samples.end(), 0.0f);
    const AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    if (!system->audible()) return;  // silence: nothing hears it
    if (!system->outputTap().Read(samples, channel))
        Log::Error("GetOutputData: channel " + std::to_string(channel) + " and " +
                   std::to_string(samples.size()) + " samples are not available (channels 0 " +
                   "and 1, up to " + std::to_string(OutputTap::kCapacity) + " samples)");
}

void AudioListener::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (!IsSpectrumSize(samples.size()) || (channel != 0 && channel != 1)) {
        Log::Error("GetSpectrumData: " + std::to_string(samples.size()) + " bins of channel " +
                   std::to_string(channel) +
                   " cannot be given (a power of two from 64 to 8192, channel 0 or 1)");
        return;
    }
    const AudioSystem* system = AudioSystem::Current();
    if (!system || !system->audible()) return;
    // A spectrum takes twice as many samples as it has bins: 64 bins read the newest 128 samples.
    std::vector<float> recent(2 * samples.size());
    system->outputTap().Read(recent, channel);
    ComputeSpectrum(recent, samples, window);
}

}  // namespace engine
