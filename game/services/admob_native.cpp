/*
 * Fetches native adverts by trying unit ids in order and fills a panel with the pictures and texts
 * of the one that loads. LoadNativeAd routes the loader's events through the controller's
 * ExecuteAction: a load goes to SetNativeAds, a failure to the next id. Pictures are checked by
 * Usable, resampled by Resize and turned into sprites by ShowPixels. AdmobNativeUI is the panel's
 * side: while enabled it listens for loads and clicks, and it handles the banner's click and the
 * Native_Inter countdown. AdmobNative must be owned by a shared_ptr, since its callbacks hold weak
 * pointers.
 */
#include "game/services/admob_native.h"

#include <algorithm>
#include <cmath>

#include "game/app/data/data_manager.h"
#include "game/services/ad_waterfall.h"
#include "game/services/admob_inter.h"
#include "game/services/ads_controller.h"
#include "game/services/firebase_logger.h"
#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_pixels.h"
#include "platform/ui/text.h"

namespace Tolvane {

namespace {

// Upper bound for the width of a scaled icon, so a very wide picture cannot ask for a huge buffer.
constexpr int kMaxIconWidth = 4 * AdmobNative::iconSizeW;

// Advert texts are shown as they are: no colour or size tags of our own text renderer.
void SetPlainText(engine::Text& text, const std::string& value) {
    text.SetSupportRichText(false);
    text.SetText(value);
}

// A picture with a size and all of its pixels.
bool Usable(const engine::AdPicture& picture) {
    // The sizes are tested first, so a negative one is not cast to a huge size_t, and the product
    // is taken in size_t because it could overflow an int. Four bytes per pixel: 10 by 10 needs at
    // least 400, and surplus bytes are accepted.
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() >=
               static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
}

// One counter serves all slots, so two pictures do not get the same runtime name. The first number
// is 1.
int NextPictureNumber() {
    static int number = 0;
    return ++number;
}

}  // namespace

void AdmobNative::Log(const std::string& text) const {
    if (controller && controller->logDebug) engine::Log::Info(logPrefix + text);
}

// Falls back to 0.75 until the player's remote configuration can be reached.
float AdmobNative::BannerSizeScale() const {
    const DataManager* data = DataManager::Instance;
    return data && data->_player ? data->_player->remoteConfig.BannerSizeScale : 0.75f;
}

int AdmobNative::BannerSize() const {
    const DataManager* data = DataManager::Instance;
    return data && data->_player ? data->_player->remoteConfig.BannerSize : bannerSizeH;
}

// Requests one id and returns; the result arrives later in the handlers below. With reset the walk
// starts at the first id, unless one is already running; the failure handler passes false to
// continue it. The panel may be null: the advert is then kept in nativeAd without being drawn.
void AdmobNative::LoadNativeAd(std::function<void()> OnLoaded, AdmobNativeUI* panel, bool reset) {
    if (!controller) return;
    if (controller->DisabledAds()) {
        if (panel) panel->gameObject().SetActive(false);
        return;
    }
    if (reset && isLoading) return;
    if (reset) nativeRetry = 0;
    const int ids = static_cast<int>(native_android.size());
    engine::AdvertService* sdk = controller->Sdk();
    // Covers an empty id list too, so the index below stays in range.
    if (nativeRetry >= ids || !sdk) {
        isLoading = false;  // the waterfall has stopped: a later request may start again
        return;
    }
    isLoading = true;
    const std::string id = native_android[static_cast<size_t>(nativeRetry)];
    const std::string name = NameOf(nativeName);
    Log("Native ad " + name + " call: " + id);
    if (panel) panel->SetMessage("Native call " + name + " id: " + id);
    FirebaseLogger::NativeCall(id);

    engine::NativeAdLoaderPtr loader = sdk->CreateNativeLoader(TrimmedUnitId(id));
    std::weak_ptr<AdmobNative> weak = weak_from_this();
    // The panel may be destroyed while the request runs, so the handlers hold a weak reference and
    // test it.
    engine::WeakRef<AdmobNativeUI> panelRef(panel);
    // Passes a handler on to ExecuteAction. The slot is looked up when the event fires and again
    // when the action runs, and the handler is dropped if the slot has gone in between.
    auto later = [weak](std::function<void(AdmobNative&)> handler) {
        auto self = weak.lock();
        if (!self || !self->controller) return;
        self->controller->ExecuteAction([weak, handler = std::move(handler)] {
            if (auto unit = weak.lock()) handler(*unit);
        });
    };
    loader->OnNativeAdLoaded.Subscribe(
        [later, panelRef, OnLoaded, id, name](const engine::NativeAdPtr& advert) {
            later([panelRef, OnLoaded, id, name, advert](AdmobNative& unit) {
                unit.Log("Native ads " + name + " loaded: " + id);
                if (panelRef) panelRef->SetMessage("Native ads " + name + " loaded");
                FirebaseLogger::NativeReady(id);
                unit.nativeAd = advert;
                // The panel is filled before OnLoaded runs, so the caller's callback finds it
                // complete. isLoading is cleared last, which makes a fresh request from inside
                // that callback return without effect.
                unit.SetNativeAds(panelRef.get());
                if (OnLoaded) OnLoaded();
                unit.isLoading = false;
            });
        });
    loader->OnAdFailedToLoad.Subscribe(
        [later, panelRef, OnLoaded, id, name](const engine::AdError& error) {
            later([panelRef, OnLoaded, id, name, error](AdmobNative& unit) {
                unit.Log("Native ads " + name + " HandleAdFailedToLoad: " + error.message);
                if (panelRef)
                    panelRef->SetMessage("Native ads " + name + " load failed: " + error.message);
                FirebaseLogger::NativeCallFail(id);
                // With two ids the first failure sees 0 < 1 and tries the second; the next sees 1
                // < 1, which is false, and ends the walk. The same OnLoaded and panel travel
                // along, so whichever id loads serves the original request.
                if (unit.nativeRetry < static_cast<int>(unit.native_android.size()) - 1) {
                    ++unit.nativeRetry;
                    unit.LoadNativeAd(OnLoaded, panelRef.get(), false);
                } else {
                    unit.isLoading = false;
                }
            });
        });
    loader->OnNativeAdClicked.Subscribe([later, name] {
        later([name](AdmobNative& unit) {
            unit.Log("Native ads " + name + " clicked!!");
            // Remembered for the banner's later adverts: SetNativeAds scales the height of their
            // headline click area once this is set.
            if (unit.nativeName == NativeName::Native_Banner) unit.firstClickNative = true;
            unit.controller->OnNativeClick.Invoke();
        });
    });
    loader->OnNativeAdImpression.Subscribe([later, panelRef, id, name] {
        later([panelRef, id, name](AdmobNative& unit) {
            unit.Log("Native ads " + name + " impression!!");
            if (panelRef) panelRef->SetMessage("Native ads " + name + " impression!");
            FirebaseLogger::NativeImpression(id);
        });
    });
    // Comes after the subscriptions, so an event raised straight away is not missed.
    loader->LoadAd();
}

// Registers the pixels under a new name and points the image at them. `texture` holds the name
// from the last call, which is unregistered first, so a slot's icon, image and logo keep one
// registered picture apiece.
void AdmobNative::ShowPixels(engine::Image& image, engine::RgbaPixels pixels,
                             std::string& texture) {
    if (!texture.empty()) engine::SpritePixels::Unregister(texture);
    texture = "runtime/native-picture-" + std::to_string(NextPictureNumber());
    // Read before the pixels are moved away on the next line.
    const engine::Vector2 size(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    engine::SpritePixels::Register(texture, std::move(pixels));
    image.SetSprite(engine::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y)));
}

// Brings an icon down to iconSizeW in height, with the width following its proportions; one that
// already fits in both directions keeps its size. An icon twice as wide as high and too large
// becomes 2 * iconSizeW by iconSizeW. Gives nothing for an unusable picture.
std::optional<engine::RgbaPixels> AdmobNative::IconPixels(const engine::AdPicture& icon) {
    if (!Usable(icon)) return std::nullopt;
    if (icon.width <= iconSizeW && icon.height <= iconSizeW)
        return Resize(icon, icon.width, icon.height);
    const float ratio = static_cast<float>(icon.width) / static_cast<float>(icon.height);
    // A very narrow icon would round down to a width of 0 and is held at 1; one wider than 4:1 is
    // squeezed into the maximum width.
    const int width = std::clamp(static_cast<int>(std::floor(ratio * iconSizeW)), 1, kMaxIconWidth);
    return Resize(icon, width, iconSizeW);
}

// Bilinear, as the GPU copy the platform would make.
engine::RgbaPixels AdmobNative::Resize(const engine::AdPicture& picture, int newWidth,
                                       int newHeight) {
    // Needs a picture that passed Usable and a positive new size. With the size unchanged the
    // samples fall on the source pixels themselves, so SetNativeAds uses it as a plain copy into
    // RgbaPixels.
    engine::RgbaPixels out;
    out.width = newWidth;
    out.height = newHeight;
    out.pixels.resize(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 4);
    auto at = [&](int x, int y, int c) {
        // Neighbours outside the picture take the nearest edge pixel, so the blending below needs
        // no special case at the borders.
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        return static_cast<float>(
            picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                          static_cast<size_t>(x)) *
                             4 +
                         static_cast<size_t>(c)]);
    };
    for (int y = 0; y < newHeight; ++y) {
        // Maps pixel centres, not corners. From 4 rows to 2, row 0 gives 0.5 * 4 / 2 - 0.5 = 0.5,
        // an even mix of source rows 0 and 1.
        const float sy = (static_cast<float>(y) + 0.5f) * picture.height / newHeight - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < newWidth; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f) * picture.width / newWidth - 0.5f;
            // Rounds down, not towards zero: from 2 columns to 4, column 0 gives sx = -0.25, so x0
            // is -1 and fx 0.75. Both neighbours then clamp to column 0.
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            uint8_t* pixel = out.At(x, y);
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
                const float low = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
                // The weights add up to 1, so the mix of byte values stays within 0 to 255 and
                // fits the cast.
                pixel[c] = static_cast<uint8_t>(std::lround(top * (1 - fy) + low * fy));
            }
        }
    }
    return out;
}

// Copies the held advert into the panel and registers the widgets with it part by part. A part is
// handled when the panel has the widget and the advert the content; the icon has a fallback sprite
// and the ad label needs the widget alone.
void AdmobNative::SetNativeAds(AdmobNativeUI* panel) {
    if (!panel || !nativeAd || !controller) return;
    AdsController* owner = controller;
    // Cleared first, so filling a panel again from the same advert does not report a payment
    // twice.
    nativeAd->OnPaidEvent.Clear();
    nativeAd->OnPaidEvent.Subscribe([owner](const engine::AdPaidValue& value) {
        // The advert may outlive the controller, so the raw pointer is compared with the current
        // instance before it is used.
        if (AdsController::Instance() == owner) owner->OnAdPaid(value);
    });
    const std::string name = NameOf(nativeName);
    auto result = [](bool ok) { return std::string(ok ? "True" : "False"); };
    if (panel->adIcon) {
        std::optional<engine::RgbaPixels> icon;
        if (nativeAd->icon) icon = IconPixels(*nativeAd->icon);
        if (icon) {
            ShowPixels(*panel->adIcon, std::move(*icon), iconTexture_);
            panel->adIcon->SetPreserveAspect(true);
            Log("Register icon" + name + ": " +
                result(nativeAd->RegisterPart("icon", &panel->adIcon->gameObject())));
        } else {
            panel->adIcon->SetSprite(adIconSprite);  // no icon, or one of no size
        }
    }
    // Where the advert brings several images, the first is the one shown.
    if (panel->adImage && !nativeAd->images.empty() && Usable(nativeAd->images.front())) {
        const engine::AdPicture& picture = nativeAd->images.front();
        ShowPixels(*panel->adImage, Resize(picture, picture.width, picture.height), imageTexture_);
        panel->adImage->SetPreserveAspect(true);
        panel->adImageAspectRatio =
            static_cast<float>(picture.width) / static_cast<float>(picture.height);
        nativeAd->RegisterPart("images", &panel->adImage->gameObject());
    }
    if (panel->adChoices && nativeAd->adChoicesLogo && Usable(*nativeAd->adChoicesLogo)) {
        const engine::AdPicture& logo = *nativeAd->adChoicesLogo;
        ShowPixels(*panel->adChoices, Resize(logo, logo.width, logo.height), adChoicesTexture_);
        panel->adChoices->SetPreserveAspect(true);
        Log("Register adchoices " + name + ": " +
            result(nativeAd->RegisterPart("adChoices", &panel->adChoices->gameObject())));
    }
    if (panel->adHeadline && !nativeAd->headline.empty()) {
        SetPlainText(*panel->adHeadline, nativeAd->headline);
        const bool ok = nativeAd->RegisterPart("headline", &panel->adHeadline->gameObject());
        if (nativeName == NativeName::Native_Banner) {
            // After a first banner click the height is scaled: a BannerSize of 100 with a scale of
            // 0.75 gives 75.
            const float height = firstClickNative
                                     ? static_cast<float>(BannerSize()) * BannerSizeScale()
                                     : static_cast<float>(BannerSize());
            panel->headlineClickArea = engine::Vector2(bannerSizeW, height);
            // Turns clicks back on for the new advert, since OnClickBanner switched them off after
            // the last one.
            panel->adHeadline->SetRaycastTarget(true);
        }
        Log("Register Headline " + result(ok) +
            ", height: " + std::to_string(static_cast<int>(panel->headlineClickArea.y)));
    }
    if (panel->adLabel)
        Log("Register ad label " +
            result(nativeAd->RegisterPart("advertiser", panel->adLabel.get())));
    if (panel->adAdvertiser && !nativeAd->advertiser.empty())
        SetPlainText(*panel->adAdvertiser, nativeAd->advertiser);
    if (panel->adCallToAction && !nativeAd->callToAction.empty()) {
        SetPlainText(*panel->adCallToAction, nativeAd->callToAction);
        // The text goes into adCallToAction, but the object registered for it is adCTA.
        if (panel->adCTA)
            Log("Register CTA " +
                result(nativeAd->RegisterPart("callToAction", panel->adCTA.get())));
    }
    if (panel->adBody && !nativeAd->body.empty()) {
        SetPlainText(*panel->adBody, nativeAd->body);
        Log("Register ad body " +
            result(nativeAd->RegisterPart("body", &panel->adBody->gameObject())));
    }
    // Turns a rating out of five into a fill from 0 to 1, so 4.5 stars fill 0.9. A rating of 0
    // leaves the widget alone.
    if (nativeAd->starRating > 0.0 && panel->adRating)
        panel->adRating->SetFillAmount(static_cast<float>(nativeAd->starRating / 5.0));
    if (panel->adPrice && !nativeAd->price.empty()) {
        SetPlainText(*panel->adPrice, nativeAd->price);
        nativeAd->RegisterPart("price", &panel->adPrice->gameObject());
    }
    if (panel->adStore && !nativeAd->store.empty()) {
        SetPlainText(*panel->adStore, nativeAd->store);
        nativeAd->RegisterPart("store", &panel->adStore->gameObject());
    }
    // Comes last, so a hidden panel appears with its content already in place.
    panel->gameObject().SetActive(true);
}

void AdmobNativeUI::SetMessage(const std::string& text) {
    if (adMessage) SetPlainText(*adMessage, text);
}

// The handlers capture a plain `this`, so they must not outlive the component; OnDisable removes
// them through the stored handles. Clicks matter to the banner alone, while a Native_Inter panel
// starts its loading sign and countdown here.
void AdmobNativeUI::OnEnable() {
    PopupBase::OnEnable();
    AdsController* ads = AdsController::Instance();
    if (ads) loadedHandle_ = ads->OnNativeLoaded.Subscribe([this] { OnNativeLoaded(); });
    if (nativeName == NativeUIName::Native_Banner && ads)
        clickHandle_ = ads->OnNativeClick.Subscribe([this] { OnClickBanner(); });
    if (nativeName == NativeUIName::Native_Inter) {
        loadingNativeInter = true;
        if (adLoading) adLoading->gameObject().SetActive(true);
        StartCoroutine(ShowCloseButton());
    }
}

void AdmobNativeUI::OnDisable() {
    // The controller may already be gone, for example at shutdown; then there is nothing to
    // unsubscribe from.
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnNativeLoaded.Unsubscribe(loadedHandle_);
        if (nativeName == NativeUIName::Native_Banner) ads->OnNativeClick.Unsubscribe(clickHandle_);
    }
    loadedHandle_ = {};
    clickHandle_ = {};
    PopupBase::OnDisable();
}

void AdmobNativeUI::Update() {
    // Scaled by the frame time, so rotateSpeed is degrees per second at any frame rate.
    if (nativeName == NativeUIName::Native_Inter && loadingNativeInter && adLoading)
        adLoading->Rotate(engine::Vector3(0.0f, 0.0f, rotateSpeed * engine::Time::deltaTime()));
}

void AdmobNativeUI::OnNativeLoaded() {
    if (nativeName == NativeUIName::Native_Banner) {
        // The banner stays visible only if nativeBannerShowing says so; without that callback it
        // is hidden.
        gameObject().SetActive(nativeBannerShowing && nativeBannerShowing());
    } else if (nativeName == NativeUIName::Native_Inter) {
        loadingNativeInter = false;
        if (adLoading) adLoading->gameObject().SetActive(false);
    }
}

void AdmobNativeUI::OnNativeClose() {
    if (nativeName != NativeUIName::Native_Inter) return;
    // The work waits for Hide's callback. OnInterSuccess is a member of this component, so it runs
    // before the object is destroyed.
    Hide([this] {
        if (OnInterSuccess) OnInterSuccess();
        engine::Object::Destroy(&gameObject());
    });
}

void AdmobNativeUI::OnClickBanner() {
    if (nativeName != NativeUIName::Native_Banner) return;
    if (adHeadline) adHeadline->SetRaycastTarget(false);  // one click counts once
    if (requestFreshBanner) requestFreshBanner();
}

// Counts down in the close button's text and then unlocks the button. With totalCountDown at 3 the
// text reads 3 during the opening second, then 3, 2 and 1 for a second each, and X after about
// four seconds in all. At 0 the loop is skipped and X follows the opening second.
engine::Routine AdmobNativeUI::ShowCloseButton() {
    if (txtClose) txtClose->SetText(std::to_string(totalCountDown));
    co_await engine::WaitForSeconds(1.0f);
    if (btnClose) btnClose->SetInteractable(false);
    for (int count = totalCountDown; count >= 1; --count) {
        if (txtClose) txtClose->SetText(std::to_string(count));
        co_await engine::WaitForSeconds(1.0f);
    }
    if (txtClose) txtClose->SetText("X");
    if (btnClose) btnClose->SetInteractable(true);
}

}  // namespace Tolvane
