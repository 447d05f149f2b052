#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

// Plays sound effects as short one-shots at the persisted effects volume: named sounds from
// a pool of sources, any clip through a temporary source. Every static operation does
// nothing while no manager exists (PlayClip then makes its source at the scene root).
class SoundManager : public engine::Component {
public:
    // One pooled source: a scene object of that name under `parent`, with an audio source.
    struct SoundObj {
        SoundObj(const std::string& name, engine::Transform* parent);
        engine::WeakRef<engine::GameObject> gameObject;
        engine::WeakRef<engine::AudioSource> aSource;
    };

    bool loadAllSoundsAtStart = false;
    std::string soundPath = "Sounds";
    engine::WeakRef<engine::AudioSource> audioSource;  // its own object's when not set
    engine::AudioClipPtr defaultClip;
    engine::WeakRef<engine::Text> SoundText;
    engine::WeakRef<engine::Slider> soundSlider;
    engine::WeakRef<engine::Toggle> soundToogle;  // spelling kept (GLOSSARY)
    engine::Event<float> _OnVolumeChanged;
    float maxVolume = 1.0f;
    int soundObjTempList = 10;
    // Its own transform when not set.
    engine::WeakRef<engine::Transform> parrentTransform;  // spelling kept (GLOSSARY)

    static SoundManager* instance() { return instance_.get(); }
    static inline std::map<std::string, engine::AudioClipPtr, std::less<>> allSounds;
    static inline std::vector<SoundObj> soundObjList;
    // Declared for listeners of the class; the manager raises its _OnVolumeChanged.
    static inline engine::Event<float> OnVolumeChanged;

    // The persisted effects volume; a new value is stored, raised and shown on the label.
    static float Volume() { return volume_; }
    static void Volume(float value);
    // "[SoundManager] ", or empty without a manager.
    static std::string TAG();

    // Plays `clip` once from a temporary object that goes when the clip ends.
    static void PlayClip(const engine::AudioClipPtr& clip, bool setPos, const engine::Vector3& pos,
                         float maxDistance, float minDistance, float spatialBlend);
    // Plays `clip` once from a free pooled source: one that last played this clip, else any;
    // a temporary one when the pool is busy.
    static void PlayTemp(const engine::AudioClipPtr& clip, bool setPos, const engine::Vector3& pos);
    // The named sound of the sound folder, loaded and kept on first use.
    static void Play(const std::string& fileName);
    // Keeps every clip under `path` (the sound folder when empty) by its name.
    static void LoadAllSounds(const std::string& path);

    void PlayOneShot(const engine::AudioClipPtr& clip);
    // The slider's handler.
    void SetVolume(float value);
    void ToggleSound(bool isOn);
    void SetPlay(const std::string& fileName);
    void SetPlay(const engine::AudioClipPtr& clip);
    void TestComboSound();
    void InitSoundObjTempList();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<SoundManager> instance_;
    static inline float volume_ = 1.0f;
};
