#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event.h"

namespace engine {

// The advert SDK as the game uses it: full-screen adverts (interstitial, rewarded, app-open),
// banner views (small banner, medium rectangle), native adverts, the app-state notifier and a
// next-frame executor. Every callback comes on the main thread.

struct AdError {
    int code = 0;
    std::string message;
};

struct AdPaidValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle, Native };
enum class AppState { Foreground, Background };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

// One loaded full-screen advert; used once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    virtual bool CanShowAd() const = 0;
    // Rewarded adverts run `onEarned` when the player has watched to the end.
    virtual void Show(std::function<void()> onEarned = {}) = 0;
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<const AdPaidValue&> OnAdPaid;
};
using FullScreenAdPtr = std::shared_ptr<FullScreenAd>;

// A banner view at an edge preset or at a point (in density-independent points).
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual AdFormat format() const = 0;
    virtual void LoadAd(const std::map<std::string, std::string>& extras = {}) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition preset) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual float GetWidthInPixels() const = 0;
    virtual float GetHeightInPixels() const = 0;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdPaidValue&> OnAdPaid;
};
using BannerViewPtr = std::shared_ptr<BannerView>;

// A picture of a native advert: its size and pixels (RGBA, rows top to bottom).
struct AdPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The parts of a native advert the game lays out itself; texts are plain text.
class NativeAd {
public:
    virtual ~NativeAd() = default;
    std::optional<AdPicture> icon;
    std::optional<AdPicture> adChoicesLogo;
    std::vector<AdPicture> images;
    std::string headline, body, callToAction, advertiser, price, store;
    double starRating = 0.0;

    // Registers a scene object as the place of one part, for clicks and impressions.
    virtual bool RegisterPart(const std::string& part, const void* object) = 0;

    Event<const AdPaidValue&> OnPaidEvent;
};
using NativeAdPtr = std::shared_ptr<NativeAd>;

class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;
    virtual void LoadAd() = 0;

    Event<const NativeAdPtr&> OnNativeAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<> OnNativeAdClicked;
    Event<> OnNativeAdImpression;
};
using NativeAdLoaderPtr = std::shared_ptr<NativeAdLoader>;

class AdvertService {
public:
    virtual ~AdvertService() = default;

    // Starts the SDK; `onDone` lists each adapter's name and state.
    virtual void Initialize(
        std::function<void(const std::vector<std::pair<std::string, std::string>>&)> onDone) = 0;
    virtual bool initialized() const = 0;
    // Loads a full-screen advert; `onLoaded` gives the advert, or none and an error.
    virtual void LoadFullScreen(
        AdFormat format, const std::string& unitId,
        std::function<void(FullScreenAdPtr, const std::optional<AdError>&)> onLoaded) = 0;
    virtual BannerViewPtr CreateBanner(AdFormat format, const std::string& unitId,
                                       AdPosition position) = 0;
    virtual NativeAdLoaderPtr CreateNativeLoader(const std::string& unitId) = 0;
    // Runs `action` on the main thread during the next frame update.
    virtual void ExecuteInUpdate(std::function<void()> action) = 0;
    virtual float DeviceScale() const = 0;      // pixels per point; 0 when unknown
    virtual float DeviceSafeWidth() const = 0;  // points; 0 when unknown

    // The app going to the background and coming back.
    Event<AppState> OnAppStateChanged;

    static AdvertService* Current() { return current_; }
    static void SetCurrent(AdvertService* service) { current_ = service; }

private:
    static inline AdvertService* current_ = nullptr;
};

}  // namespace engine
