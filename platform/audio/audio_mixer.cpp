/*
 * Keeps a tree of volume groups and turns their decibel settings into linear gains. Each group has
 * an authored volume, and an exposed parameter can override it without changing it. Gain reads the
 * override or the authored value at every level up to the master, so a change takes effect the
 * next time a gain is read. Groups are only ever added, which keeps the plain pointers between
 * groups and exposed parameters valid.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/math/mathf.h"

namespace engine {
namespace {

constexpr float kMinDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

float Bounded(float decibels) {
    return Mathf::Clamp(decibels, kMinDecibels, kMaxDecibels);
}

}  // namespace

// The lowest level is cut to true silence instead of the 0.0001 the formula would give. Otherwise
// 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
float DecibelsToGain(float decibels) {
    if (decibels <= kMinDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    // Not-a-number is ignored and the previous volume stays.
    if (std::isnan(decibels)) return;
    volumeDecibels_ = Bounded(decibels);
}

float AudioMixerGroup::EffectiveDecibels() const {
    if (const auto* exposed = mixer_->ExposedFor(*this); exposed && exposed->value)
        return *exposed->value;
    return volumeDecibels_;
}

// Multiplying gains equals adding decibels: a group at -20 dB under a master at -20 dB gives 0.1 ×
// 0.1 = 0.01. One silent ancestor makes the result 0.
float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->parent_)
        gain *= DecibelsToGain(group->EffectiveDecibels());
    return gain;
}

// The master is made first and has no parent, so groups_.front() exists in every mixer and the
// walk in Gain ends there.
AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr)));
}

// Share calls shared_from_this, which needs a mixer owned by a shared_ptr; the private constructor
// leaves this as the way to make one.
std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixerGroupPtr AudioMixer::Share(AudioMixerGroup* group) {
    // The handle shares the mixer's ownership, so sources keep the mixer alive.
    return AudioMixerGroupPtr(shared_from_this(), group);
}

AudioMixerGroupPtr AudioMixer::master() {
    return Share(groups_.front().get());
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string name, const AudioMixerGroup* parent) {
    // The given parent is only compared with this mixer's own groups, so a null or foreign pointer
    // matches nothing and the master remains.
    AudioMixerGroup* under = groups_.front().get();
    for (const auto& group : groups_)
        if (group.get() == parent) under = group.get();
    // Each group has its own allocation, so its address holds when the vector grows.
    groups_.push_back(
        std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), under)));
    return Share(groups_.back().get());
}

// Names are not required to be unique; the group added earliest wins, and "Master" finds the
// master.
AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : groups_)
        if (group->name_ == name) return Share(group.get());
    return nullptr;
}

bool AudioMixer::ExposeVolume(std::string parameter, const AudioMixerGroup& group) {
    // A group can have one parameter at most, which lets ExposedFor stop at its first match.
    if (group.mixer_ != this || FindExposed(parameter) || ExposedFor(group)) {
        Log::Error("AudioMixer \"" + name_ + "\": cannot expose \"" + parameter +
                   "\" (name taken, or the group is not free in this mixer)");
        return false;
    }
    // The value starts unset, so exposing a group does not alter its loudness.
    exposed_.push_back({std::move(parameter), &group, std::nullopt});
    return true;
}

AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) {
    for (auto& exposed : exposed_)
        if (exposed.name == parameter) return &exposed;
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    return const_cast<AudioMixer*>(this)->FindExposed(parameter);
}

const AudioMixer::Exposed* AudioMixer::ExposedFor(const AudioMixerGroup& group) const {
    for (const auto& exposed : exposed_)
        if (exposed.group == &group) return &exposed;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    Exposed* exposed = FindExposed(parameter);
    if (!exposed || std::isnan(value)) {
        Log::Warning("AudioMixer \"" + name_ + "\": no exposed parameter \"" +
                     std::string(parameter) + "\" to set to " + std::to_string(value));
        return false;
    }
    // Bounded like an authored volume: 30 is stored as 20.
    exposed->value = Bounded(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Exposed* exposed = FindExposed(parameter);
    if (!exposed) return false;
    // With no value set, the authored volume is reported, matching EffectiveDecibels.
    value = exposed->value ? *exposed->value : exposed->group->volumeDecibels();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Exposed* exposed = FindExposed(parameter);
    if (!exposed) return false;
    exposed->value.reset();
    return true;
}

}  // namespace engine
