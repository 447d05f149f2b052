/*
 * Puts the sound parts and then the effect parts on a bike.
 */
#include "game/bike/effects/bike_voice.h"

#include "game/bike/effects/bike_effect_parts.h"
#include "game/bike/engine/bike_sound_parts.h"

void BikeVoice::Attach(engine::GameObject& root, int bikeId, bool player) {
    // Sound goes first, so whatever it adds to the root is in place when BikeEffectParts looks up
    // its components there.
    BikeSoundParts::Attach(root, bikeId, player);
    BikeEffectParts::Attach(root);
}
