#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AudioSource;
}

class SoundManager;

// Keeps a scene's audio source at a fraction of the effects volume.
class SoundVolumeListener : public engine::Component {
public:
    engine::WeakRef<engine::AudioSource> audioSource;  // its own object's when not set
    float scale = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(float volume);

    engine::WeakRef<SoundManager> subscribedTo_;
    engine::EventHandle subscription_;
};
