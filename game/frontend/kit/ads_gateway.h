#pragma once

#include <functional>
#include <string>

#include "game/frontend/kit/ad_types.h"
#include "platform/core/event.h"

// What the screens use of the advert controller. The advert controller implements it and
// registers itself while it lives; with none registered, callers go on as if no advert showed.
class AdsGateway {
public:
    virtual ~AdsGateway() = default;

    // The switch for the interstitial before the result screen.
    virtual bool UseAdmobInterCompleted() const = 0;
    // Shows the interstitial of `placement` when allowed; `onCompleted` runs exactly once, at
    // once when no advert shows, else when it closes or fails.
    virtual void ShowInter(const std::string& placement, std::function<void()> onCompleted) = 0;
    // A rewarded advert for `type`; an earned reward is reported through RewardCompleted.
    virtual void ShowReward(Tolvane::ADTYPE /*type*/, std::function<void()> /*onSuccess*/) {}
    virtual void HideMrec(Tolvane::MrecName /*name*/) {}
    // The earned-reward event that reward screens subscribe to while shown; null without one.
    virtual engine::Event<Tolvane::ADTYPE>* RewardCompleted() { return nullptr; }
    // A medium rectangle slot loaded ahead of the screen that shows it.
    virtual void LoadMrec(Tolvane::MrecName /*name*/) {}
    // A medium rectangle slot shown, reloading it when asked.
    virtual void ShowMrec(Tolvane::MrecName /*name*/, bool /*reload*/) {}

    // The registered controller, or null.
    static AdsGateway* Current() { return current_; }
    static void SetCurrent(AdsGateway* gateway) { current_ = gateway; }

private:
    static inline AdsGateway* current_ = nullptr;
};
