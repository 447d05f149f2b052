/*
 * Gives the audio system somewhere to send its sound: an SDL device, or a silent substitute when
 * running headless or when no device opens. StartAudioOutput makes the choice and returns an
 * object whose destructor undoes the set-up. With a device, SDL calls FeedDevice for each buffer
 * and that mixes straight from the system. Both kinds of output refer to the system without owning
 * it, so it must outlive them.
 */
#include "desktop/audio_output.h"

#include <SDL.h>

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"

namespace {

// About 11 ms at 48 kHz: short enough that a tap sounds at once.
constexpr Uint16 kDeviceFrames = 512;

// SDL calls this on its own audio thread, not the caller's. The size arrives in bytes and Mix
// takes frames: with two channels of 4-byte floats, 4096 bytes are 512 frames. The cast to float
// relies on the AUDIO_F32SYS format requested below.
void FeedDevice(void* system, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * engine::AudioSystem::kChannels);
    static_cast<engine::AudioSystem*>(system)->Mix(reinterpret_cast<float*>(stream), frames);
}

// Takes over an open device and the audio subsystem reference that StartAudioOutput acquired; its
// destructor gives up both, the device first.
class DeviceOutput final : public AudioOutput {
public:
    explicit DeviceOutput(SDL_AudioDeviceID device) : device_(device) {}
    ~DeviceOutput() override {
        // Closing waits for a running callback, so the system is not mixed after this.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool hasDevice() const override { return true; }

private:
    SDL_AudioDeviceID device_;
};

class SilentOutput final : public AudioOutput {
public:
    // Without a device nobody hears the music and effects: they are neither decoded nor mixed,
    // and the listener's spectrum is silence.
    SilentOutput(engine::AudioSystem& system, engine::Runtime& runtime)
        : system_(system),
          device_(system, runtime),
          deferred_(engine::AudioClip::defersDecoding()) {
        engine::AudioClip::SetDefersDecoding(true);
        system_.SetAudible(false);
    }
    ~SilentOutput() override {
        system_.SetAudible(true);
        // Puts back the value found at construction, not plain false, so a deferral set earlier by
        // other code survives.
        engine::AudioClip::SetDefersDecoding(deferred_);
    }
    bool hasDevice() const override { return false; }

private:
    engine::AudioSystem& system_;
    engine::NullAudioDevice device_;
    bool deferred_;
};

}  // namespace

// Does not fail for want of sound: each path returns an output, and hasDevice() tells which kind.
std::unique_ptr<AudioOutput> StartAudioOutput(engine::AudioSystem& system, engine::Runtime& runtime,
                                              bool headless) {
    if (headless) {
        engine::Log::Info("[Audio] headless: no sound device, running silent");
        return std::make_unique<SilentOutput>(system, runtime);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("[Audio] no sound device (") + SDL_GetError() +
                             "); running silent");
        return std::make_unique<SilentOutput>(system, runtime);
    }
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AudioSystem::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(engine::AudioSystem::kChannels);
    wanted.samples = kDeviceFrames;
    wanted.callback = FeedDevice;
    wanted.userdata = &system;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        engine::Log::Warning(std::string("[Audio] no sound device (") + SDL_GetError() +
                             "); running silent");
        // The subsystem did start here, so its reference is given back; SilentOutput would not do
        // it. The warning comes first, while SDL_GetError() still holds the reason for the failed
        // opening.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentOutput>(system, runtime);
    }
    // SDL opens a device paused; the callback gets no request for sound until this call.
    SDL_PauseAudioDevice(device, 0);
    engine::Log::Info(std::string("[Audio] sound output on ") + SDL_GetCurrentAudioDriver() +
                      ", 48000 Hz stereo");
    return std::make_unique<DeviceOutput>(device);
}
