/*
 * Builds the language rows, follows the player's choice and closes the popup by itself when none
 * is made. Awake creates rows and ticks in the order of language.listLanguage, and that shared
 * index links a press, its tick and its language. OnSelectLanguage ends the automatic closing by
 * setting isSelected, while OnSaveLanguage records the choice, refreshes the texts and hides the
 * popup. Closing by timeout goes straight to Hide, so it records nothing.
 */
#include "game/frontend/screens/ui_language.h"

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
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// The countdown line: the word "autoclose" with the seconds left put in.
void ShowCountdown(engine::Text* text, float secondsLeft) {
    if (!text) return;
    const std::string pattern = engine::Localization::Instance().Text("autoclose");
    // Rounds down to whole seconds: 14.6 seconds left reads as 14.
    text->SetText(engine::Format(pattern, static_cast<int>(std::floor(secondsLeft))));
}

// A row's tick; without a picture for it, no tick at all.
void ShowTick(engine::Image* tick, const engine::SpritePtr& picture) {
    if (!tick) return;
    tick->SetSprite(picture);
    tick->SetEnabled(picture != nullptr);
}

template <class T>
T* ChildComponent(engine::Transform& row, int index) {
    // A row with fewer children than expected gives null, and the callers then leave that part
    // unfilled.
    if (index >= row.childCount()) return nullptr;
    return row.GetChild(index)->gameObject().GetComponent<T>();
}

}  // namespace

void UILanguage::Awake() {
    PopupBase::Awake();
    if (!LanguagePrefab || !Languages) return;
    for (size_t i = 0; i < language.listLanguage.size(); ++i) {
        const LanguageModel& model = language.listLanguage[i];
        engine::GameObject& row = engine::Instantiate(LanguagePrefab, Languages.get());
        if (auto* flag = ChildComponent<engine::Image>(row.transform(), 0))
            flag->SetSprite(engine::Sprites::Load(model.thumb));
        if (auto* name = ChildComponent<engine::Text>(row.transform(), 1))
            name->SetText(model.name);
        auto* tick = ChildComponent<engine::Image>(row.transform(), 2);
        ShowTick(tick, tickOff);
        // Added even when the row has no tick image, since OnSelectLanguage matches ticks_ to
        // languages by position.
        ticks_.emplace_back(tick);
        if (auto* button = row.GetComponent<engine::Button>()) {
            // The listener belongs to the row's button, so it holds the popup weakly and checks it
            // before use. The index is copied, as the loop variable is gone by the time of a
            // press.
            engine::WeakRef<UILanguage> self(this);
            const int index = static_cast<int>(i);
            button->onClick.AddListener([self, index] {
                if (self) self->OnSelectLanguage(index);
            });
        }
    }
}

void UILanguage::OnEnable() {
    // Each enabling starts a fresh countdown and hides the done button until a choice is made
    // again.
    currentTime = 0.0f;
    isSelected = false;
    if (engine::GameObject* done = btnDone.get()) done->SetActive(false);
    if (engine::Text* countdown = txtAutoClose.get()) countdown->gameObject().SetActive(true);
}

void UILanguage::_OnShowCompleted() {
    if (AdsGateway* ads = AdsGateway::Current()) ads->ShowMrec(Tolvane::MrecName::Mrec_Open, true);
}

void UILanguage::_OnHideStart() {
    // Put away at start-up before it was ever up: no advert of its to hide.
    if (!everShown()) return;
    if (AdsGateway* ads = AdsGateway::Current()) ads->HideMrec(Tolvane::MrecName::Mrec_Open);
    StopAllCoroutines();
}

void UILanguage::Update() {
    currentTime += engine::Time::deltaTime();
    ShowCountdown(txtAutoClose.get(), timeAutoClose - currentTime);
    // Asked once: a hide already under way is left to finish.
    if (!isSelected && currentTime > timeAutoClose && isShow) Hide();
}

void UILanguage::OnSelectLanguage(int _lang) {
    if (_lang < 0 || static_cast<size_t>(_lang) >= language.listLanguage.size()) return;
    // The first choice alone schedules the done button. With the default delay of 2 seconds, a
    // choice at 3 seconds brings it up at 5, and changing the choice at 4 neither delays it nor
    // schedules a second call.
    if (!isSelected) {
        engine::WeakRef<engine::GameObject> done = btnDone;
        engine::DOVirtual::DelayedCall(
            timeDelayDone,
            [done] {
                if (done) done->SetActive(true);
            },
            false);
    }
    isSelected = true;
    if (engine::Text* countdown = txtAutoClose.get()) countdown->gameObject().SetActive(false);
    currentLanguage = _lang;
    for (size_t i = 0; i < ticks_.size(); ++i)
        ShowTick(ticks_[i].get(), static_cast<int>(i) == _lang ? tickOn : tickOff);
    if (engine::Text* title = titleText.get()) {
        engine::Localization& texts = engine::Localization::Instance();
        texts.SetLanguage(language.listLanguage[static_cast<size_t>(_lang)].language);
        // The title is read again at once as a preview of the language; the general refresh of
        // texts waits for OnSaveLanguage.
        title->SetText(texts.Text("language"));
    }
}

void UILanguage::OnSaveLanguage() {
    if (DataManager* data = DataManager::Instance; data && data->_player) {
        data->_player->chooseLang = true;
        data->Save(false);
    }
    // Every text follows the language chosen, the first one of the list included.
    engine::Localization& texts = engine::Localization::Instance();
    // Guards against an empty list, where the default index 0 has no entry. A negative index would
    // turn into a huge unsigned value and fail the test too.
    if (static_cast<size_t>(currentLanguage) < language.listLanguage.size())
        texts.SetLanguage(language.listLanguage[static_cast<size_t>(currentLanguage)].language);
    texts.RefreshTexts();
    Hide();
}
