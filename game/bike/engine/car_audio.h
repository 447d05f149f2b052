#pragma once

#include <functional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class GearEngine;
class PRL_Support;
class Tressik;
namespace engine {
class AudioSource;
}
namespace Ferrowin {
class KartAudio;
}

// The racer's engine-audio driver: after each frame's updates it runs the gearbox and the
// engine sound while the engine should be heard (before the start, and while racing upright),
// and stops both otherwise. Its `simulatedGearRatio` is the speed bar.
class CarAudio : public engine::Component {
public:
    engine::WeakRef<PRL_Support> pRL_Support;
    engine::WeakRef<Tressik> m_vehicle;
    engine::WeakRef<Ferrowin::KartAudio> kartAudio;
    engine::WeakRef<GearEngine> gearEngine;
    engine::WeakRef<engine::AudioSource> shiftSound;
    // Whether the racer is down (wrecked or thrown off), as its hub tells.
    std::function<bool()> racerDown;
    float simulatedGearRatio = 0.0f;
    float scaleVolume = 1.0f;
    bool isRace = false;
    bool startUp = false;

    void InitForEngine(float _scaleVolume, bool _exterior);
    void OnStartRace() { startUp = false; }
    void OnExterior(bool _onExterior);
    engine::AudioClipPtr GetStartSnd() const;
    void OnUseNitro(bool _isUse);
    void Shift();

    void LateUpdate() override;

private:
    void RunChain();
    void StopChain();
};
