#pragma once

namespace engine {
class GameObject;
}

class MusicManager;
class SoundFX;
class SoundManager;

// The main scene's sound objects, made once for the run.
struct SoundPlayers {
    MusicManager* music = nullptr;
    SoundManager* sounds = nullptr;
    SoundFX* effects = nullptr;
};

// The music player (starting on the first garage track), the effects manager with its pool
// and the named sounds, the effect table with every clip from the content folder, and the
// listener's template.
SoundPlayers BuildSoundPlayers();
