#pragma once

// The effects the screen framework plays. The sound table implements it and registers itself
// while it lives; with none registered the effects are skipped.
enum class UISound { ToastNotice, ToastError };

class UISoundPlayer {
public:
    virtual ~UISoundPlayer() = default;
    virtual void Play(UISound sound) = 0;

    static UISoundPlayer* Current() { return current_; }
    static void SetCurrent(UISoundPlayer* player) { current_ = player; }
    // Plays through the registered player, if any.
    static void PlayIfPresent(UISound sound) {
        if (current_) current_->Play(sound);
    }

private:
    static inline UISoundPlayer* current_ = nullptr;
};
