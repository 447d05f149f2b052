#pragma once

#include <string>
#include <vector>

#include "game/app/data/fake_player_data.h"
#include "game/frontend/kit/popup_base.h"
#include "platform/loop/routine.h"
#include "platform/math/color.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameData;
class RouteFlowLink;
class UIAnimBase;
class UIFinish;
class UIManager;
class UIRewardComplete;
struct EventLevelData;
struct LevelData;

// The race result screen: preparing it pays the race off through the data manager; showing it
// runs the finishing order, then the reward panel, then the way back to a menu or on to the
// next race.
class UIComplete : public PopupBase {
public:
    engine::WeakRef<UIFinish> uiFinish;
    engine::WeakRef<UIRewardComplete> uiRewardComplete;
    engine::WeakRef<engine::Image> BG;
    engine::Color bgColorWin{1, 1, 1, 1}, bgColorLose{1, 1, 1, 1};
    engine::WeakRef<engine::GameObject> rankWin, rankLose;
    engine::WeakRef<engine::Text> txtRanknum, txtRank;
    engine::WeakRef<engine::Button> btnHome, btnContinue;
    engine::WeakRef<engine::Text> txtBtnContinue;
    engine::WeakRef<engine::GameObject> iconNext, iconReplay, bar1, bar2;
    std::vector<engine::WeakRef<engine::GameObject>> starList;
    // Rebuilt when the screen starts from the stars that carry one.
    std::vector<engine::WeakRef<UIAnimBase>> starAnim;

    GameData* dataManager = nullptr;
    RouteFlowLink* routeController = nullptr;
    UIManager* uiManager = nullptr;
    std::string currentLevelString;

    bool _checkContinue = false, _checkAutoContinue = false;
    bool checkCompleteFirst = false;
    bool canWin = false;
    bool canNext = true;
    bool playAnimMode = false;
    int star = 0;
    int rank = 0;
    bool _checkPlay = false, _checkAutoPlay = false;
    // The result on screen is an event race's.
    bool isEvent = false;

    void Init(GameData* data, RouteFlowLink* router, UIManager* ui);

    // A normal race: pays it off and lays out the screen.
    void PrepareData(const LevelData* _level, const std::vector<FakePlayerData>& sortedList,
                     int _coinColelcted, int _cashCollected);
    // An event race.
    void PrepareDataEvent(const EventLevelData* _level,
                          const std::vector<FakePlayerData>& sortedList, int _coinColelcted,
                          int _cashCollected);

    // Leaves the screen by the continue rule.
    void NextAction();
    void ShowRewardComplete();

    void Start() override;
    void OnDisable() override;
    void _OnShowCompleted() override;
    void _OnHideStart() override;

private:
    void FillFinish(const std::vector<FakePlayerData>& sortedList, bool event);
    void ShowTitleAndButtons();
    void OnContinue();
    void OnHome();
    void RewardStep();
    void OpenMapChoice();
    void ShowEndOfRaceAdverts();
    void SetNativeBanner(bool show);
    int playerLevel() const;
    engine::Routine AutoContinue();
    engine::Routine ShowButtonsLater();
    engine::Routine AutoMapChoice();

    engine::RoutineHandle autoContinue_, delayShowButton_, autoPlay_;
};
