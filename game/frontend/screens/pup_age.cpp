/*
 * Runs a popup with a stepped number and a timer. Enabling it resets the timer and the selection,
 * Update advances the timer and hides the popup once it runs out, and SetAge moves the number and
 * either stops or restarts the timer. The widgets are weak references, tested before use, so a
 * missing one is skipped.
 */
#include "game/frontend/screens/pup_age.h"

#include <cmath>
#include <string>

#include "game/app/data/data_manager.h"
#include "game/frontend/kit/ads_gateway.h"
#include "platform/core/format.h"
#include "platform/localization/localization.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void PupAge::Awake() {
    PopupBase::Awake();
    // OnEnable prints currentAge, so the default has to be in place before the number is first
    // shown.
    currentAge = defaultAge;
}

void PupAge::OnEnable() {
    currentTime = 0.0f;
    isSelected = false;
    if (engine::GameObject* done = btnDone.get()) done->SetActive(false);
    if (engine::Text* countdown = txtAutoClose.get())
        if (engine::Transform* parent = countdown->transform().parent())
            parent->gameObject().SetActive(true);
    if (engine::Text* age = txtAge.get()) age->SetText(std::to_string(currentAge));
}

void PupAge::OnDisable() {
    StopAllCoroutines();
}

void PupAge::_OnShowCompleted() {
    if (AdsGateway* ads = AdsGateway::Current()) ads->ShowMrec(Tolvane::MrecName::Mrec_Open, true);
}

void PupAge::_OnHideStart() {
    // Put away at start-up before it was ever up: no advert of its to hide.
    if (!everShown()) return;
    if (AdsGateway* ads = AdsGateway::Current()) ads->HideMrec(Tolvane::MrecName::Mrec_Open);
}

void PupAge::Update() {
    if (currentTime > TimeAutoClose) {
        // Asked once: a hide already under way is left to finish.
        if (isShow) Hide();
        return;
    }
    if (engine::Text* countdown = txtAutoClose.get()) {
        const std::string pattern = engine::Localization::Instance().Text("autoclose");
        // Rounded down to whole seconds: with a limit of 15 and 0.2 elapsed it shows 14.
        countdown->SetText(
            engine::Format(pattern, static_cast<int>(std::floor(TimeAutoClose - currentTime))));
    }
    // Time stops once an age has been picked, unless ForceAutoClose keeps it running.
    if (!isSelected || ForceAutoClose) currentTime += engine::Time::deltaTime();
}

void PupAge::SetAge(int offset) {
    if (!isSelected) {
        // The callback holds its own weak reference and tests it, since the button may be gone
        // when the delay ends.
        engine::WeakRef<engine::GameObject> done = btnDone;
        engine::DOVirtual::DelayedCall(
            TimeDelayDone,
            [done] {
                if (done) done->SetActive(true);
            },
            false);
    }
    isSelected = true;
    // A forced countdown starts again from zero at every step; otherwise the first step ends it
    // and its group is hidden.
    if (ForceAutoClose) {
        currentTime = 0.0f;
    } else if (engine::Text* countdown = txtAutoClose.get()) {
        if (engine::Transform* parent = countdown->transform().parent())
            parent->gameObject().SetActive(false);
    }
    currentAge += offset;
    // The buttons allow one step past each bound. With a minimum of 13, stepping down from 13
    // gives 12, which is shown as "<13" and disables the previous button; 36 likewise becomes
    // ">35".
    if (engine::Button* previous = btnPre.get()) previous->SetInteractable(currentAge >= minAge);
    if (engine::Button* next = btnNext.get()) next->SetInteractable(currentAge <= maxAge);
    if (engine::Text* age = txtAge.get()) {
        if (currentAge < minAge)
            age->SetText("<" + std::to_string(minAge));
        else if (currentAge > maxAge)
            age->SetText(">" + std::to_string(maxAge));
        else
            age->SetText(std::to_string(currentAge));
    }
}

void PupAge::OnChooseAge() {
    if (DataManager* data = DataManager::Instance; data && data->_player)
        data->_player->chooseAge = true;
    Hide();
}
