/*
 * Each update copies gearbox and bike state into whichever of two sound sets is active, then lets
 * that set mix itself. _OnStart has to come first: it gives both sets their limits, picks one
 * through OnExterior and records its pitch as the base. Nitro only moves the target pitch, which
 * _OnUpdate then eases towards.
 */
#include "game/bike/engine/prl_support.h"

#include "game/bike/engine/gear_engine.h"
#include "game/bike/engine/purrline.h"
#include "game/bike/tressik.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

Mardeny::Purrline* PRL_Support::Active() const {
    // currentActivePrefab starts at 2, out of range, so this gives null until OnExterior has
    // chosen a set.
    if (currentActivePrefab < 0 || currentActivePrefab >= static_cast<int>(prl2.size()))
        return nullptr;
    return prl2[static_cast<size_t>(currentActivePrefab)].get();
}

void PRL_Support::_OnStart(float _scaleVolume, bool _exterior) {
    const GearEngine* gearbox = va.get();
    const Tressik* bike = vc.get();
    for (const auto& set : prl2) {
        if (!set) continue;
        if (gearbox) set->maxRPMLimit = gearbox->maxRPM;
        if (bike) set->carMaxSpeed = bike->bikeSettings.maxSpeed;
    }
    OnExterior(_exterior);
    if (Mardeny::Purrline* active = Active()) {
        active->_OnStart(_scaleVolume);
        pitchMulBase = targetPitch = active->pitchMultiplier;
    }
}

void PRL_Support::OnExterior(bool _onExterior) {
    const int wanted = _onExterior ? 0 : 1;
    if (currentActivePrefab == wanted) return;
    const int other = 1 - wanted;
    if (prl2[static_cast<size_t>(other)])
        prl2[static_cast<size_t>(other)]->gameObject().SetActive(false);
    if (prl2[static_cast<size_t>(wanted)])
        prl2[static_cast<size_t>(wanted)]->gameObject().SetActive(true);
    currentActivePrefab = wanted;
}

void PRL_Support::_OnUpdate() {
    Mardeny::Purrline* set = Active();
    if (!set) return;
    const GearEngine* gearbox = va.get();
    const Tressik* bike = vc.get();
    if (set->isActiveAndEnabled() && gearbox && bike) {
        set->engineCurrentRPM = gearbox->simulatedEngineRpm;
        // Reverse gives a negative speed of twice the size: a velMag of 5 becomes -10.
        set->carCurrentSpeed = gearbox->simulatedGear == -1 ? -2.0f * bike->velMag : bike->velMag;
        // gearChanging still holds the previous update's value here, so during a shift the pedal
        // keeps its last state unless the bike reverses or stops accelerating.
        if (!gearChanging) set->gasPedalPressing = bike->isAccelerating && bike->CanAccelerate;
        if (bike->isReversing)
            set->gasPedalPressing = true;
        else if (!bike->isAccelerating)
            set->gasPedalPressing = false;
        set->isReversing = gearbox->simulatedGear == -1;
        gearChanging = set->isShifting = gearbox->gearChanging;
    }
    // A fixed step of 0.02 s gives 0.12, so going from 1.0 to 1.2 the first update reaches 1.024.
    const float step = engine::Mathf::Clamp01(6.0f * engine::Time::fixedDeltaTime());
    set->pitchMultiplier = engine::Mathf::Lerp(set->pitchMultiplier, targetPitch, step);
    set->_OnUpdate();
}

void PRL_Support::OnUseNitro(bool _isUse) {
    targetPitch = _isUse ? pitchMulBase * kNitroPitch : pitchMulBase;
}

void PRL_Support::StopAllAudioSources() {
    if (Mardeny::Purrline* set = Active()) set->DestroyAll();
}
