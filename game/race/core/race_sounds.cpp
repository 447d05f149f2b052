/*
 * Looks up the shared sound-effects object afresh on every call and holds no pointer to it, so a
 * cue asked for while it is absent is dropped, not queued for later.
 */
#include "game/race/core/race_sounds.h"

#include "game/frontend/kit/sound/sound_fx.h"

// Each plays only while the sound effects exist.
void RaceSounds::ReadyGo() {
    if (SoundFX* fx = SoundFX::Instance()) fx->readyGoSnd();
}
void RaceSounds::Complete() {
    if (SoundFX* fx = SoundFX::Instance()) fx->completeSnd();
}
void RaceSounds::Crash() {
    if (SoundFX* fx = SoundFX::Instance()) fx->crashSnd();
}
void RaceSounds::Destroy() {
    if (SoundFX* fx = SoundFX::Instance()) fx->destroySnd();
}
void RaceSounds::NitroItem() {
    if (SoundFX* fx = SoundFX::Instance()) fx->NitroItemSnd();
}
void RaceSounds::CoinItem() {
    if (SoundFX* fx = SoundFX::Instance()) fx->CoinItemSnd();
}
