/*
 * Plays effects through three routes: an idle source from a fixed pool, a temporary object when
 * the pool has none free, or the manager's own source for one-shots. The sound cache, the pool and
 * the volume are static and outlive a manager, while the event, label and controls belong to the
 * current instance. Awake must run before Start, because loading and pool building use the
 * instance and parent transform it sets. A sound takes the volume when it starts, so later changes
 * affect the next sounds.
 */
#include "game/frontend/kit/sound/sound_manager.h"

#include <cmath>

#include "game/frontend/kit/sound/volume_preferences.h"
#include "platform/audio/audio_resources.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The scene owns the created object; the entry holds weak references, so it turns null when the
// object is destroyed and pool users must check for that.
SoundManager::SoundObj::SoundObj(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create(name);
    if (parent) object.transform().SetParent(parent, false);
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    gameObject = &object;
    aSource = &source;
}

void SoundManager::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!parrentTransform) parrentTransform = &transform();
    // The latest manager to wake takes over, which is why OnDestroy resets the reference only if
    // it still names this one.
    instance_ = this;
}

void SoundManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void SoundManager::Start() {
    // The pool is built only with this flag on; without it PlayTemp falls back to temporary
    // sources.
    if (loadAllSoundsAtStart) {
        LoadAllSounds("");
        InitSoundObjTempList();
    }
    // Done before the controls are set up, since they show volume_. With nothing stored, maxVolume
    // is the fallback passed in.
    Volume(ReadStoredVolume(kSoundVolumeKey, maxVolume));
    // A slider wins when both controls are set, and the toggle is then not connected. Values are
    // placed without notifying and the listener is added last, so the setup does not feed back
    // into the volume.
    if (soundSlider) {
        soundSlider->SetMaxValue(maxVolume);
        soundSlider->SetValueWithoutNotify(volume_);
        soundSlider->onValueChanged.AddListener([this](float value) { SetVolume(value); });
    } else if (soundToogle) {
        // Any volume but 0 shows as on. Switching on goes to maxVolume, not to the earlier level:
        // 0.4, off, then on gives 1 by default.
        soundToogle->SetIsOnWithoutNotify(volume_ != 0.0f);
        soundToogle->onValueChanged.AddListener(
            [this](bool isOn) { Volume(isOn ? maxVolume : 0.0f); });
    } else {
        engine::Log::Warning("[SoundManager] volumeSlider or soundToggle NOT FOUND!");
    }
    if (defaultClip && audioSource) {
        audioSource->clip = defaultClip;
        audioSource->volume = volume_;
    }
}

std::string SoundManager::TAG() {
    return instance() ? "[SoundManager] " : "";
}

void SoundManager::Volume(float value) {
    // An unchanged value is neither stored nor announced, which also ends any loop of a listener
    // setting the same value again.
    if (value == volume_) return;
    volume_ = value;
    StoreVolume(kSoundVolumeKey, value);
    // The value is already kept and stored here, even with no manager; only the event and the
    // label need one. Listeners that read Volume() see the new value.
    SoundManager* manager = instance();
    if (!manager) return;
    manager->_OnVolumeChanged.Invoke(value);
    if (manager->SoundText) manager->SoundText->SetText(std::to_string(VolumePercent(value, 1.0f)));
}

void SoundManager::SetVolume(float value) {
    Volume(value);
}

void SoundManager::PlayClip(const engine::AudioClipPtr& clip, bool setPos,
                            const engine::Vector3& pos, float maxDistance, float minDistance,
                            float spatialBlend) {
    // Must come before the object is created, as its name is taken from the clip.
    if (!clip) return;
    SoundManager* manager = instance();
    engine::GameObject& object = engine::GameObject::Create("TempAudio - " + clip->name());
    if (manager) object.transform().SetParent(manager->parrentTransform.get(), false);
    if (setPos) object.transform().SetPosition(pos);
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.maxDistance = maxDistance;
    source.minDistance = minDistance;
    source.clip = clip;
    source.volume = volume_;
    source.Play();
    source.spatialBlend = spatialBlend;
    // Delayed by the clip's length in seconds, so the temporary object lasts as long as the sound.
    engine::Object::Destroy(&object, clip->length());
}

void SoundManager::PlayTemp(const engine::AudioClipPtr& clip, bool setPos,
                            const engine::Vector3& pos) {
    if (!clip) return;
    engine::AudioSource* chosen = nullptr;
    const auto free = [](const SoundObj& entry) {
        return entry.aSource && !entry.aSource->isPlaying();
    };
    // The first pass looks for an idle source still holding this clip, the second takes the first
    // idle one. With A and B idle in sources 0 and 1, asking for B picks 1 and asking for C picks
    // 0.
    for (const SoundObj& entry : soundObjList) {
        if (free(entry) && entry.aSource->clip == clip) {
            chosen = entry.aSource.get();
            break;
        }
    }
    for (const SoundObj& entry : soundObjList) {
        if (chosen) break;
        if (free(entry)) chosen = entry.aSource.get();
    }
    if (!chosen) {
        PlayClip(clip, false, engine::Vector3::zero(), 100.0f, 1.0f, 0.0f);
        return;
    }
    if (setPos) chosen->transform().SetPosition(pos);
    // A pooled source keeps the settings of its last use, so clip, loop and volume are set again
    // before each start.
    chosen->clip = clip;
    chosen->loop = false;
    chosen->volume = volume_;
    chosen->Play();
}

void SoundManager::Play(const std::string& fileName) {
    SoundManager* manager = instance();
    // At volume 0 it returns before the lookup, so a muted game loads no clip here.
    if (fileName.empty() || !manager || volume_ <= 0.0f) return;
    auto found = allSounds.find(fileName);
    if (found == allSounds.end()) {
        // For "sfx_click" and the default folder this loads "Sounds/sfx_click" and caches it as
        // "sfx_click". A failed load is not cached, so the next call tries again and warns again.
        if (engine::AudioClipPtr clip = engine::LoadAudioClip(manager->soundPath + "/" + fileName))
            found = allSounds.emplace(fileName, std::move(clip)).first;
    }
    if (found != allSounds.end()) {
        PlayTemp(found->second, false, engine::Vector3::zero());
        return;
    }
    engine::Log::Warning(
        TAG() + " There is no sound file with the name [" + fileName +
        "] in any of the Resources folders.\n Check that the spelling of the fileName (without "
        "the extension) is correct or if the file exists in under a Resources folder");
}

void SoundManager::LoadAllSounds(const std::string& path) {
    std::string folder = path;
    if (folder.empty()) folder = instance() ? instance()->soundPath : std::string("Sounds");
    const std::vector<engine::AudioClipPtr> clips = engine::LoadAllAudioClips(folder);
    if (clips.empty()) {
        engine::Log::Error("[LoadAllSounds] " + folder + " is not correct!?");
        return;
    }
    // try_emplace keeps an entry that already has this name, so repeated loading does not replace
    // cached clips.
    for (const engine::AudioClipPtr& clip : clips) allSounds.try_emplace(clip->name(), clip);
}

void SoundManager::PlayOneShot(const engine::AudioClipPtr& clip) {
    if (!clip || !audioSource) return;
    // Stopping first makes a repeated call restart the sound instead of layering it.
    audioSource->Stop();
    audioSource->volume = volume_;
    audioSource->PlayOneShot(clip);
}

void SoundManager::ToggleSound(bool isOn) {
    if (isOn) Play("sfx_click");
}

void SoundManager::SetPlay(const std::string& fileName) {
    Play(fileName);
}

void SoundManager::SetPlay(const engine::AudioClipPtr& clip) {
    PlayClip(clip, false, engine::Vector3::zero(), 100.0f, 1.0f, 0.0f);
}

void SoundManager::TestComboSound() {
    // Each start occupies a source: with ten idle ones, twelve cached sounds use all ten and two
    // temporary objects.
    for (const auto& [name, clip] : allSounds) PlayTemp(clip, false, engine::Vector3::zero());
}

void SoundManager::InitSoundObjTempList() {
    // Sources of a manager that is gone are dropped from the pool.
    std::erase_if(soundObjList, [](const SoundObj& entry) { return !entry.aSource; });
    // Adds to the live entries rather than topping up, so a second call with ten alive makes
    // twenty.
    for (int i = 0; i < soundObjTempList; ++i)
        soundObjList.emplace_back("SoundObj", parrentTransform.get());
}
