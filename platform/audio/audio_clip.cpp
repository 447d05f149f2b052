/*
 * Builds clips either from samples at hand or around a decoder that runs on first need; both kinds
 * keep their samples in a Store that renamed clips share. Create fills the store and marks it
 * ready at once, while CreateDeferred leaves it unready until Decode runs the decoder under the
 * store's mutex. Both check their arguments first, so a clip that gets made has one or two
 * channels, a positive frequency and at least one frame.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace engine {
namespace {

std::atomic<bool> defer{false};

const char* Fault(int channels, int frequency) {
    if (channels < 1 || channels > 2) return "only mono and stereo clips are supported";
    if (frequency <= 0) return "the frequency must be positive";
    return nullptr;
}

void MakeFinite(std::vector<float>& samples) {
    for (float& sample : samples)
        if (!std::isfinite(sample)) sample = 0.0f;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::shared_ptr<Store> store, int channels, int frequency,
                     int samples)
    : name_(std::move(name)),
      store_(std::move(store)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved,
                                             int channels, int frequency) {
    const char* fault = Fault(channels, frequency);
    // A fault found above ends the chain here, so the modulo and divisions below never see zero
    // channels. For stereo, 7 samples leave 7 % 2 = 1 and are refused, while 8 make 4 frames.
    if (fault) {
    } else if (interleaved.empty()) {
        fault = "there are no samples";
    } else if (interleaved.size() % static_cast<size_t>(channels) != 0) {
        fault = "the sample count is not a whole number of frames";
    } else if (interleaved.size() / static_cast<size_t>(channels) >
               static_cast<size_t>(std::numeric_limits<int>::max())) {
        fault = "the clip is too long";
    }
    if (fault) {
        Log::Error("Audio clip \"" + name + "\" not made: " + fault);
        return nullptr;
    }
    MakeFinite(interleaved);
    // Counted before the samples are moved into the store, since the move takes them out of
    // `interleaved`.
    const int frames = static_cast<int>(interleaved.size() / static_cast<size_t>(channels));
    auto store = std::make_shared<Store>();
    store->data = std::move(interleaved);
    store->ready = true;
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(store), channels, frequency, frames));
}

std::shared_ptr<AudioClip> AudioClip::CreateDeferred(std::string name, int channels, int frequency,
                                                     int frames, Decoder decode) {
    const char* fault = Fault(channels, frequency);
    if (!fault && frames <= 0) fault = "there are no samples";
    if (!fault && !decode) fault = "there is no decoder";
    if (fault) {
        Log::Error("Audio clip \"" + name + "\" not made: " + fault);
        return nullptr;
    }
    auto store = std::make_shared<Store>();
    store->decode = std::move(decode);
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(store), channels, frequency, frames));
}

bool AudioClip::defersDecoding() {
    return defer.load(std::memory_order_relaxed);
}

void AudioClip::SetDefersDecoding(bool value) {
    defer.store(value, std::memory_order_relaxed);
}

void AudioClip::Decode() const {
    Store& store = *store_;
    // The acquire pairs with the release store at the end: a thread that sees `ready` also sees
    // the finished `data`, without taking the lock.
    if (store.ready.load(std::memory_order_acquire)) return;
    std::lock_guard lock(store.decoding);
    // Another thread may have decoded while this one waited for the lock; by then `decode` is
    // empty and calling it would throw.
    if (store.ready.load(std::memory_order_relaxed)) return;
    std::vector<float> samples = store.decode();
    // The length told at the start holds, whatever the decoder gave.
    samples.resize(static_cast<size_t>(samples_) * static_cast<size_t>(channels_), 0.0f);
    MakeFinite(samples);
    store.data = std::move(samples);
    // Lets go of whatever the decoder captured; the samples are kept from here on.
    store.decode = nullptr;
    // Must stay last, because readers that see it skip the lock and read `data` directly.
    store.ready.store(true, std::memory_order_release);
}

std::shared_ptr<AudioClip> AudioClip::Renamed(std::shared_ptr<AudioClip> clip, std::string name) {
    if (!clip) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), clip->store_, clip->channels_,
                                                    clip->frequency_, clip->samples_));
}

}  // namespace engine
