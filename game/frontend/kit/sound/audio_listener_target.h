#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Transform;
}

// The app's one audio listener, moved to whatever should hear: the garage's router or the
// race camera. Made from the "AudioListener" template on first use; it survives scene loads.
class AudioListenerTarget : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "AudioListener";

    // The spectrum analyser of the audio visualisers; on only where they show.
    engine::WeakRef<engine::Component> kernel;

    static AudioListenerTarget* instance() { return instance_.get(); }
    // Makes the listener from its template when there is none; false (logged) when it
    // cannot be made.
    static bool IsExist();
    // Hangs the listener under `target` (the scene root when null) at its origin. Throws
    // std::runtime_error when the listener cannot be made.
    static void LookTarget(engine::Transform* target, bool useAudioVisualize);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<AudioListenerTarget> instance_;
};

// The template of the listener object: an audio listener with its target component.
void RegisterAudioListenerTemplate();
