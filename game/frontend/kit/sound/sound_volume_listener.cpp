/*
 * Keeps one audio source at its own scale times the effects volume, following the manager's event
 * while enabled.
 */
#include "game/frontend/kit/sound/sound_volume_listener.h"

#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"

void SoundVolumeListener::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    Apply(SoundManager::Volume());
}

void SoundVolumeListener::OnEnable() {
    SoundManager* manager = SoundManager::instance();
    // Without a manager nothing is subscribed, and one created later is picked up only at the next
    // enable.
    if (!manager) return;
    subscribedTo_ = manager;
    subscription_ = manager->_OnVolumeChanged.Subscribe([this](float volume) { Apply(volume); });
}

void SoundVolumeListener::OnDisable() {
    // A manager that went first took its subscribers with it.
    if (subscribedTo_) subscribedTo_->_OnVolumeChanged.Unsubscribe(subscription_);
    subscribedTo_.reset();
    subscription_ = {};
}

void SoundVolumeListener::Apply(float volume) {
    // A scale of 0.5 at volume 0.8 gives 0.4.
    if (audioSource) audioSource->volume = scale * volume;
}
