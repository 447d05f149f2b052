#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class GearEngine;
class Tressik;
namespace Mardeny {
class Purrline;
}

// The bridge from the gearbox to the layered engine sound: hands engine speed, road speed,
// gas pedal, reverse and shifting to the active sound set (0 exterior, 1 interior).
class PRL_Support : public engine::Component {
public:
    static constexpr float kNitroPitch = 1.2f;

    engine::WeakRef<Tressik> vc;
    engine::WeakRef<GearEngine> va;
    std::array<engine::WeakRef<Mardeny::Purrline>, 2> prl2;
    engine::AudioClipPtr starup;
    int currentActivePrefab = 2;
    bool gearChanging = false;
    float pitchMulBase = 1.0f;
    float targetPitch = 1.0f;

    void _OnStart(float _scaleVolume, bool _exterior);
    void OnExterior(bool _onExterior);
    void _OnUpdate();
    void OnUseNitro(bool _isUse);
    void StopAllAudioSources();
    const engine::AudioClipPtr& GetStartSnd() const { return starup; }

private:
    Mardeny::Purrline* Active() const;
};
