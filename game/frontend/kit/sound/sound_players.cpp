/*
 * Creates the music, effects manager and effect table objects and returns plain pointers to their
 * components, which the scene objects own. Each audio source is added before its manager, which
 * looks for one on its own object.
 */
#include "game/frontend/kit/sound/sound_players.h"

#include <future>
#include <string>

#include "game/frontend/kit/sound/audio_listener_target.h"
#include "game/frontend/kit/sound/music_manager.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

SoundPlayers BuildSoundPlayers() {
    RegisterAudioListenerTemplate();
    SoundPlayers players;

    engine::GameObject& music = engine::GameObject::Create("MusicManager");
    engine::AudioSource& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.playOnAwake = false;
    musicSource.loop = true;
    players.music = &music.AddComponent<MusicManager>();
    // Decoding a whole track takes a while; the start goes on meanwhile.
    players.music->defaultClipLoading =
        std::async(std::launch::async, &MusicManager::LoadTrack,
                   std::string(MusicManager::kGarageTrackPath) + "1");

    engine::GameObject& sounds = engine::GameObject::Create("SoundManager");
    sounds.AddComponent<engine::AudioSource>().playOnAwake = false;
    players.sounds = &sounds.AddComponent<SoundManager>();
    // SoundManager::Start reads this flag, so it has to be set before Start runs.
    players.sounds->loadAllSoundsAtStart = true;
    engine::Object::DontDestroyOnLoad(&sounds);

    engine::GameObject& effects = engine::GameObject::Create("SoundFX");
    players.effects = &effects.AddComponent<SoundFX>();
    // Loads on the calling thread, so the clips are in place when the function returns.
    LoadSoundFXClips(*players.effects);
    engine::Object::DontDestroyOnLoad(&effects);
    return players;
}
