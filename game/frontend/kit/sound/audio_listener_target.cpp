/*
 * Keeps one listener object reachable through instance_ and moves it between targets. LookTarget
 * goes through IsExist, which builds the object from its template if needed; the new component's
 * Awake then fills instance_. RegisterAudioListenerTemplate therefore has to run before the first
 * use.
 */
#include "game/frontend/kit/sound/audio_listener_target.h"

#include "game/frontend/kit/sound/spectrum_kernel.h"

#include <exception>
#include <stdexcept>

#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

void AudioListenerTarget::Awake() {
    // The first listener to wake stays the registered one; a later one neither replaces it nor is
    // kept across scene loads by this method.
    if (instance_) return;
    instance_ = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void AudioListenerTarget::OnDestroy() {
    // Only the registered listener clears the reference, so destroying a spare leaves the real one
    // in place. Once cleared, the next IsExist builds a new listener.
    if (instance_.get() == this) instance_.reset();
}

bool AudioListenerTarget::IsExist() {
    if (!instance_) {
        try {
            const engine::Template& listener = engine::Templates::Find(kTemplatePath);
            if (!listener)
                engine::Log::Error("[AudioListenerTarget] no template \"" +
                                   std::string(kTemplatePath) + "\" to make the listener from");
            else
                engine::Instantiate(listener);
        } catch (const std::exception& failure) {
            engine::Log::Error("[AudioListenerTarget] the listener could not be made: " +
                               std::string(failure.what()));
        }
    }
    // Read again after Instantiate, because it is Awake that sets the reference; a missing
    // template or a caught exception leaves it empty and gives false.
    return static_cast<bool>(instance_);
}

void AudioListenerTarget::LookTarget(engine::Transform* target, bool useAudioVisualize) {
    if (!IsExist()) throw std::runtime_error("Could not find the AudioListenerTarget prefab");
    AudioListenerTarget& listener = *instance_;
    if (listener.kernel) listener.kernel->SetEnabled(useAudioVisualize);
    listener.transform().SetParent(target, false);
    // The listener keeps its old local offset when its parent changes, so it is zeroed to hear
    // from exactly where the target stands.
    listener.transform().SetLocalPosition(engine::Vector3::zero());
}

void RegisterAudioListenerTemplate() {
    engine::Templates::Register({AudioListenerTarget::kTemplatePath, []() -> engine::GameObject& {
                                     engine::GameObject& root =
                                         engine::GameObject::Create("AudioListener");
                                     root.AddComponent<engine::AudioListener>();
                                     auto& target = root.AddComponent<AudioListenerTarget>();
                                     target.kernel = &root.AddComponent<SpectrumKernel>();
                                     return root;
                                 }});
}
