/*
 * Plays one music track at a time on a single audio source, with fades between tracks. A request
 * by path goes through Play and LoadTrack to Init, which starts the clip, fades the same one back
 * in, or stops the old one first and then calls itself again. Fades are tweens targeted at the
 * source, and starting one kills those already running, so the latest request wins. The chosen
 * volume and currentScale are kept apart from the source's momentary volume, which the fades move.
 */
#include "game/frontend/kit/sound/music_manager.h"

#include <chrono>
#include <string>
#include <utility>

#include "game/frontend/kit/sound/volume_preferences.h"
#include "platform/audio/audio_resources.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

// A tween of the music source's volume, killed with the source's other tweens.
engine::Tweener FadeVolume(engine::AudioSource& source, float to, float duration) {
    // The tween may outlive the source, so both callbacks check a weak reference: a dead source
    // reads as 0 and is not written to.
    engine::WeakRef<engine::AudioSource> weak(&source);
    return engine::Tweens::To<float>([weak] { return weak ? weak->volume : 0.0f; },
                                     [weak](const float& value) {
                                         if (weak) weak->volume = value;
                                     },
                                     to, duration)
        .SetTarget(&source);
}

}  // namespace

// Named after the path, so a track asked for by path is known again.
engine::AudioClipPtr MusicManager::LoadTrack(const std::string& path) {
    // Init compares clips by name, so a clip loaded under another name is renamed to its path;
    // otherwise asking for the same track again would look like a change. A failed load is passed
    // on as null.
    engine::AudioClipPtr loaded = engine::LoadAudioClip(path);
    if (!loaded || loaded->name() == path) return loaded;
    return engine::AudioClip::Renamed(std::move(loaded), path);
}

engine::AudioSource* MusicManager::Source() {
    MusicManager* player = instance();
    return player ? player->audioSource.get() : nullptr;
}

void MusicManager::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // The newest player takes over the reference unconditionally, which is why OnDestroy checks
    // that it still holds it before clearing.
    instance_ = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
}

void MusicManager::OnDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void MusicManager::Start() {
    currentScale = kMenuScale;
    Volume(ReadStoredVolume(kMusicVolumeKey, maxVolume));
    if (volumeSlider) {
        // The maximum goes in before the value so that a stored volume is not cut to the slider's
        // earlier range. Setting the value silently, and adding the listener last, keeps start-up
        // from running SetVolume, which could start the source.
        volumeSlider->SetMaxValue(maxVolume);
        volumeSlider->SetValueWithoutNotify(volume_);
        volumeSlider->onValueChanged.AddListener([this](float value) { SetVolume(value); });
    } else if (musicToogle) {
        musicToogle->SetIsOnWithoutNotify(volume_ != 0.0f);
        musicToogle->onValueChanged.AddListener(
            [this](bool isOn) { Volume(isOn ? maxVolume : 0.0f); });
    } else {
        engine::Log::Warning("[MusicManager] volumeSlider or musicToggle NOT FOUND!");
    }
    if (defaultClip) Init(defaultClip, 1.5f, true);
}

void MusicManager::Update() {
    // A wait of zero seconds only polls, so a track that is still loading does not hold up the
    // frame.
    if (!defaultClipLoading.valid() ||
        defaultClipLoading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    defaultClip = defaultClipLoading.get();
    // A track asked for meanwhile keeps playing.
    if (defaultClip && !currrentClip) Init(defaultClip, 1.5f, true);
}

void MusicManager::Volume(float value) {
    // An unchanged value ends here, so storing, the change event and the text update happen only
    // on a real change. The source itself is not touched; SetVolume does that.
    if (value == volume_) return;
    volume_ = value;
    StoreVolume(kMusicVolumeKey, value);
    OnVolumeChanged.Invoke(value);
    MusicManager* player = instance();
    if (player && player->musicText)
        player->musicText->SetText(std::to_string(VolumePercent(value, player->maxVolume)));
}

void MusicManager::SetVolume(float value) {
    Volume(value);
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    source->volume = PlayingVolume();
    // Zero pauses instead of stopping, which keeps the place in the track. Any other value makes
    // sure the source is running, even if it was silent before.
    if (value == 0.0f)
        source->Pause();
    else if (source->isPlaying())
        source->UnPause();
    else
        source->Play();
}

bool MusicManager::IsPlaying() {
    engine::AudioSource* source = Source();
    return source && source->isPlaying();
}

engine::Transform* MusicManager::Transform() {
    MusicManager* player = instance();
    return player ? &player->transform() : nullptr;
}

void MusicManager::PlayGarageTrack() {
    PlayTrack(kGarageTrackPath, kMenuScale);
}

void MusicManager::PlayRaceTrack() {
    PlayTrack(kRaceTrackPath, kRaceScale);
}

void MusicManager::PlayTrack(const char* prefix, float scale) {
    MusicManager* player = instance();
    if (!player) return;
    engine::Random& random = player->random ? *player->random : engine::GlobalRandom();
    const std::string path = prefix + std::to_string(random.Range(1, 3));
    // Set before the switch begins, so that the new track's fade-in aims at the volume for its own
    // scale.
    currentScale = scale;
    // Leaving one track for another takes three steps: 0.05 s to silence the old one, Init's 0.55
    // s stop because currrentClip is still set, then the 0.25 s fade-in, about 0.85 s plus
    // loading. Without a source Stop returns at once and the new track is not requested.
    Stop(0.05f, false, [path] { Play(path, 0.25f, true); });
}

void MusicManager::ScaleVolume(float value, float duration) {
    engine::AudioSource* source = Source();
    // Stored before the source check, so the scale holds for later fades even when nothing can
    // play now.
    currentScale = value;
    if (!source) return;
    engine::Tweens::Kill(*source);
    FadeVolume(*source, PlayingVolume(), duration);
}

void MusicManager::Play(const std::string& fileName, float fadeTime, bool loop) {
    if (!instance()) return;
    engine::AudioClipPtr clip = LoadTrack(fileName);
    if (!clip) return;
    Init(clip, fadeTime, loop);
}

void MusicManager::Init(const engine::AudioClipPtr& clip, float fadeTime, bool loop) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(*source);
    // Three cases: with no current clip it starts from the beginning; the same name only fades in,
    // which does nothing if the source is already playing; another name stops first and swaps in
    // the completion.
    if (!currrentClip) {
        currrentClip = clip;
        source->clip = clip;
        Play(0.0f, fadeTime, loop);
    } else if (clip && clip->name() == currrentClip->name()) {
        FadeIn(fadeTime);
    } else {
        Stop(0.55f, false, [clip, fadeTime, loop] {
            // Let the old track's samples go before the new one starts.
            if (engine::AudioSource* playing = Source()) playing->clip.reset();
            // Clearing the current clip is what sends the nested Init into its first branch; with
            // it still set, the call would stop and swap again without end.
            currrentClip.reset();
            Init(clip, fadeTime, loop);
        });
    }
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(*source);
    source->SetTime(time);
    source->loop = loop;
    // Silent before FadeIn starts the source, so the track does not open with a burst at the
    // previous volume.
    source->volume = 0.0f;
    source->pitch = 1.0f;
    FadeIn(fadeTime);
}

void MusicManager::FadeIn(float fadeTime, std::function<void()> onDone) {
    engine::AudioSource* source = Source();
    // A source that is already playing is left alone, and onDone is then not run.
    if (!source || source->isPlaying()) return;
    engine::Tweens::Kill(*source);
    source->volume = 0.0f;
    source->pitch = 1.0f;
    source->Play();
    FadeVolume(*source, PlayingVolume(), fadeTime)
        .SetEase(engine::Ease::InCubic)
        .SetUpdate(true)
        .OnComplete(std::move(onDone));
}

void MusicManager::Stop(float fadeTime, bool pitch, std::function<void()> onDone) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(*source);
    // A paused track is resumed so that it fades and ends like a playing one.
    source->UnPause();
    engine::WeakRef<engine::AudioSource> weak(source);
    FadeVolume(*source, 0.0f, fadeTime)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .OnUpdate([weak, pitch] {
            // With `pitch` set the pitch follows the volume down, so at volume 0.4 the track plays
            // at 0.4 speed; the completion puts it back to 1.
            if (pitch && weak) weak->pitch = weak->volume;
        })
        .OnComplete([weak, onDone = std::move(onDone)] {
            if (weak) {
                weak->Stop();
                weak->pitch = 1.0f;
            }
            // Runs even if the source died during the fade, so callers must look the source up
            // again, as Init's swap does.
            if (onDone) onDone();
        });
}

void MusicManager::FadeOut(float fadeTime, std::function<void()> onDone) {
    engine::AudioSource* source = Source();
    if (!source) return;
    engine::Tweens::Kill(*source);
    // Unlike Stop, this leaves the source running silently at volume 0 and keeps its place moving.
    FadeVolume(*source, 0.0f, fadeTime)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .OnComplete(std::move(onDone));
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
    engine::AudioSource* source = Source();
    if (!source) return;
    // Pitch and volume tweens share the source as target, so a pitch change also ends a running
    // volume fade, and a later fade ends this one.
    engine::Tweens::Kill(*source);
    engine::WeakRef<engine::AudioSource> weak(source);
    engine::Tweens::To<float>([weak] { return weak ? weak->pitch : 1.0f; },
                              [weak](const float& value) {
                                  if (weak) weak->pitch = value;
                              },
                              pitch, fadeTime)
        .SetTarget(source)
        .SetEase(engine::Ease::InOutCirc)
        .SetUpdate(true);
}

void MusicManager::Pause() {
    if (engine::AudioSource* source = Source()) source->Pause();
}

void MusicManager::UnPause(float /*fadeTime*/) {
    // The fade time is ignored: the track resumes at once, at whatever volume the source has.
    if (engine::AudioSource* source = Source()) source->UnPause();
}
