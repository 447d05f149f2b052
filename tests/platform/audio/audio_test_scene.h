#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine::audio_test {

constexpr float kFrame = 1.0f / 60.0f;

inline AudioClipPtr Clip(std::vector<float> samples, int channels = 1, int rate = 48000) {
    return AudioClip::Create("test", std::move(samples), channels, rate);
}
inline AudioClipPtr Constant(float value, int frames) {
    return Clip(std::vector<float>(static_cast<size_t>(frames), value));
}
// Sample i reads i / frames: every frame tells where playback is.
inline AudioClipPtr Ramp(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / frames;
    return Clip(std::move(samples));
}

// One channel of interleaved stereo.
inline std::vector<float> Channel(const std::vector<float>& mixed, int channel) {
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(channel); i < mixed.size(); i += 2) out.push_back(mixed[i]);
    return out;
}

// Frequency from the first and last upward zero crossing, interpolated between samples.
inline float MeasuredFrequency(const std::vector<float>& signal, int rate = 48000) {
    float first = -1.0f, last = -1.0f;
    int cycles = -1;
    for (size_t i = 1; i < signal.size(); ++i) {
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f) {
            const float at =
                static_cast<float>(i - 1) + signal[i - 1] / (signal[i - 1] - signal[i]);
            if (first < 0.0f) first = at;
            last = at;
            ++cycles;
        }
    }
    return cycles > 0 ? static_cast<float>(cycles) * rate / (last - first) : 0.0f;
}

// A runtime with an audio system and a listener at the origin looking along +z. Frame()
// runs one loop frame, which hands the sources over; Mix() then renders what plays.
class AudioTest : public ::testing::Test {
protected:
    Runtime runtime;
    AudioSystem audio{runtime};
    AudioListener& listener = GameObject::Create("listener").AddComponent<AudioListener>();

    AudioSource& Source(AudioClipPtr clip, const Vector3& position = Vector3::zero()) {
        GameObject& go = GameObject::Create("source");
        go.transform().SetPosition(position);
        AudioSource& source = go.AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    void Frame() { runtime.Step(kFrame); }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * static_cast<size_t>(frames));
        audio.Mix(out.data(), frames);
        return out;
    }
};

}  // namespace engine::audio_test
