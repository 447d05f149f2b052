#pragma once

#include <vector>

#include "game/app/shared/singleton.h"
#include "game/frontend/kit/ui_sound_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vector3.h"

// The game's table of effect clips, one play operation per clip. Each plays its clip once
// through the sound manager as a 2D sound (position and distance change nothing heard); an
// unset clip plays nothing.
class SoundFX : public Singleton<SoundFX>, public UISoundPlayer {
public:
    engine::AudioClipPtr readyGo;
    engine::AudioClipPtr destroyKick;
    engine::AudioClipPtr carGara;
    engine::AudioClipPtr startSndFx;
    engine::AudioClipPtr spin;
    engine::AudioClipPtr claimReward;
    engine::AudioClipPtr coin;
    engine::AudioClipPtr upgrade;
    engine::AudioClipPtr unlock;
    engine::AudioClipPtr complete;
    engine::AudioClipPtr crash;
    engine::AudioClipPtr star;
    engine::AudioClipPtr click;
    engine::AudioClipPtr vibrate;
    engine::AudioClipPtr _321Go;
    engine::AudioClipPtr itemNitro;
    engine::AudioClipPtr itemCoin;
    engine::AudioClipPtr LevelUp;
    engine::AudioClipPtr buttonRace;
    engine::AudioClipPtr soundNotice;
    engine::AudioClipPtr soundError;

    using Position = const engine::Vector3&;
    static constexpr float kDistance = 20.0f;

    void readyGoSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void destroySnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    // Through the sound manager's own source, cutting what it played.
    void carGaraSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void startSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void SpinSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void claimRewardSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void coinSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void upgradeSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void unlockSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void completeSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void crashSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void starSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void ClickSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void vibrateSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void _321GoSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void NitroItemSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void CoinItemSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void LevelUpSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void buttonRaceSnd(Position position = engine::Vector3::zero(), float distance = kDistance);
    void ToastNotice(Position position = engine::Vector3::zero(), float distance = kDistance);
    void ToastError(Position position = engine::Vector3::zero(), float distance = kDistance);
    void PlayClip(const engine::AudioClipPtr& clip, Position position = engine::Vector3::zero(),
                  float distance = kDistance);

    // The screen framework's toast sounds.
    void Play(UISound sound) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Where each clip of the table lives in the content folder.
struct SoundFXClip {
    engine::AudioClipPtr SoundFX::*field;
    const char* path;
};
const std::vector<SoundFXClip>& SoundFXClips();

// Fills every clip of the table from the content folder; a missing file leaves its clip
// unset, with the loader's log line.
void LoadSoundFXClips(SoundFX& table);
