/*
 * Shows the state of a race and passes the player's touches on to it. Awake publishes the display
 * through two links, and the race side then calls the RaceHud overrides. OnInitRace resets the
 * display for a race and hides the controls; OnReadyRace follows with the lap and player totals
 * and shows them. The drive buttons write to the input manager, while pausing goes through the
 * race controller and, if there is one, the pause screen. Widget references are weak and tested
 * before use, so a missing widget leaves the rest working.
 */
#include "game/race/display/ui_gameplay.h"

#include "game/frontend/kit/top_bar_title.h"

#include <string>

#include "game/app/data/data_manager.h"
#include "game/app/shared/helpers.h"
#include "game/app/shared/text_extension.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/screen_root.h"
#include "game/race/core/game_controller.h"
#include "game/race/core/route_controller_link.h"
#include "game/race/display/control_layout.h"
#include "game/race/display/custom_button_trigger.h"
#include "game/race/display/drive_button.h"
#include "game/race/display/infor_control.h"
#include "game/race/display/revive_rules.h"
#include "game/race/display/warning_control.h"
#include "game/race/drivers/input_manager.h"
#include "game/race/rules/race_ranking.h"
#include "game/race/tutorial/ingame_tutorial.h"
#include "platform/core/format.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::GameObject;

namespace {

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

// Into the anchor's place in the layout, so the place holds at whatever size the screen has; a
// world position read before the display's first layout would be the screen's centre.
void PlaceAt(engine::Transform& control, const engine::Transform& anchor) {
    auto* to = control.gameObject().GetComponent<engine::RectTransform>();
    const auto* from = anchor.gameObject().GetComponent<engine::RectTransform>();
    // Anchors and anchored position are relative to the parent, so copying them is right only
    // between siblings. Otherwise the world position is used.
    if (to && from && control.parent() == anchor.parent()) {
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetAnchoredPosition(from->anchoredPosition());
        return;
    }
    control.SetPosition(anchor.position());
}

// The data manager must not be null here; a missing player record falls back to the button scheme.
ControlType CurrentControlType(const DataManager* data) {
    return data->_player ? data->_player->controlType : ControlType::Button;
}

}  // namespace

void UIGameplay::Awake() {
    Singleton<UIGameplay>::Awake();
    // An instance the singleton did not register stops here, so it cannot replace the display
    // already published in the links.
    if (!IsRegistered()) return;
    RaceDisplayLink::SetCurrent(this);
    RaceHud::SetCurrent(engine::WeakRef<UIGameplay>(this));
}

void UIGameplay::OnDestroy() {
    // Each link is cleared only while it still points here, so a display published later keeps its
    // place.
    if (RaceDisplayLink::Current() == this) RaceDisplayLink::SetCurrent(nullptr);
    if (RaceHud::Current() == this) RaceHud::SetCurrent(nullptr);
    Singleton<UIGameplay>::OnDestroy();
}

void UIGameplay::OnEnable() {
    appStateService_ = engine::AdvertService::Current();
    if (appStateService_)
        appStateHandle_ = appStateService_->OnAppStateChanged.Subscribe(
            [this](engine::AppState state) { OnAppStateChanged(state); });
}

void UIGameplay::OnDisable() {
    // The stored service is compared with the current one before it is used, because it may have
    // been replaced or removed since OnEnable.
    if (appStateService_ && engine::AdvertService::Current() == appStateService_)
        appStateService_->OnAppStateChanged.Unsubscribe(appStateHandle_);
    appStateService_ = nullptr;
}

void UIGameplay::Start() {
    BindButton(pauseBtn.get(), [this] { OnPauseClick(); });
    BindButton(touchDriveBtn.get(), [this] { OnTouchDriveClick(); });
    if (!inputManager)
        inputManager = engine::Runtime::Current().FindObjectOfType<Ferrowin::InputManager>();
    BindDriveButtons();
}

void UIGameplay::BindDriveButtons() {
    // The handlers live in the buttons and may outlast this display, so they hold a weak
    // reference. The input manager is looked up at each press, which lets a manager assigned later
    // take effect.
    engine::WeakRef<UIGameplay> self(this);
    auto input = [self]() -> Ferrowin::InputManager* {
        return self ? self->inputManager.get() : nullptr;
    };
    auto bind = [](const engine::Component* at, std::function<void(bool)> onHold) {
        if (!at) return;
        if (auto* button = at->GetComponent<DriveButton>()) button->onHold = std::move(onHold);
    };
    auto bindObject = [](GameObject* at, std::function<void(bool)> onHold) {
        if (!at) return;
        if (auto* button = at->GetComponent<DriveButton>()) button->onHold = std::move(onHold);
    };
    bindObject(gasBtnTransform.get(), [input](bool held) {
        if (auto* in = input()) in->SetAccelMobile(held ? 1.0f : 0.0f);
    });
    bind(brakeBtnTransform.get(), [input](bool held) {
        if (auto* in = input()) in->SetBrakeMobile(held ? 1.0f : 0.0f);
    });
    // Letting one side go keeps a turn the other side has taken meanwhile.
    auto steer = [input](float side) {
        // If the target reads 1 when the left button (-1) is released, the values differ and the
        // right turn stays. If it still reads -1, steering returns to 0.
        return [input, side](bool held) {
            Ferrowin::InputManager* in = input();
            if (!in) return;
            if (held)
                in->SetSteerMobile(side);
            else if (in->MobileInputTarget.steerInput == side)
                in->SetSteerMobile(0.0f);
        };
    };
    bind(leftSteer.get(), steer(-1.0f));
    bind(rightSteer.get(), steer(1.0f));
    if (GameObject* group = nitroGroup.get()) {
        bindObject(group, [input](bool held) {
            if (auto* in = input()) in->SetBoostMobile(held);
        });
        if (auto* button = group->GetComponent<DriveButton>()) {
            engine::WeakRef<CustomButtonTrigger> trigger =
                group->GetComponent<CustomButtonTrigger>();
            // canClick is kept up to date by UpdateNitroProcess. A group without the trigger part
            // can be pressed at any time.
            button->canPress = [trigger] { return !trigger || trigger->canClick; };
        }
    }
}

// Pauses on the return from the background, not on leaving. A foreground report with no background
// report before it is ignored, and appPause is cleared even when a tutorial prevents the pause.
void UIGameplay::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Background) {
        appPause = true;
        return;
    }
    if (!appPause) return;
    appPause = false;
    if (!isUSeTutorial) OnPauseClick();
}

void UIGameplay::OnPauseClick() {
    GameController* race = gameController.get();
    if (!race) return;
    ScreenRoot* ui = ScreenRoot::Current();
    // This has to come before the isRace test below: OnResume acts only when isRace is false, and
    // in that state the test below would already have returned.
    if (!ui && race->isPause) {
        // No pause screen to come back from: the button itself resumes.
        ShowCountdown(0);
        OnResume();
        return;
    }
    if (!race->isRace()) return;
    ClearCached();
    race->PauseGame(true);
    if (ui)
        ui->OnPauseGame(true);
    else if (countdownText) {
        // The countdown text doubles as the pause notice here, and the ShowCountdown(0) above
        // hides it again on the resuming click.
        countdownText->SetText(ToUpperText(engine::Localization::Instance().Text("pause")));
        SetShown(countdownText.get(), true);
    }
}

void UIGameplay::OnResume() {
    GameController* race = gameController.get();
    if (race && !race->isRace()) race->PauseGame(false);
}

void UIGameplay::OnInitRace(GameController* _gameController, bool canAvitveNitro) {
    // A route controller handed over earlier through Init is kept; the link is just the fallback.
    if (!routeController) routeController = RouteControllerLink::Current();
    // An event race shows the countdown panel, other races show the lap and race time panels, so
    // the two sets swap together.
    const bool eventRace = routeController && routeController->raceType() != EventsType::None;
    SetShown(eventTimerText.get(), eventRace);
    SetShown(EventTimeObj.get(), eventRace);
    SetShown(LapObj.get(), !eventRace);
    SetShown(RaceTimeObj.get(), !eventRace);
    elapsedTime = 0.0f;
    timeDelay = 0.0f;
    // Rebuilt for each race so that no elapsed time is carried over, and so that colours changed
    // on this component are picked up.
    countdown_ = EventCountdown{startColor, middleColor, endColor, 0.0f, 0.0f};
    isUSeTutorial = false;
    gameController = _gameController;
    SetShown(inputGroup.get(), false);
    if (ingameTutorial) ingameTutorial->SetActiceUI(false);
    SetNitroShown(canAvitveNitro);
    SetUpButtonUI();
    ClearCached();
    const DataManager* data = DataManager::Instance;
    // Without a player record the total counts as 0, which is below 3 and gives 3 free revives.
    // With 5 wins and a remote setting of 1 the result is 1.
    const int totalWin = data && data->_player ? data->_player->userData.totalWin : 0;
    reviveFree = ReviveRules::FreeRevives(totalWin, data ? data->remoteConfig.InterCrash : 0);
    if (inforControl) inforControl->SetActveUI(false);
    SetShown(finishBoard.get(), false);
    SetShown(startSign.get(), false);
    ShowCountdown(0);
}

// The totals are stored first because SetLapText and SetRankText print them. Setting currentRank
// to 0 makes SetRankText(1) write even if the last race ended in first place: with 3 laps and 6
// players the texts read 1/3 and 1/6.
void UIGameplay::OnReadyRace(int _lap, int _playerCount) {
    totallap = _lap;
    totalPlayer = _playerCount;
    currentRank = 0;
    SetLapText(1);
    SetRankText(1);
    SetShown(inputGroup.get(), true);
}

// Arranges the controls for the scheme in the player record. If there is no data or no layout for
// the scheme, the present arrangement stays.
void UIGameplay::SetUpButtonUI() {
    ClearCached();
    DataManager* data = DataManager::Instance;
    if (!data) return;
    const std::optional<ControlLayout> layout = ControlLayouts::For(CurrentControlType(data));
    if (!layout) return;
    SetShown(gasBtnTransform.get(), layout->throttleShown);
    SetShown(buttonControllGroup.get(), layout->steeringShown);
    const engine::Transform* brakeAt =
        layout->brake == ControlAnchor::Front ? brakeFront.get() : brakeBelow.get();
    if (brakeBtnTransform && brakeAt) PlaceAt(*brakeBtnTransform, *brakeAt);
    const engine::Transform* nitroAt =
        layout->nitro == ControlAnchor::Front ? nitroFront.get() : nitroBelow.get();
    if (nitroGroup && nitroAt) PlaceAt(nitroGroup->transform(), *nitroAt);
    if (touchDriveText)
        touchDriveText->SetText(engine::Localization::Instance().Text(layout->touchDriveWord));
}

void UIGameplay::OnTouchDriveClick() {
    DataManager* data = DataManager::Instance;
    if (!data || !data->_player) return;
    // Kept in the player record, written with its next save.
    data->_player->controlType =
        ControlLayouts::Toggle(data->_player->controlType, lastControlType);
    SetUpButtonUI();
}

void UIGameplay::ClearCached() {
    if (inputManager) inputManager->ClearCached();
}

void UIGameplay::UpdateSpeed(float _speeed) {
    if (speedText) speedText->SetText(std::to_string(engine::Mathf::RoundToInt(_speeed)));
}

void UIGameplay::SetSpeedBar(float _value) {
    if (speedProgress) speedProgress->SetFillAmount(_value);
}

// Nitro becomes usable at a quarter of the gauge: 0.24 blocks the button and dims its icon to half
// alpha, 0.25 restores both.
void UIGameplay::UpdateNitroProcess(float _value) {
    if (nitroProgress) nitroProgress->SetFillAmount(_value);
    GameObject* group = nitroGroup.get();
    if (!group) return;
    const bool usable = _value >= kNitroUsable;
    // The cached parts are raw pointers, so they are trusted only while both the group and the
    // tree change counter match. The null nitroPartsOf_ forces the first lookup.
    if (group != nitroPartsOf_ || GameObject::treeChanges() != nitroPartsTree_) {
        nitroTrigger_ = group->GetComponent<CustomButtonTrigger>();
        nitroIcon_ =
            group->transform().childCount() > 0
                ? group->transform().GetChild(0)->gameObject().GetComponent<engine::Image>()
                : nullptr;
        nitroPartsOf_ = group;
        nitroPartsTree_ = GameObject::treeChanges();
    }
    if (nitroTrigger_) nitroTrigger_->canClick = usable;
    if (nitroIcon_) SetAlpha(nitroIcon_, usable ? 1.0f : 0.5f);
}

void UIGameplay::SetTimerText(float _time) {
    if (timerText) timerText->SetText(Helpers::FormatSeconds(_time));
}

void UIGameplay::SetEventTimerText(float _time) {
    // Each call advances the countdown by one frame's time, even with no text to show it on, so
    // calling this twice in a frame would run its look too fast.
    const EventCountdown::Look look = countdown_.Step(engine::Time::deltaTime());
    elapsedTime = countdown_.elapsedTime;
    timeDelay = countdown_.timeDelay;
    engine::Text* text = eventTimerText.get();
    if (!text) return;
    text->SetText(Helpers::FormatSeconds(EventCountdown::kRaceSeconds - _time));
    text->SetColor(look.color);
    // An empty value means that this step leaves the text's visibility as it is.
    if (look.visible) text->gameObject().SetActive(*look.visible);
}

void UIGameplay::SetLapText(int n) {
    if (lapText) lapText->SetText(engine::Format("{0}/{1}", n, totallap));
}

void UIGameplay::SetRankText(int _rank) {
    // A change of totalPlayer alone does not refresh the text; OnReadyRace resets currentRank for
    // that reason.
    if (_rank == currentRank) return;
    currentRank = _rank;
    if (rankText) rankText->SetText(engine::Format("{0}/{1}", _rank, totalPlayer));
}

// Kills the running count first so that two tweens do not write to the same text. The new count
// starts from the previous target, not from the number on screen: going from 50 to 80 starts at 50
// even if the count to 50 was cut short.
void UIGameplay::CountTo(engine::Text* text, int& last, int value) {
    if (!text || value == last) return;
    engine::Tweens::Kill(*text);
    // The first total counts up from zero rather than from "none shown".
    TextExtension::DONumber(text, kCountSeconds, static_cast<float>(last < 0 ? 0 : last),
                            static_cast<float>(value), {});
    last = value;
}

void UIGameplay::UpdateCoinText(int value) {
    CountTo(coinCollected.get(), lastCoin, value);
}

void UIGameplay::UpdateCashText(int value) {
    CountTo(cashCollected.get(), lastCash, value);
}

void UIGameplay::ShowInforLap(bool _isFinish) {
    if (inforControl) inforControl->ShowInfor(_isFinish);
}

void UIGameplay::ShowDirection(bool canShow, bool isLeft) {
    WarningControl* warnings = warningControl.get();
    if (!warnings) return;
    if (canShow)
        warnings->ShowDirection(isLeft);
    else
        warnings->HideDirection();
}

void UIGameplay::WarningWrongWay(bool canShow) {
    WarningControl* warnings = warningControl.get();
    if (!warnings) return;
    if (canShow)
        warnings->WarningWrongWay();
    else
        warnings->HideWarningWrongWay();
}

void UIGameplay::ActiveInputGroup() {
    SetShown(inputGroup.get(), true);
}

// The gauge's frame is the parent of its fill image and is switched separately from the button
// group, so both have to change together.
void UIGameplay::SetNitroShown(bool shown) {
    SetShown(nitroGroup.get(), shown);
    if (engine::Image* gauge = nitroProgress.get())
        if (engine::Transform* frame = gauge->transform().parent())
            frame->gameObject().SetActive(shown);
}

void UIGameplay::AvitveNitroGroup() {
    SetNitroShown(true);
}

void UIGameplay::OnNitroTutorial() {
    IngameTutorial* tutorial = ingameTutorial.get();
    if (!tutorial) return;
    // Set only once an overlay is known to exist. While it is set, coming back from the background
    // does not open the pause.
    isUSeTutorial = true;
    AvitveNitroGroup();
    // The scene's binding: the overlay points at the nitro button.
    tutorial->SetActiceUI(true);
    tutorial->TutorialUseNitro(nitroBtn.get());
}

void UIGameplay::OnTouchDriveTutorial() {
    IngameTutorial* tutorial = ingameTutorial.get();
    if (!tutorial) return;
    isUSeTutorial = true;
    tutorial->SetActiceUI(true);
    tutorial->TutorialTouchDrive(
        touchDriveBtn ? touchDriveBtn->gameObject().GetComponent<engine::RectTransform>()
                      : nullptr);
}

// Hides the overlay and leaves isUSeTutorial alone; SetTutorialShowing and OnInitRace change that
// flag.
void UIGameplay::TutorialActionDone() {
    if (ingameTutorial) ingameTutorial->SetActiceUI(false);
}

void UIGameplay::ShowCountdown(int seconds) {
    engine::Text* text = countdownText.get();
    if (!text) return;
    if (seconds <= 0) {
        text->gameObject().SetActive(false);
        return;
    }
    text->SetText(std::to_string(seconds));
    text->gameObject().SetActive(true);
    // A scale tween left from the previous number would fight the new one, so it is stopped before
    // the text jumps to 1.6 and shrinks back to 1 over 0.35 seconds.
    engine::Tweens::Kill(text->transform());
    text->transform().SetLocalScale(engine::Vector3::one() * 1.6f);
    engine::DOScale(text->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
}

void UIGameplay::ShowStartSign(bool show) {
    SetShown(startSign.get(), show);
}

// Controls, warnings and the start sign are hidden first, so they go away even when there is no
// race or no board to fill.
void UIGameplay::ShowResult() {
    SetShown(inputGroup.get(), false);
    if (warningControl) {
        SetShown(warningControl->directionGroup.get(), false);
        SetShown(warningControl->warningWayImage.get(), false);
    }
    SetShown(startSign.get(), false);
    GameController* race = gameController.get();
    if (!race || !finishRows) return;
    std::vector<FakePlayerData> rows;
    // The rows are copied, so sorting them by time does not reorder the race's own list.
    for (const auto& row : race->LiveRows()) rows.push_back(*row);
    RaceRanking::OrderByTime(rows);
    std::string names;
    std::string times;
    int place = 1;
    for (const FakePlayerData& row : rows) {
        // Names and times are two separate texts that line up only because each racer adds exactly
        // one line to both. The player's line is coloured through rich text tags.
        const std::string line = engine::Format("{0}.  {1}", place++, row.name);
        names += (row.isPlayer ? "<color=#FFC83D>" + line + "</color>" : line) + "\n";
        times += Helpers::FormatSeconds(row.time) + "\n";
    }
    finishRows->SetText(names);
    if (finishTimes) finishTimes->SetText(times);
    SetShown(finishBoard.get(), true);
}

void UIGameplay::SetDisplayVisible(bool visible) {
    SetShown(displayRoot.get(), visible);
}
