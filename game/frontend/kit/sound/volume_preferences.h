#pragma once

#include <string_view>

// The two persisted volumes, each under the name of the player that owns it.
inline constexpr std::string_view kMusicVolumeKey = "MusicManager";
inline constexpr std::string_view kSoundVolumeKey = "SoundManager";

// The stored volume of `key`; `maxVolume` when none is stored. A stored value that is not a
// float within 0 .. maxVolume (a hand-edited or damaged file) also gives `maxVolume`, with a
// warning, and stays in the file until a volume is set again.
float ReadStoredVolume(std::string_view key, float maxVolume);

// Stores the volume and writes the preferences at once.
void StoreVolume(std::string_view key, float volume);

// The percentage a volume label shows: value × 100 / maxVolume, halves to even.
int VolumePercent(float value, float maxVolume);
