/*
 * Keeps volumes in the player preferences and turns them into percentages for labels. A read
 * accepts only a finite number in range and otherwise falls back to the maximum, without writing
 * that back.
 */
#include "game/frontend/kit/sound/volume_preferences.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/math/mathf.h"
#include "platform/storage/preferences.h"

float ReadStoredVolume(std::string_view key, float maxVolume) {
    if (!engine::PlayerPrefs::HasKey(key)) return maxVolume;
    // Read with a NaN default, so a value of another type shows up as unusable too.
    const float stored =
        engine::PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(stored) && stored >= 0.0f && stored <= maxVolume) return stored;
    // NaN gets its own wording, since it is also what the default above yields.
    const std::string shown = std::isnan(stored) ? "not a number" : engine::Format("{0}", stored);
    engine::Log::Warning("[" + std::string(key) + "] stored volume (" + shown +
                         ") is not within 0 and " + engine::Format("{0}", maxVolume) + "; using " +
                         engine::Format("{0}", maxVolume));
    return maxVolume;
}

void StoreVolume(std::string_view key, float volume) {
    engine::PlayerPrefs::SetFloat(key, volume);
    engine::PlayerPrefs::Save();
}

int VolumePercent(float value, float maxVolume) {
    // Negated so that a NaN maximum gives 0 as well, before the division.
    if (!(maxVolume > 0.0f)) return 0;
    // For example, 0.125 of 1 is 12.5 and shows as 12.
    return engine::Mathf::RoundToInt(value * 100.0f / maxVolume);
}
