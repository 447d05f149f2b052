/*
 * Shows the result of a race on two pages, the finish table and then the rewards, and leads on to
 * the next screen. PrepareData or PrepareDataEvent works out the payoff and fills both pages;
 * _OnShowCompleted then plays the stars and starts a timer. The continue button or that timer
 * opens the reward page, and from there the button leads to NextAction. Each automatic step has a
 * pair of flags, one for the player and one for the timer, so that whichever comes first keeps the
 * other from repeating it.
 */
#include "game/frontend/screens/ui_complete.h"

#include "game/app/data/game_data.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/ui_anim_base.h"
#include "game/frontend/kit/ui_toast.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/race_payoff.h"
#include "game/frontend/screens/random_scale_reward.h"
#include "game/frontend/screens/result_rules.h"
#include "game/frontend/screens/ui_finish.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/frontend/screens/ui_popup_buy_car.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "platform/core/format.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kAutoContinueSeconds = 3.0f;
constexpr float kButtonsBackSeconds = 2.0f;
// Counted from the return of the buttons, so at normal game speed the map choice opens 2 + 2 = 4
// seconds after the reward page.
constexpr float kAutoMapChoiceSeconds = 2.0f;

void Click() {
    if (SoundFX* fx = SoundFX::Instance()) fx->ClickSnd();
}

void Toast(const std::string& text) {
    if (UIToast* toast = UIToast::Instance())
        toast->Toast(text, true, ToastType::Notice, 0.5f, false, true);
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetObjectActive(const engine::WeakRef<T>& part, bool active) {
    if (part) part->gameObject().SetActive(active);
}

}  // namespace

// Has to run before the Prepare methods: without the game data they only work out rewards from the
// player's row, and without the UI manager there is no bike offer.
void UIComplete::Init(GameData* data, RouteFlowLink* router, UIManager* ui) {
    dataManager = data;
    routeController = router;
    uiManager = ui;
    if (uiRewardComplete && uiRewardComplete->randomScaleReward)
        uiRewardComplete->randomScaleReward->dataManager = data;
}

void UIComplete::Start() {
    BindButton(btnContinue.get(), [this] { OnContinue(); });
    BindButton(btnHome.get(), [this] { OnHome(); });
    // Cleared first so a repeated Start adds no duplicates. Stars without an animation are left
    // out, so indices here can differ from those in starList.
    starAnim.clear();
    for (const auto& object : starList)
        if (object)
            if (UIAnimBase* anim = object->GetComponent<UIAnimBase>()) starAnim.emplace_back(anim);
}

// Without game data the rewards come from the player's row alone and the progression keeps its
// defaults. A null level counts as id 0 with no reward or experience.
void UIComplete::PrepareData(const LevelData* _level, const std::vector<FakePlayerData>& sortedList,
                             int _coinColelcted, int _cashCollected) {
    ShowEndOfRaceAdverts();
    isEvent = false;
    rank = 0;
    star = 0;
    NormalRacePayoff payoff;
    if (dataManager) {
        payoff = PayNormalRace(*dataManager, _level, sortedList, _coinColelcted, _cashCollected);
        currentLevelString = std::string(EnumName(dataManager->currentModeType)) + "_" +
                             std::to_string(_level ? _level->id : 0);
    } else if (const FakePlayerData* player = FindPlayerRow(sortedList)) {
        payoff.rewards = NormalRaceRewards(*player, _coinColelcted, _level ? _level->reward : 0);
    }
    rank = payoff.rewards.rank;
    star = payoff.rewards.star;
    checkCompleteFirst = false;
    canNext = payoff.progression.canNext;
    playAnimMode = payoff.progression.playAnimMode;
    // A lower rank is better, so the player wins at or above the required place. Without game data
    // the limit comes from a default RemoteConfig.
    canWin = dataManager ? payoff.canWin : rank <= RemoteConfig{}.MinRankToWin;

    FillFinish(sortedList, false);
    if (uiRewardComplete) {
        // The first value is the collected coins plus 100 for each unit of playerReward: 50 coins
        // and a playerReward of 3 give 350.
        uiRewardComplete->SetData(_coinColelcted + payoff.rewards.playerReward * 100,
                                  _level ? _level->reward : 0, payoff.rewards.totalReward,
                                  _level ? _level->expReward : 0, _coinColelcted, _cashCollected);
        uiRewardComplete->gameObject().SetActive(false);
    }
    if (uiManager)
        if (UIPopupBuyCar* offer = uiManager->popupBuyCar.get()) {
            // The offer keeps this callback, possibly longer than the screen exists, so it holds a
            // weak reference and does nothing once the screen is gone.
            engine::WeakRef<UIComplete> self(this);
            offer->SetData([self] {
                if (self) self->NextAction();
            });
        }
    // One message at most: a newly unlocked mode goes before the notice that all modes are done.
    if (payoff.progression.unlockedMode)
        Toast(ToUpperText(engine::Format(LocalizedWord(WordIDs::toastunlockmode),
                                         *payoff.progression.unlockedMode)));
    else if (payoff.progression.allModesDone)
        Toast(LocalizedWord(WordIDs::toastunlockallmode));
}

void UIComplete::PrepareDataEvent(const EventLevelData* _level,
                                  const std::vector<FakePlayerData>& sortedList, int _coinColelcted,
                                  int _cashCollected) {
    ShowEndOfRaceAdverts();
    isEvent = true;
    rank = 0;
    star = 0;
    const EventsType kind = routeController ? routeController->raceType() : EventsType::EventE;
    EventRacePayoff payoff;
    if (dataManager)
        payoff =
            PayEventRace(*dataManager, kind, _level, sortedList, _coinColelcted, _cashCollected);
    else if (const FakePlayerData* player = FindPlayerRow(sortedList))
        payoff.rewards = EventRaceRewards(*player, _coinColelcted, _level ? _level->reward : 0);
    currentLevelString =
        std::string(EnumName(kind)) + "_" + std::to_string(_level ? _level->id : 0);
    rank = payoff.rewards.rank;
    star = payoff.rewards.star;
    checkCompleteFirst = false;
    // An event counts as won at any rank, so the title takes the winning look and the continue
    // button never turns into replay.
    canWin = true;
    canNext = true;
    playAnimMode = false;
    FillFinish(sortedList, true);
    if (uiRewardComplete) {
        uiRewardComplete->SetData(payoff.rewards.playerReward, _level ? _level->reward : 0,
                                  payoff.rewards.totalReward, _level ? _level->expReward : 0,
                                  _coinColelcted, _cashCollected);
        uiRewardComplete->gameObject().SetActive(false);
    }
}

// The place in sortedList becomes the row index. The title is set in between, so rank, star and
// canWin have to be final before this call.
void UIComplete::FillFinish(const std::vector<FakePlayerData>& sortedList, bool event) {
    if (uiFinish) {
        for (size_t i = 0; i < sortedList.size(); ++i)
            uiFinish->SetData(sortedList[i], static_cast<int>(i), event);
    }
    ShowTitleAndButtons();
    if (uiFinish) {
        uiFinish->FillData(static_cast<int>(sortedList.size()));
        uiFinish->gameObject().SetActive(true);
    }
}

// Also puts back the buttons, icons and bars that the reward page of an earlier race may have
// changed.
void UIComplete::ShowTitleAndButtons() {
    if (BG) BG->SetColor(canWin ? bgColorWin : bgColorLose);
    SetActive(rankWin, canWin);
    SetActive(rankLose, !canWin);
    if (txtRanknum) txtRanknum->SetText(std::to_string(rank));
    if (txtRank) txtRank->SetText(RankSuffix(rank));
    // With three star objects and a result of 2, the first two are shown and the third hidden. A
    // star count above the number of objects leaves them all as they were.
    if (!starList.empty() && static_cast<size_t>(star) <= starList.size()) {
        for (size_t i = 0; i < starList.size(); ++i) {
            if (!starList[i]) continue;
            if (UIAnimBase* anim = starList[i]->GetComponent<UIAnimBase>()) anim->PreAnimIn();
            starList[i]->SetActive(static_cast<int>(i) < star);
        }
    }
    SetObjectActive(btnHome, false);
    SetObjectActive(btnContinue, true);
    if (txtBtnContinue) txtBtnContinue->SetText(ToUpperText(LocalizedWord(WordIDs::next)));
    SetActive(iconNext, true);
    SetActive(bar1, true);
    SetActive(iconReplay, false);
    SetActive(bar2, false);
}

void UIComplete::_OnShowCompleted() {
    for (size_t i = 0; i < starAnim.size() && static_cast<int>(i) < star; ++i)
        if (starAnim[i])
            starAnim[i]->AnimIn([] {
                if (SoundFX* fx = SoundFX::Instance()) fx->starSnd();
            });
    // All four flags start afresh for this result; a flag left from the last race would block its
    // timer or button. The old timer is stopped so that two do not run together.
    _checkContinue = false;
    _checkAutoContinue = false;
    _checkPlay = false;
    _checkAutoPlay = false;
    StopCoroutine(autoContinue_);
    autoContinue_ = StartCoroutine(AutoContinue());
}

engine::Routine UIComplete::AutoContinue() {
    co_await engine::WaitForSeconds(kAutoContinueSeconds);
    // The player was faster and the reward page is already open.
    if (_checkContinue) co_return;
    _checkAutoContinue = true;
    RewardStep();
}

// The button has two meanings: on the finish table it opens the rewards, and once
// checkCompleteFirst is set it leaves the result.
void UIComplete::OnContinue() {
    Click();
    if (checkCompleteFirst) {
        NextAction();
        return;
    }
    StopCoroutine(autoContinue_);
    if (_checkAutoContinue) return;
    _checkContinue = true;
    RewardStep();
}

void UIComplete::OnHome() {
    Click();
    // Home is the player's choice: the automatic map choice must not open over it.
    StopCoroutine(autoPlay_);
    _checkPlay = true;
    if (routeController) routeController->ShowHome();
}

// The bike offer goes over the reward page, after normal races only, from player level 3 and only
// when the offer holds a bike.
void UIComplete::RewardStep() {
    ShowRewardComplete();
    if (isEvent || playerLevel() < 3 || !uiManager) return;
    const UIPopupBuyCar* offer = uiManager->popupBuyCar.get();
    if (offer && !offer->currentCarNull) uiManager->ShowBuyCar({});
}

void UIComplete::ShowRewardComplete() {
    SetObjectActive(uiFinish, false);
    SetObjectActive(uiRewardComplete, true);
    SetObjectActive(btnHome, false);
    SetObjectActive(btnContinue, false);
    if (uiRewardComplete) uiRewardComplete->PlayAnimText();
    if (routeController) routeController->CheckToSoRateApp();
    // Restarting the wait keeps an earlier one from bringing the buttons back too soon.
    StopCoroutine(delayShowButton_);
    delayShowButton_ = StartCoroutine(ShowButtonsLater());
    // From here on a press of the continue button runs NextAction.
    checkCompleteFirst = true;
    if (txtBtnContinue)
        txtBtnContinue->SetText(
            ToUpperText(LocalizedWord(canWin ? WordIDs::next : WordIDs::replay)));
    // Only a lost race needs the switch; ShowTitleAndButtons has already set the icons for next.
    if (!canWin) {
        SetActive(iconNext, false);
        SetActive(bar1, false);
        SetActive(iconReplay, true);
        SetActive(bar2, true);
    }
}

engine::Routine UIComplete::ShowButtonsLater() {
    // Real time, so a slowed or stopped game clock does not hold the buttons back.
    co_await engine::WaitForSecondsRealtime(kButtonsBackSeconds);
    SetObjectActive(btnContinue, true);
    SetObjectActive(btnHome, true);
    // Exactly level 2: lower and higher levels wait for the player.
    if (playerLevel() == 2) {
        StopCoroutine(autoPlay_);
        autoPlay_ = StartCoroutine(AutoMapChoice());
    }
}

engine::Routine UIComplete::AutoMapChoice() {
    co_await engine::WaitForSeconds(kAutoMapChoiceSeconds);
    if (_checkPlay) co_return;
    // Set before opening, so that NextAction does not open the map choice a second time.
    _checkAutoPlay = true;
    OpenMapChoice();
}

// Reached from the continue button and from the bike offer's callback, so the timer is stopped
// here rather than in OnContinue.
void UIComplete::NextAction() {
    // Pressed on, the player has chosen: the automatic map choice must not follow them
    // to the next screen while it loads.
    StopCoroutine(autoPlay_);
    switch (NextRoute(isEvent, canWin, canNext, playerLevel())) {
        case ResultRoute::ShowEvent:
            if (routeController) routeController->OnShowEvent();
            return;
        case ResultRoute::SelectLevel:
            if (routeController) routeController->OnShowSelectLevel(playAnimMode);
            return;
        case ResultRoute::Restart:
            if (routeController) routeController->OnRestartGame();
            return;
        case ResultRoute::MapChoice:
            // The timer has already opened the map choice.
            if (_checkAutoPlay) return;
            _checkPlay = true;
            OpenMapChoice();
            return;
    }
}

// The callback captures the router and not this screen, so it does not depend on the screen still
// existing; the router has to outlive the popup. With a null router the restart does nothing.
void UIComplete::OpenMapChoice() {
    RouteFlowLink* router = routeController;
    auto restart = [router] {
        if (router) router->OnRestartGame();
    };
    // Without the map choice the next race starts on the current map.
    if (uiManager && uiManager->popupSelectMap)
        uiManager->ShowSelectMap(restart, {});
    else
        restart();
}

// Undoes ShowEndOfRaceAdverts, which both Prepare methods call first.
void UIComplete::_OnHideStart() {
    // Only a result that was up has an end-of-race advert to take down.
    if (!isShow) return;
    if (AdsGateway* ads = AdsGateway::Current()) ads->HideMrec(Tolvane::MrecName::Mrec_End_Level);
    SetNativeBanner(true);
}

// A timer that went on after the screen is switched off could open the reward page or the map
// choice over another screen.
void UIComplete::OnDisable() {
    StopCoroutine(delayShowButton_);
    StopCoroutine(autoContinue_);
    StopCoroutine(autoPlay_);
}

void UIComplete::ShowEndOfRaceAdverts() {
    if (AdsGateway* ads = AdsGateway::Current())
        ads->ShowMrec(Tolvane::MrecName::Mrec_End_Level, true);
    SetNativeBanner(false);
}

// Does nothing until the game is loaded, or while the remote setting is off, so the banner then
// stays as it is.
void UIComplete::SetNativeBanner(bool show) {
    if (!routeController || !routeController->gameLoaded()) return;
    if (dataManager && dataManager->remoteConfig.DecreaseNativeBanner)
        routeController->SetShowNativeBanner(show);
}

// Without a player record the level is 1, which is below the limits for both the automatic map
// choice and the bike offer.
int UIComplete::playerLevel() const {
    return dataManager && dataManager->_player ? dataManager->_player->playerLevel : 1;
}
