/*
 * Runs the loading cover: its picture, tips, progress bar and the adverts tied to start-up.
 * ShowLoading shows the cover and then takes one of two paths. SetProcess fills the bar and
 * reports back, while SetProcessStartGame ends in StartGame, which starts the UI through the
 * router and hides the cover. The bar's animations share the handle fillTween_, so the running one
 * is stopped before a path starts its own. Separately, OnEnable may start a timed wait for an
 * app-open advert, which ends in Update, in CancelLoadAd or when the cover is disabled.
 */
#include "game/frontend/screens/ui_loading.h"

#include <cmath>

#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/screens/ui_manager.h"
#include "game/services/ads_controller.h"
#include "platform/core/random.h"
#include "platform/loop/time.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// May be null, so callers test the result before using it.
Tolvane::AdsController* Ads() {
    return Tolvane::AdsController::Instance();
}

}  // namespace

WordIDs UILoading::TipTrick() {
    const UILoading* loading = instance();
    if (!loading || loading->tipTricks.empty()) return WordIDs::tip1;
    const int count = static_cast<int>(loading->tipTricks.size());
    return loading->tipTricks[static_cast<size_t>(engine::GlobalRandom().Range(0, count))];
}

std::string UILoading::PercentText(float fill) {
    // Rounds down, so 0.996 reads 99% and 100% appears once the bar is full.
    return std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "%";
}

void UILoading::Awake() {
    instance_ = this;
    PopupBase::Awake();
}

void UILoading::OnEnable() {
    PopupBase::OnEnable();
    // Drops a timer left from an earlier enabling, so that two cannot run at once.
    StopOpenAdTimeOut();
    if (Tolvane::AdsController* ads = Ads(); ads && ads->loadOpenAd) {
        // The app-open wait gives up after its time. Withdrawn when the wait ends otherwise,
        // so that it cannot hide a later cover.
        engine::WeakRef<UILoading> self(this);
        openAdTimeOut_ = engine::DOVirtual::DelayedCall(ads->TimeLoadOpenAds(), [self] {
            if (self) self->CancelLoadAd();
        });
    }
    SetFill(0.0f);
}

void UILoading::OnDisable() {
    StopOpenAdTimeOut();
    PopupBase::OnDisable();
}

void UILoading::StopOpenAdTimeOut() {
    if (openAdTimeOut_.IsActive()) openAdTimeOut_.Kill();
    openAdTimeOut_ = {};
}

void UILoading::OnDestroy() {
    StopAnimations();
    StopOpenAdTimeOut();
}

void UILoading::Update() {
    Tolvane::AdsController* ads = Ads();
    if (ads && ads->loadOpenAd && ads->OpenAdsReady()) {
        StopOpenAdTimeOut();
        // Cleared before the advert is shown, or the next Update would find the wait still open
        // and show it again.
        ads->loadOpenAd = false;
        ads->ShowAdmobOpenAds();
        Hide();
    }
}

void UILoading::_OnShowCompleted() {
    if (Tolvane::AdsController* ads = Ads()) ads->HideMrec();
}

float UILoading::fill() const {
    return imageFill ? imageFill->fillAmount() : 0.0f;
}

void UILoading::SetFill(float value) {
    if (imageFill) imageFill->SetFillAmount(value);
}

void UILoading::StopAnimations() {
    if (fillTween_.IsActive()) fillTween_.Kill();
    fillTween_ = {};
}

void UILoading::ShowLoading(Action onDone, float duration, float amount, std::string statusText,
                            bool isStartGame) {
    if (!instance()) return;
    if (!sprites.empty()) {
        // Wraps before use, so the index stays valid even if the list has changed size: with 3
        // pictures, successive calls show 0, 1, 2, and then 3 % 3 gives 0 again.
        indexSprite %= static_cast<int>(sprites.size());
        if (imageBackground) imageBackground->SetSprite(sprites[static_cast<size_t>(indexSprite)]);
        ++indexSprite;
    }
    StopAnimations();
    if (statusText.empty()) statusText = LocalizedWord(TipTrick());
    engine::WeakRef<UILoading> self(this);
    Show({}, [self, onDone, duration, amount, statusText, isStartGame] {
        if (!self) return;
        // The start-up path does not reset the bar here, so it goes on from the fill it has at
        // this point; the other path begins at 0.
        if (isStartGame) {
            self->SetProcessStartGame(onDone, duration, statusText);
        } else {
            self->SetFill(0.0f);
            self->SetProcess(onDone, duration, amount, statusText);
        }
    });
}

void UILoading::Preamble(const std::string& statusText) {
    timeCountStatus = 0.0f;
    isLoading = true;
    StopAnimations();
    if (status) status->SetText(statusText.empty() ? LocalizedWord(TipTrick()) : statusText);
}

void UILoading::SetProcess(Action onDone, float duration, float amount, std::string statusText) {
    if (!instance()) return;
    Preamble(statusText);
    if (!imageFill) return;
    engine::WeakRef<UILoading> self(this);
    fillTween_ = engine::DOFillAmount(*imageFill, amount, duration)
                     .OnUpdate([self] {
                         if (self) self->UpdateStatus();
                     })
                     .OnComplete([self, onDone] {
                         // Cleared before onDone, because onDone may start another process, whose
                         // Preamble sets isLoading again; clearing it afterwards would undo that.
                         if (self) self->isLoading = false;
                         if (onDone) onDone();
                     });
}

void UILoading::SetProcessStartGame(Action onDone, float duration, std::string statusText) {
    if (!instance()) return;
    Preamble(statusText);
    if (!imageFill) return;
    engine::WeakRef<UILoading> self(this);
    fillTween_ = engine::DOFillAmount(*imageFill, 1.0f, duration)
                     .OnUpdate([self] {
                         if (self) self->CheckAdToShow();
                     })
                     .OnComplete([self, onDone] {
                         if (onDone) onDone();
                         if (self) self->StartGame();
                     });
}

void UILoading::UpdateStatus() {
    timeCountStatus += engine::Time::deltaTime();
    // Once statusLoop seconds have passed, a new tip replaces the text, including one passed in by
    // the caller.
    if (timeCountStatus >= statusLoop) {
        if (status) status->SetText(LocalizedWord(TipTrick()));
        timeCountStatus = 0.0f;
    }
    if (textFill) textFill->SetText(PercentText(fill()));
}

void UILoading::CheckAdToShow() {
    UpdateStatus();
    // Checked on each update of the start-up fill, so the game can start before the bar is full
    // once adCount reaches 2.
    if (Tolvane::AdsController* ads = Ads(); isLoading && ads && ads->adCount >= 2) StartGame();
}

void UILoading::StartGame() {
    // Reached both from CheckAdToShow and from the end of the fill; the flag lets the first call
    // through and turns away a repeat.
    if (!isLoading) return;
    isLoading = false;
    StopAnimations();
    if (Tolvane::AdsController* ads = Ads(); ads && ads->UseAdmobInterSplash())
        ads->ShowInterSplash({});
    if (!imageFill) return;
    engine::WeakRef<UILoading> self(this);
    // Takes the bar from wherever it stands to full in half a second, which closes the gap after
    // an early start.
    fillTween_ = engine::DOFillAmount(*imageFill, 1.0f, 0.5f)
                     .OnUpdate([self] {
                         if (self) self->UpdateStatus();
                     })
                     .OnComplete([self] {
                         // The UI is started while the cover is still up, and the cover is hidden
                         // after that.
                         if (RouteFlowLink* router = RouteFlowLink::Current())
                             router->StartUIStup();
                         if (self) self->HideLoading();
                     });
}

void UILoading::HideLoading() {
    if (!instance()) return;
    isLoading = false;
    StopAnimations();
    Hide();
}

void UILoading::InitGame() {
    SetFill(0.0f);
    // Creeps to a quarter of the bar over 6 seconds. The handle is kept so that the next
    // StopAnimations can end it before a real process fills the bar.
    if (imageFill) fillTween_ = engine::DOFillAmount(*imageFill, 0.25f, 6.0f);
}

void UILoading::CancelLoadAd() {
    // Runs as the timer's own callback, so the handle is just dropped, with nothing left to kill.
    openAdTimeOut_ = {};
    if (Tolvane::AdsController* ads = Ads()) ads->loadOpenAd = false;
    if (UIManager* ui = UIManager::Instance()) ui->LoadingAds(false);
}
