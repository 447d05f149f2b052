#pragma once

#include <functional>
#include <vector>

#include "game/bike/engine/conditional_sound.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class Tressik;

namespace Ferrowin {

// The bike's boost, skid and collision sounds, and a simple engine loop that the layered
// engine sound replaces in races. Silent unless racing and not wrecked.
class KartAudio : public engine::Component {
public:
    engine::WeakRef<Tressik> theKart;
    bool zeroDoppler = true;
    engine::WeakRef<engine::AudioSource> engineSnd;
    float enginePitchChangeRate = 10.0f;
    float engineMinPitch = 0.5f;
    float engineMaxPitch = 1.5f;
    float boostReservePitchIncrease = 0.1f;
    float engineMinVolume = 0.5f;
    float engineMaxVolume = 1.0f;
    float minAirPitch = 0.5f;
    float airPitchDecayRate = 0.1f;  // per second
    engine::WeakRef<engine::AudioSource> oneShotSource;
    std::vector<engine::AudioClipPtr> collisionSnds;
    ConditionalSound boostSnd;
    float collisionVelocityVolumeScale = 0.1f;
    bool isBoosting = false;
    engine::WeakRef<engine::AudioSource> SkidSound;
    bool isRace = false;
    // Whether the racer is wrecked, as its hub tells.
    std::function<bool()> isWrecked;

    void Awake() override;
    void Update() override;

    // The layered engine sound takes over: the simple loop stops for good.
    void ClearEngineSound();
    void PlayCollisionSnd(const engine::Vector3& pos, const engine::Vector3& vel);
    void PlayCollisionSnd(float volume);
    void PlayLandSnd() {}

    float airPitchFactor() const { return airPitchFactor_; }

private:
    float airPitchFactor_ = 1.0f;
};

}  // namespace Ferrowin
