/*
 * Sends named effect calls to the sound manager as clips, and answers the screen framework's toast
 * requests from the same set of clips. Almost all effects go through PlayClip, which makes a
 * temporary source per call, so they can overlap; the garage car sound uses the manager's own
 * source instead. LoadSoundFXClips fills the clip fields from the path list, and a field that is
 * still null when its effect is requested is dropped by the manager.
 */
#include "game/frontend/kit/sound/sound_fx.h"

#include "game/frontend/kit/sound/sound_manager.h"
#include "platform/audio/audio_resources.h"

void SoundFX::Awake() {
    Singleton<SoundFX>::Awake();
    // Asked after the base Awake, so that a table which did not become the registered singleton
    // leaves the current UI sound player alone.
    if (IsRegistered()) UISoundPlayer::SetCurrent(this);
}

void SoundFX::OnDestroy() {
    // Cleared only while it still points here: a player set later keeps its place, and no pointer
    // to a destroyed table stays behind.
    if (UISoundPlayer::Current() == this) UISoundPlayer::SetCurrent(nullptr);
    Singleton<SoundFX>::OnDestroy();
}

void SoundFX::PlayClip(const engine::AudioClipPtr& clip, Position position, float distance) {
    // The default distance of 20 becomes the maximum distance beside a minimum of 1; the last
    // argument, 0, is the spatial blend.
    SoundManager::PlayClip(clip, true, position, distance, 1.0f, 0.0f);
}

void SoundFX::readyGoSnd(Position p, float d) {
    PlayClip(readyGo, p, d);
}
void SoundFX::destroySnd(Position p, float d) {
    PlayClip(destroyKick, p, d);
}
void SoundFX::carGaraSnd(Position, float) {
    // Silent without a manager, unlike the other effects, whose static PlayClip still makes a
    // source.
    if (SoundManager* manager = SoundManager::instance()) manager->PlayOneShot(carGara);
}
void SoundFX::startSnd(Position p, float d) {
    PlayClip(startSndFx, p, d);
}
void SoundFX::SpinSnd(Position p, float d) {
    PlayClip(spin, p, d);
}
void SoundFX::claimRewardSnd(Position p, float d) {
    PlayClip(claimReward, p, d);
}
void SoundFX::coinSnd(Position p, float d) {
    PlayClip(coin, p, d);
}
void SoundFX::upgradeSnd(Position p, float d) {
    PlayClip(upgrade, p, d);
}
void SoundFX::unlockSnd(Position p, float d) {
    PlayClip(unlock, p, d);
}
void SoundFX::completeSnd(Position p, float d) {
    PlayClip(complete, p, d);
}
void SoundFX::crashSnd(Position p, float d) {
    PlayClip(crash, p, d);
}
void SoundFX::starSnd(Position p, float d) {
    PlayClip(star, p, d);
}
void SoundFX::ClickSnd(Position p, float d) {
    PlayClip(click, p, d);
}
void SoundFX::vibrateSnd(Position p, float d) {
    PlayClip(vibrate, p, d);
}
void SoundFX::_321GoSnd(Position p, float d) {
    PlayClip(_321Go, p, d);
}
void SoundFX::NitroItemSnd(Position p, float d) {
    PlayClip(itemNitro, p, d);
}
void SoundFX::CoinItemSnd(Position p, float d) {
    PlayClip(itemCoin, p, d);
}
void SoundFX::LevelUpSnd(Position p, float d) {
    PlayClip(LevelUp, p, d);
}
void SoundFX::buttonRaceSnd(Position p, float d) {
    PlayClip(buttonRace, p, d);
}
void SoundFX::ToastNotice(Position p, float d) {
    PlayClip(soundNotice, p, d);
}
void SoundFX::ToastError(Position p, float d) {
    PlayClip(soundError, p, d);
}

void SoundFX::Play(UISound sound) {
    // Any value other than ToastError gets the notice sound, including one added to the enum
    // later.
    if (sound == UISound::ToastError)
        ToastError();
    else
        ToastNotice();
}

const std::vector<SoundFXClip>& SoundFXClips() {
    // Built on the first call and shared afterwards. A new clip field needs a row here, or
    // LoadSoundFXClips will not fill it.
    static const std::vector<SoundFXClip> clips = {
        {&SoundFX::readyGo, "Sounds/sfx_ready_go"},
        {&SoundFX::destroyKick, "Sounds/sfx_destroy_kick"},
        {&SoundFX::carGara, "Sounds/sfx_car_gara"},
        {&SoundFX::startSndFx, "Sounds/sfx_start"},
        {&SoundFX::spin, "Sounds/sfx_spin"},
        {&SoundFX::claimReward, "Sounds/sfx_claim_reward"},
        {&SoundFX::coin, "Sounds/sfx_coin"},
        {&SoundFX::upgrade, "Sounds/sfx_upgrade"},
        {&SoundFX::unlock, "Sounds/sfx_unlock"},
        {&SoundFX::complete, "Sounds/sfx_complete"},
        {&SoundFX::crash, "Sounds/sfx_crash"},
        {&SoundFX::star, "Sounds/sfx_star"},
        {&SoundFX::click, "Sounds/sfx_click"},
        {&SoundFX::vibrate, "Sounds/sfx_vibrate"},
        {&SoundFX::_321Go, "Sounds/sfx_321_go"},
        {&SoundFX::itemNitro, "Sounds/sfx_item_nitro"},
        {&SoundFX::itemCoin, "Sounds/sfx_item_coin"},
        {&SoundFX::LevelUp, "Sounds/sfx_level_up"},
        {&SoundFX::buttonRace, "Sounds/sfx_button_race"},
        {&SoundFX::soundNotice, "Sounds/sfx_notice"},
        {&SoundFX::soundError, "Sounds/sfx_error"},
    };
    return clips;
}

void LoadSoundFXClips(SoundFX& table) {
    // entry.field is a pointer to member, so the first row assigns table.readyGo from
    // "Sounds/sfx_ready_go". Running it again overwrites all listed fields.
    for (const SoundFXClip& entry : SoundFXClips())
        table.*entry.field = engine::LoadAudioClip(entry.path);
}
