#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "game/frontend/kit/word_ids.h"
#include "platform/scene/weak_ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The full-screen cover while scenes load, during the start-up and while an app-open advert
// is awaited: a bar with its percent, a background picture taken in turn, and a tip that
// changes every 3 s.
class UILoading : public PopupBase {
public:
    engine::WeakRef<engine::Image> imageFill;
    engine::WeakRef<engine::Text> textFill;
    engine::WeakRef<engine::Image> imageBackground;
    std::vector<engine::SpritePtr> sprites;
    engine::WeakRef<engine::Text> status;
    std::vector<WordIDs> tipTricks;
    int indexSprite = 0;
    float statusLoop = 3.0f;
    float timeCountStatus = 0.0f;
    bool isLoading = true;

    static UILoading* instance() { return instance_.get(); }
    // A tip drawn at random; `tip1` without an instance or tips.
    static WordIDs TipTrick();
    // The percent text of a fill: its integer part, no rounding ("79%" for 0.799).
    static std::string PercentText(float fill);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void _OnShowCompleted() override;

    void ShowLoading(Action onDone, float duration, float amount, std::string statusText,
                     bool isStartGame);
    void SetProcess(Action onDone, float duration, float amount, std::string statusText);
    void HideLoading();
    void InitGame();

private:
    void SetProcessStartGame(Action onDone, float duration, std::string statusText);
    void Preamble(const std::string& statusText);
    void StopAnimations();
    void UpdateStatus();
    void CheckAdToShow();
    void StartGame();
    void CancelLoadAd();
    void StopOpenAdTimeOut();
    void SetFill(float fill);
    float fill() const;

    engine::Tweener fillTween_;
    engine::Tween openAdTimeOut_;
    static inline engine::WeakRef<UILoading> instance_;
};
