#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/runtime_system.h"
#include "platform/services/adverts.h"

namespace engine {

class Runtime;

// What the simulated network does for one unit id.
struct AdUnitScript {
    bool fills = true;
    AdError error{3, "No fill"};
    float latencySeconds = 0.0f;  // real seconds before a load answers
    bool failsToShow = false;
    int64_t revenueMicros = 12000;  // paid per impression
};

// An advert network that runs on this machine: loads answer after their script's latency,
// full-screen adverts stay "on screen" until the player (a test, or the desktop's overlay)
// closes them, and every impression pays. Driven by the loop's update.
class SimulatedAdNetwork final : public AdvertService, public RuntimeSystem {
public:
    // With a runtime, the network runs in its update until it is destroyed.
    explicit SimulatedAdNetwork(Runtime* runtime = nullptr);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    AdUnitScript defaultScript;
    std::map<std::string, AdUnitScript> scripts;  // by unit id
    float deviceScale = 2.0f;
    float safeWidth = 640.0f;
    std::string currencyCode = "USD";
    // Without a player to close them (headless), full-screen adverts close by themselves after
    // this many real seconds, watched to the end; negative: never.
    float autoCloseSeconds = -1.0f;

    // Every load asked for, by unit id, in order; what a test reads to see requests.
    std::vector<std::string> requests;
    int initializeCount = 0;

    // Told when a full-screen advert comes on screen and when it goes (the desktop draws it).
    std::function<void(const FullScreenAd&)> onFullScreenShown;
    std::function<void()> onFullScreenGone;

    void Initialize(std::function<void(const std::vector<std::pair<std::string, std::string>>&)>
                        onDone) override;
    bool initialized() const override { return initialized_; }
    void LoadFullScreen(
        AdFormat format, const std::string& unitId,
        std::function<void(FullScreenAdPtr, const std::optional<AdError>&)> onLoaded) override;
    BannerViewPtr CreateBanner(AdFormat format, const std::string& unitId,
                               AdPosition position) override;
    NativeAdLoaderPtr CreateNativeLoader(const std::string& unitId) override;
    void ExecuteInUpdate(std::function<void()> action) override;
    float DeviceScale() const override { return deviceScale; }
    float DeviceSafeWidth() const override { return safeWidth; }

    // The full-screen advert on screen, or null.
    FullScreenAd* showing() const { return showing_.get(); }
    // The player closes the advert on screen, having watched it to the end or not.
    void CloseShowing(bool watchedToEnd);
    // The banners shown now.
    std::vector<const BannerView*> visibleBanners() const;
    // Where a banner was last placed: its preset, or Custom after a placement in points.
    AdPosition PositionOf(const BannerView* view) const;
    // Focus lost and regained.
    void SetAppState(AppState state) { OnAppStateChanged.Invoke(state); }

    // Runs what is due by real time `now` (seconds), then the next-frame actions.
    void Pump(double now);
    void OnUpdate() override;

    // Used by the adverts and views the network hands out.
    void Schedule(float delay, std::function<void()> action);
    const AdUnitScript& ScriptOf(const std::string& unitId) const;
    void PutOnScreen(std::shared_ptr<FullScreenAd> ad, std::function<void()> onEarned);
    void SetBannerVisible(const BannerView* view, bool visible);
    void SetBannerPosition(const BannerView* view, AdPosition position);

private:
    struct Due {
        double at;
        std::function<void()> action;
    };
    Runtime* runtime_ = nullptr;
    bool initialized_ = false;
    double now_ = 0.0;
    std::vector<Due> due_;
    std::vector<std::function<void()>> nextFrame_;
    std::shared_ptr<FullScreenAd> showing_;
    double showingSince_ = 0.0;
    std::function<void()> showingEarned_;
    std::vector<const BannerView*> visible_;
    std::map<const BannerView*, AdPosition> positions_;
};

}  // namespace engine
