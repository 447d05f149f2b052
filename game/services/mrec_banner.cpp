/*
 * Keeps one medium-rectangle advert loaded, placed and shown or hidden on request. LoadMrecBanner
 * picks a unit id, replaces the old view and subscribes handlers that finish the load or try the
 * next id. The handlers and ShowMrecBanner share showMrec, so an advert that arrives late still
 * follows the last show or hide request. The slot must be owned by a shared_ptr, because loading
 * takes a weak pointer to it, and nothing loads or shows until controller is set.
 */
#include "game/services/mrec_banner.h"

#include <algorithm>
#include <cmath>

#include "game/services/ad_waterfall.h"
#include "game/services/admob_inter.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/ui/screen.h"

namespace Tolvane {

namespace {}  // namespace

void MrecBanner::Log(const std::string& rest) const {
    if (controller && controller->logDebug)
        engine::Log::Info(logPrefix + "Admob " + Mrec_name() + rest);
}

// Both sides are raised to at least 1, so a screen reported as zero cannot cause a division by
// zero. A 1080 by 1920 screen gives about 1.78 in either orientation.
float MrecBanner::ScreenRatio() {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return std::max(w / h, h / w);
}

void MrecBanner::LoadMrecBanner(bool reset) {
    if (!controller) return;
    // The age is counted from the request, not from the moment the advert arrived, since timeLoad
    // is set when loading begins.
    if (isAvailable && !ForceLoadOnCall && !isDisplayed && SecondsSince(timeLoad) < timeExpire)
        return;
    // A fresh request gives way to one in flight. A retry from the failure handler passes false,
    // so it gets through while isLoading is still true.
    if (reset && isLoading) return;
    if (reset) mrecRetry = 0;
    engine::AdvertService* sdk = controller->Sdk();
    const std::optional<std::string> next = NextUnitId(
        mrec_android, mrecRetry, cappingFail, failCount, timeLoad, cappingTime, sdk, isLoading);
    // Leaving here keeps the present view, because the old one is destroyed only once there is an
    // id to request.
    if (!next) return;
    const std::string& id = *next;
    isLoading = true;
    timeLoad = engine::CurrentClock().Now();
    if (mrecBanner) {
        isAvailable = false;
        mrecBanner->Destroy();
        mrecBanner = nullptr;
    }
    Log(" request: " + id);
    FirebaseLogger::BannerCall(Mrec_name(), "");
    mrecBanner = sdk->CreateBanner(engine::AdFormat::MediumRectangle, TrimmedUnitId(id),
                                   engine::AdPosition::BottomLeft);
    // The handlers hold the slot weakly, so a subscription does not keep it alive. The raw view
    // pointer is only compared, never dereferenced, as the view may be gone by then.
    std::weak_ptr<MrecBanner> weak = weak_from_this();
    const engine::BannerView* view = mrecBanner.get();
    mrecBanner->OnBannerAdLoaded.Subscribe([weak, view] {
        auto self = weak.lock();
        if (!self || !self->controller) return;
        self->controller->ExecuteAction([weak, view] {
            auto unit = weak.lock();
            // Slot and view are tested again inside the action, so the result of a view that has
            // since been replaced cannot change the state of the new one.
            if (!unit || unit->mrecBanner.get() != view) return;  // a replaced banner
            unit->Log(" load success");
            FirebaseLogger::BannerReady(unit->Mrec_name(), "");
            unit->failCount = 0;
            unit->isDisplayed = false;
            unit->isAvailable = true;
            if (unit->showMrec)
                unit->mrecBanner->Show();
            else
                unit->mrecBanner->Hide();
            unit->controller->LoadMrecSuccess(unit->mrecName);
            unit->isLoading = false;
        });
    });
    mrecBanner->OnBannerAdLoadFailed.Subscribe([weak, view](const engine::AdError& error) {
        auto self = weak.lock();
        if (!self || !self->controller) return;
        self->controller->ExecuteAction([weak, view, error] {
            auto unit = weak.lock();
            if (!unit || unit->mrecBanner.get() != view) return;
            unit->Log(" load fail, message: " + error.message);
            FirebaseLogger::BannerCallFail(unit->Mrec_name(), std::to_string(error.code), "");
            ++unit->failCount;
            // The size is cast before subtracting, so an empty list gives -1 instead of wrapping
            // to a huge unsigned number. With three ids, a failure at index 0 or 1 moves on to the
            // next id, and a failure at index 2 is reported to the controller.
            if (unit->mrecRetry < static_cast<int>(unit->mrec_android.size()) - 1) {
                ++unit->mrecRetry;
                unit->LoadMrecBanner(false);
            } else {
                unit->controller->LoadMrecFail(unit->mrecName);
                unit->isLoading = false;
            }
        });
    });
    mrecBanner->OnAdPaid.Subscribe([weak](const engine::AdPaidValue& value) {
        if (auto self = weak.lock(); self && self->controller) self->controller->OnAdPaid(value);
    });
    SetBannerPos(mrecBanner.get(), mrec_pos, mrec_offset);
    mrecBanner->LoadAd();
    // A new view starts out hidden; the success handler or ShowMrecBanner brings it up.
    mrecBanner->Hide();
}

void MrecBanner::ShowMrecBanner(bool reload, RectanglePosition showPos) {
    if (!controller || controller->DisabledAds() || !controller->UseAdmobMrec()) {
        if (mrecBanner) mrecBanner->Hide();
        return;
    }
    // Set before looking for a view, so an advert that finishes loading later shows itself.
    showMrec = true;
    Log(" show: " + NameOf(showPos));
    if (showPos == RectanglePosition::None) showPos = mrec_pos;
    if (mrecBanner) {
        isDisplayed = true;
        SetBannerPos(mrecBanner.get(), showPos, mrec_offset);
        mrecBanner->Show();
    } else if (reload) {
        LoadMrecBanner(true);
    }
}

// Clearing showMrec also keeps an advert still loading out of sight when it arrives. The view is
// kept, so the next show needs no new request.
void MrecBanner::HideMrecBanner() {
    showMrec = false;
    Log(" hide");
    if (mrecBanner) mrecBanner->Hide();
}

// Corners, Top and Center use the service's own anchors and ignore the offset. Left, Right and
// Bottom are computed as coordinates from the top left, where a positive second offset moves the
// view up.
void MrecBanner::SetBannerPos(engine::BannerView* view, RectanglePosition position,
                              std::pair<int, int> offset) const {
    if (!view) return;
    engine::AdvertService* sdk = controller ? controller->Sdk() : nullptr;
    float scale = sdk ? sdk->DeviceScale() : 0.0f;
    if (scale == 0.0f) scale = 2.8125f;
    float W = sdk ? sdk->DeviceSafeWidth() : 0.0f;
    if (W == 0.0f) W = 384.0f;
    const bool wide = engine::Screen::width() > engine::Screen::height();
    // The height is derived from the safe width and the screen ratio. With the fallback width of
    // 384 on a 1080 by 1920 screen it is about 682. A view of 300 by 250 units then leaves right
    // at 84, bottom at 432 and middle at 216, so Bottom without an offset lands at (42, 432).
    const float H = wide ? W / ScreenRatio() : W * ScreenRatio();
    const int w = static_cast<int>(view->GetWidthInPixels() / scale);
    const int h = static_cast<int>(view->GetHeightInPixels() / scale);
    const int right = static_cast<int>(W - static_cast<float>(w));
    const int bottom = static_cast<int>(H - static_cast<float>(h));
    const int middle = bottom / 2;
    switch (position) {
        case RectanglePosition::Center:
            view->SetPosition(engine::AdPosition::Center);
            break;
        case RectanglePosition::Top:
            view->SetPosition(engine::AdPosition::Top);
            break;
        case RectanglePosition::TopLeft:
            view->SetPosition(engine::AdPosition::TopLeft);
            break;
        case RectanglePosition::TopRight:
            view->SetPosition(engine::AdPosition::TopRight);
            break;
        case RectanglePosition::BottomLeft:
            view->SetPosition(engine::AdPosition::BottomLeft);
            break;
        case RectanglePosition::BottomRight:
            view->SetPosition(engine::AdPosition::BottomRight);
            break;
        case RectanglePosition::Left:
            view->SetPosition(offset.first, middle - offset.second);
            break;
        case RectanglePosition::Right:
            view->SetPosition(right + offset.first, middle - offset.second);
            break;
        case RectanglePosition::Bottom:
            view->SetPosition(right / 2 + offset.first, bottom - offset.second);
            break;
        case RectanglePosition::None:
            break;
    }
}

}  // namespace Tolvane
