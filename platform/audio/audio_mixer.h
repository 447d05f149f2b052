#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer that sources play into: its volume in dB, under its parent up to the
// master group. Handles to a group keep its whole mixer alive.
class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    // Null for the master group.
    AudioMixerGroup* parent() const { return parent_; }

    // The authored volume; an exposed parameter set on the mixer overrides it.
    float volumeDecibels() const { return volumeDecibels_; }
    void SetVolumeDecibels(float decibels);
    // The volume in force: the exposed parameter's value when one is set, else the authored.
    float EffectiveDecibels() const;
    // The linear gain of this group times those of its parents; -80 dB and below is silence.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : name_(std::move(name)), mixer_(&mixer), parent_(parent) {}

    std::string name_;
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    float volumeDecibels_ = 0.0f;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

// Decibels to a linear gain, 0 at -80 dB and below.
float DecibelsToGain(float decibels);

// A set of groups under one "Master" group, with volumes exposed under parameter names for
// SetFloat/GetFloat. Volumes are kept within -80..20 dB. Main thread only; the audio system
// reads the gains each frame.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    AudioMixerGroupPtr master();
    // A new group under `parent` (the master when null, or when it is another mixer's group).
    AudioMixerGroupPtr AddGroup(std::string name, const AudioMixerGroup* parent = nullptr);
    // The first group of that name, or null.
    AudioMixerGroupPtr FindGroup(std::string_view name);

    // Makes `group`'s volume settable as `parameter`; false (with a log line) when the name is
    // taken or the group belongs to another mixer.
    bool ExposeVolume(std::string parameter, const AudioMixerGroup& group);
    // False when no parameter has that name (or the value is not a number), with a log line.
    bool SetFloat(std::string_view parameter, float value);
    // The parameter's value in force; false when there is no such parameter.
    bool GetFloat(std::string_view parameter, float& value) const;
    // Back to the group's authored volume; false when there is no such parameter.
    bool ClearFloat(std::string_view parameter);

private:
    friend class AudioMixerGroup;
    explicit AudioMixer(std::string name);

    struct Exposed {
        std::string name;
        const AudioMixerGroup* group;
        std::optional<float> value;
    };
    Exposed* FindExposed(std::string_view parameter);
    const Exposed* FindExposed(std::string_view parameter) const;
    const Exposed* ExposedFor(const AudioMixerGroup& group) const;
    AudioMixerGroupPtr Share(AudioMixerGroup* group);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // [0] is the master
    std::vector<Exposed> exposed_;
};

}  // namespace engine
