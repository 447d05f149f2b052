#include "platform/audio/null_audio_device.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"

namespace engine {
namespace {

constexpr int kBlockFrames = 1024;

}  // namespace

NullAudioDevice::NullAudioDevice(AudioSystem& system) : system_(system) {}

NullAudioDevice::NullAudioDevice(AudioSystem& system, Runtime& runtime) : system_(system) {
    runtime_ = &runtime;
    runtime.AddSystem(this);
}

NullAudioDevice::~NullAudioDevice() {
    if (runtime_) runtime_->RemoveSystem(this);
}

std::span<const float> NullAudioDevice::Render(int frames) {
    frames = std::max(frames, 0);
    buffer_.resize(2 * static_cast<size_t>(frames));
    system_.Mix(buffer_.data(), frames);
    return buffer_;
}

void NullAudioDevice::OnFrameEnd() {
    // A long stall plays at most a second, as a device would drop the rest.
    const float rate = static_cast<float>(AudioSystem::kSampleRate);
    owedFrames_ = std::min(owedFrames_ + Time::unscaledDeltaTime() * rate, rate);
    int frames = static_cast<int>(owedFrames_);
    owedFrames_ -= static_cast<float>(frames);
    // Output nobody takes is not mixed: the voices only move on.
    if (!system_.outputTaken()) {
        system_.Skip(frames);
        return;
    }
    buffer_.resize(2 * kBlockFrames);
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        system_.Mix(buffer_.data(), block);
        frames -= block;
    }
}

}  // namespace engine
