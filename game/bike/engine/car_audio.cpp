/*
 * Passes race events on to the gearbox and the bridge, and chooses once a frame between running
 * and stopping them. InitForEngine sets startUp, which keeps the chain running until OnStartRace
 * clears it; from then on isRace and racerDown decide.
 */
#include "game/bike/engine/car_audio.h"

#include "game/bike/engine/gear_engine.h"
#include "game/bike/engine/kart_audio.h"
#include "game/bike/engine/prl_support.h"
#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_source.h"

void CarAudio::InitForEngine(float _scaleVolume, bool _exterior) {
    if (GearEngine* gearbox = gearEngine.get()) gearbox->Init();
    // KartAudio lets go of its own engine loop here, so it does not sound beside the bridge's.
    if (Ferrowin::KartAudio* simple = kartAudio.get()) simple->ClearEngineSound();
    scaleVolume = _scaleVolume;
    if (PRL_Support* bridge = pRL_Support.get()) bridge->_OnStart(_scaleVolume, _exterior);
    startUp = true;
}

void CarAudio::OnExterior(bool _onExterior) {
    if (PRL_Support* bridge = pRL_Support.get()) bridge->OnExterior(_onExterior);
}

engine::AudioClipPtr CarAudio::GetStartSnd() const {
    const PRL_Support* bridge = pRL_Support.get();
    return bridge ? bridge->GetStartSnd() : nullptr;
}

void CarAudio::OnUseNitro(bool _isUse) {
    if (PRL_Support* bridge = pRL_Support.get()) bridge->OnUseNitro(_isUse);
}

void CarAudio::Shift() {
    engine::AudioSource* source = shiftSound.get();
    if (!source) return;
    source->volume = 0.5f * SoundManager::Volume();
    source->Play();
}

void CarAudio::LateUpdate() {
    if (!m_vehicle) return;
    // An unset racerDown counts as upright.
    if (startUp || (isRace && !(racerDown && racerDown())))
        RunChain();
    else
        StopChain();
}

void CarAudio::RunChain() {
    // The gearbox steps first, so whatever the bridge reads from it belongs to this frame.
    if (GearEngine* gearbox = gearEngine.get()) gearbox->_Update();
    if (PRL_Support* bridge = pRL_Support.get()) bridge->_OnUpdate();
}

void CarAudio::StopChain() {
    // This repeats every frame while the engine is stopped, so both calls must bear repetition.
    if (PRL_Support* bridge = pRL_Support.get()) bridge->StopAllAudioSources();
    if (GearEngine* gearbox = gearEngine.get()) gearbox->StopEngine();
}
