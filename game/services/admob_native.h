#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frontend/kit/ad_types.h"
#include "game/frontend/kit/popup_base.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/weak_ref.h"
#include "platform/services/adverts.h"
#include "platform/ui/png_image.h"
#include "platform/ui/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Tolvane {

class AdsController;
class AdmobNativeUI;

// One native-advert slot: loads through a waterfall of unit ids and fills a panel.
class AdmobNative : public std::enable_shared_from_this<AdmobNative> {
public:
    NativeName nativeName = NativeName::None;
    std::vector<std::string> native_android;
    std::vector<std::string> native_ios;  // kept for the other platform, never read here
    engine::SpritePtr adIconSprite;
    bool firstClickNative = false;
    engine::NativeAdPtr nativeAd;
    int nativeRetry = 0;
    std::string logPrefix = "[AdsController] ";
    bool isLoading = false;
    static constexpr float bannerSizeW = 2500.0f;
    int bannerSizeH = 240;
    static constexpr int iconSizeW = 140;

    float BannerSizeScale() const;
    int BannerSize() const;
    float GetBannerSize() const { return static_cast<float>(BannerSize()); }

    void LoadNativeAd(std::function<void()> OnLoaded, AdmobNativeUI* panel, bool reset);
    void SetNativeAds(AdmobNativeUI* panel);

    // An icon scaled to at most `iconSizeW` high, keeping its ratio, its width capped; null
    // for a picture of no size.
    static std::optional<engine::RgbaPixels> IconPixels(const engine::AdPicture& icon);

    AdsController* controller = nullptr;  // set when the controller starts

private:
    static engine::RgbaPixels Resize(const engine::AdPicture& picture, int newWidth, int newHeight);
    void Log(const std::string& text) const;
    // Puts `pixels` into `image` as a run-time picture kept in `texture`, which drops the last.
    static void ShowPixels(engine::Image& image, engine::RgbaPixels pixels, std::string& texture);

    // The run-time pictures now shown.
    std::string iconTexture_, imageTexture_, adChoicesTexture_;
};

// A panel filled by a native advert: the home banner kind or a full-screen kind with a
// spinner and a close-button countdown.
class AdmobNativeUI : public PopupBase {
public:
    engine::WeakRef<engine::Image> adIcon, adChoices, adImage, adRating;
    engine::WeakRef<engine::GameObject> adLabel, adCTA;
    engine::WeakRef<engine::Text> adHeadline, adCallToAction, adAdvertiser, adBody, adPrice,
        adStore, adMessage;
    engine::Vector2 headlineClickArea;  // the click area of the headline, in points
    float adImageAspectRatio = 0.0f;    // the main image's width over height, once it has one
    NativeUIName nativeName = NativeUIName::Default;
    int totalCountDown = 5;
    engine::WeakRef<engine::Transform> adLoading;
    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Text> txtClose;
    bool isDebug = false;
    engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
    std::function<void()> OnInterSuccess;
    bool loadingNativeInter = false;
    static constexpr float rotateSpeed = 100.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnNativeClose();
    void OnClickBanner();
    // Shows a status line for testing, when the panel has one.
    void SetMessage(const std::string& text);
    // The router's home-banner flag, read when an advert has loaded.
    static inline std::function<bool()> nativeBannerShowing;
    static inline std::function<void()> requestFreshBanner;

private:
    void OnNativeLoaded();
    engine::Routine ShowCloseButton();

    engine::EventHandle loadedHandle_, clickHandle_;
};

}  // namespace Tolvane
