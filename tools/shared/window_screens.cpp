/*
 * Gets the game past the popups of a first start and through home's tutorial by clicking what is
 * active on screen. Both public functions poll the live UI and leave it to the player to run
 * frames, so the game advances only inside its waits, shots and clicks. Popups and buttons are
 * looked up afresh on each pass, since an answer can change what is up.
 */
#include "tools/shared/window_screens.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "game/frontend/screens/pup_age.h"
#include "game/frontend/screens/rewards/ui_daily_reward.h"
#include "game/frontend/screens/tutorial/tutorial_home.h"
#include "game/frontend/screens/ui_language.h"
#include "platform/loop/runtime.h"
#include "platform/scene/transform.h"

namespace window_screens {

namespace {

engine::Button* ButtonOf(const engine::WeakRef<engine::GameObject>& object) {
    return object && object->activeInHierarchy() ? object->GetComponent<engine::Button>() : nullptr;
}

// Done wins as soon as it is active. Before that a row is picked only if asked for and none is
// selected yet, so a later pass doesn't pick again; null means nothing to press now.
engine::Button* LanguageAnswer(UILanguage& language, bool picksLanguage) {
    if (engine::Button* done = ButtonOf(language.btnDone)) return done;
    if (!picksLanguage || language.isSelected || !language.Languages) return nullptr;
    for (engine::Button* row :
         language.Languages->gameObject().GetComponentsInChildren<engine::Button>())
        if (row->IsInteractable() && row->gameObject().activeInHierarchy()) return row;
    return nullptr;
}

}  // namespace

bool UntilPastFirstScreens(WindowPlayer& player, const std::function<bool()>& done, float seconds,
                           bool picksLanguage) {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0f);
    // The limit is tested only between passes, so an answer begun just before it still runs its
    // 1.8 s of waits.
    while (SDL_GetTicks64() < deadline) {
        UIManager* ui = UIManager::Instance();
        engine::Button* press = nullptr;
        std::string which;
        if (ui && PopupUp(ui->pupSelectLanguage)) {
            if (auto* language = dynamic_cast<UILanguage*>(ui->pupSelectLanguage.get()))
                press = LanguageAnswer(*language, picksLanguage);
            which = "language";
        } else if (ui && PopupUp(ui->pupSelectAge)) {
            if (auto* age = dynamic_cast<PupAge*>(ui->pupSelectAge.get())) {
                press = ButtonOf(age->btnDone);
                // With no done button up, one step makes a selection; `isSelected` then keeps
                // later passes from stepping further.
                if (!press && age->btnNext && ActiveButton(age->btnNext) && !age->isSelected)
                    press = age->btnNext.get();
            }
            which = "age";
        } else if (ui && PopupUp(ui->popupDailyReward)) {
            if (auto* calendar = dynamic_cast<UIDailyRewardListView*>(ui->popupDailyReward.get()))
                if (ActiveButton(calendar->btnClaim)) press = calendar->btnClaim.get();
            which = "calendar";
        }
        if (press) {
            std::printf("NOTE the first start asks: %s; answering\n", which.c_str());
            player.Wait(0.8f);
            player.Shot("04b-" + which);
            // The calendar's medium rectangle can cover the middle of its claim button.
            player.ClickAt(press->gameObject(), which == "calendar" ? 0.12f : 0.5f, 0.5f);
            player.Wait(1.0f);
            continue;
        }
        // Also reached when a popup is up with nothing to press, which gives it frames to change
        // or close by itself. The half-second slice lets a new popup be noticed soon.
        if (player.Until(done, 0.5f)) return true;
    }
    return done();
}

bool TapThroughHomeTutorial(WindowPlayer& player, const std::string& shot, float seconds) {
    const auto up = []() -> TutorialHome* {
        TutorialHome* shown = engine::Runtime::Current().FindObjectOfType<TutorialHome>(true);
        return shown && shown->gameObject().activeInHierarchy() ? shown : nullptr;
    };
    if (!player.Until([&] { return up() != nullptr; }, seconds)) return false;
    std::printf("NOTE home shows a tutorial; following it\n");
    player.Wait(1.2f);
    player.Shot(shot);
    // The cap of eight taps keeps a tutorial that never closes from looping forever; the check
    // below then fails.
    for (int taps = 0; taps < 8 && up(); ++taps) {
        // `up()` is asked again every frame because the tutorial may vanish while its button is
        // awaited.
        if (!player.Until([&] { return up() && ActiveButton(up()->pressBtn); }, 3.0f)) break;
        player.Click(*up()->pressBtn);
        player.Wait(1.5f);
    }
    player.Check(player.Until([&] { return up() == nullptr; }, 5.0f),
                 "the home tutorial ends after its taps");
    return true;
}

}  // namespace window_screens
