/*
 * Plays an advert network locally, on a clock that moves only in Pump. Loads and Initialize put
 * timed answers into due_ through Schedule, full-screen events go into nextFrame_ through
 * ExecuteInUpdate, and Pump runs both queues. A full-screen advert goes from LoadFullScreen to
 * Show, sits in showing_ and leaves through CloseShowing. Adverts, banner views and native loaders
 * hold a plain reference to the network, so it has to outlive their use of it. Nothing is locked,
 * so calls belong on the thread that pumps.
 */
#include "platform/services/simulated_ad_network.h"

#include <algorithm>

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"

namespace engine {

namespace {

// One full-screen advert, good for a single Show. Its queued events capture a shared_ptr to it, so
// it lives until they have run even if the caller drops it; for that it must be owned by a
// shared_ptr, as LoadFullScreen makes it.
class SimulatedFullScreenAd final : public FullScreenAd,
                                    public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(SimulatedAdNetwork& network, AdFormat format, std::string unitId)
        : network_(network), format_(format), unitId_(std::move(unitId)) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !used_ && !destroyed_; }
    void Show(std::function<void()> onEarned) override {
        if (!CanShowAd()) {
            AdError error{1, "The ad has already been shown or destroyed"};
            network_.ExecuteInUpdate([self = shared_from_this(), error] {
                self->OnAdFullScreenContentFailed.Invoke(error);
            });
            return;
        }
        // Set before the script is looked at, so an advert that fails to show is spent too, and a
        // second Show reports error 1 instead of 2.
        used_ = true;
        const AdUnitScript& script = network_.ScriptOf(unitId_);
        if (script.failsToShow) {
            network_.ExecuteInUpdate([self = shared_from_this()] {
                self->OnAdFullScreenContentFailed.Invoke({2, "The ad failed to show"});
            });
            return;
        }
        // The advert is on screen at once, but its opened and paid events wait in the queue until
        // after Show has returned. A close that follows queues its event behind them, which keeps
        // the order opened, paid, closed.
        network_.PutOnScreen(shared_from_this(), std::move(onEarned));
        const AdPaidValue paid{script.revenueMicros, network_.currencyCode};
        network_.ExecuteInUpdate([self = shared_from_this(), paid] {
            self->OnAdFullScreenContentOpened.Invoke();
            self->OnAdPaid.Invoke(paid);
        });
    }
    // Only bars a later Show; an advert already on screen stays there until CloseShowing.
    void Destroy() override { destroyed_ = true; }

private:
    SimulatedAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool used_ = false;
    bool destroyed_ = false;
};

class SimulatedBannerView final : public BannerView,
                                  public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(SimulatedAdNetwork& network, AdFormat format, std::string unitId)
        : network_(network), format_(format), unitId_(std::move(unitId)) {}
    // The network keeps views as raw pointers in visible_ and positions_, so both entries must go
    // before the view does. Passing Custom is what erases the position.
    ~SimulatedBannerView() override {
        network_.SetBannerVisible(this, false);
        network_.SetBannerPosition(this, AdPosition::Custom);
    }

    AdFormat format() const override { return format_; }
    void LoadAd(const std::map<std::string, std::string>&) override {
        network_.requests.push_back(unitId_);
        const AdUnitScript& script = network_.ScriptOf(unitId_);
        // Weak, so a pending load does not keep a dropped view alive. The lambda copies the
        // script, so editing `scripts` meanwhile does not change a load under way.
        std::weak_ptr<SimulatedBannerView> weak = shared_from_this();
        network_.Schedule(script.latencySeconds, [weak, script] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            if (!script.fills) {
                self->OnBannerAdLoadFailed.Invoke(script.error);
                return;
            }
            self->loaded_ = true;
            if (self->shown_) self->network_.SetBannerVisible(self.get(), true);
            self->OnBannerAdLoaded.Invoke();
            if (self->shown_) self->OnAdPaid.Invoke({script.revenueMicros, "USD"});
        });
    }
    // A view shown before its advert has loaded stays empty until it loads, as a real one does.
    void Show() override {
        shown_ = true;
        network_.SetBannerVisible(this, loaded_ && !destroyed_);
    }
    void Hide() override {
        shown_ = false;
        network_.SetBannerVisible(this, false);
    }
    void Destroy() override {
        destroyed_ = true;
        Hide();
    }
    void SetPosition(AdPosition preset) override { network_.SetBannerPosition(this, preset); }
    void SetPosition(int, int) override { network_.SetBannerPosition(this, AdPosition::Custom); }
    float GetWidthInPixels() const override {
        // Sizes are in points until scaled: at a deviceScale of 2 a medium rectangle is 300 * 2 =
        // 600 pixels wide.
        return (format_ == AdFormat::MediumRectangle ? 300.0f : 320.0f) * network_.deviceScale;
    }
    float GetHeightInPixels() const override {
        return (format_ == AdFormat::MediumRectangle ? 250.0f : 50.0f) * network_.deviceScale;
    }

private:
    SimulatedAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

class SimulatedNativeAd final : public NativeAd {
public:
    bool RegisterPart(const std::string&, const void* object) override { return object != nullptr; }
};

class SimulatedNativeLoader final : public NativeAdLoader,
                                    public std::enable_shared_from_this<SimulatedNativeLoader> {
public:
    SimulatedNativeLoader(SimulatedAdNetwork& network, std::string unitId)
        : network_(network), unitId_(std::move(unitId)) {}

    void LoadAd() override {
        network_.requests.push_back(unitId_);
        const AdUnitScript& script = network_.ScriptOf(unitId_);
        // The SDK keeps a loader alive while it loads.
        network_.Schedule(script.latencySeconds, [self = shared_from_this(), script, this] {
            if (!script.fills) {
                OnAdFailedToLoad.Invoke(script.error);
                return;
            }
            auto ad = std::make_shared<SimulatedNativeAd>();
            ad->headline = "Moto Circuit Pro Tips";
            ad->body = "Learn the racing line on every track.";
            ad->callToAction = "Open";
            ad->advertiser = "Test advertiser";
            ad->starRating = 4.5;
            // Flat pictures at four bytes a pixel: the icon takes 64 * 64 * 4 = 16384 bytes.
            ad->icon = AdPicture{64, 64, std::vector<uint8_t>(64 * 64 * 4, 200)};
            ad->images = {AdPicture{192, 100, std::vector<uint8_t>(192 * 100 * 4, 150)}};
            ad->adChoicesLogo = AdPicture{16, 16, std::vector<uint8_t>(16 * 16 * 4, 90)};
            // Raised first, so that a handler can subscribe to the advert's OnPaidEvent before it
            // fires two lines below.
            OnNativeAdLoaded.Invoke(ad);
            OnNativeAdImpression.Invoke();
            ad->OnPaidEvent.Invoke({script.revenueMicros, "USD"});
        });
    }

private:
    SimulatedAdNetwork& network_;
    std::string unitId_;
};

}  // namespace

// Without a runtime nothing calls OnUpdate, and the owner has to call Pump for any answer to
// arrive.
SimulatedAdNetwork::SimulatedAdNetwork(Runtime* runtime) : runtime_(runtime) {
    if (runtime_) runtime_->AddSystem(this);
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (runtime_) runtime_->RemoveSystem(this);
}

void SimulatedAdNetwork::Initialize(
    std::function<void(const std::vector<std::pair<std::string, std::string>>&)> onDone) {
    ++initializeCount;
    Schedule(0.0f, [this, onDone = std::move(onDone)] {
        // Set before the callback, so a load asked for inside onDone already counts as
        // initialized.
        initialized_ = true;
        if (onDone) onDone({{"SimulatedNetwork", "Ready"}});
    });
}

void SimulatedAdNetwork::LoadFullScreen(
    AdFormat format, const std::string& unitId,
    std::function<void(FullScreenAdPtr, const std::optional<AdError>&)> onLoaded) {
    requests.push_back(unitId);
    const AdUnitScript script = ScriptOf(unitId);
    // Initialization is checked when the answer is due, not when the load is asked for. A load
    // with no latency asked for right after Initialize therefore succeeds, because Initialize's
    // entry stands earlier in due_.
    Schedule(script.latencySeconds, [this, format, unitId, script, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (!initialized_) {
            onLoaded(nullptr, AdError{0, "The SDK has not been initialized"});
        } else if (!script.fills) {
            onLoaded(nullptr, script.error);
        } else {
            onLoaded(std::make_shared<SimulatedFullScreenAd>(*this, format, unitId), std::nullopt);
        }
    });
}

BannerViewPtr SimulatedAdNetwork::CreateBanner(AdFormat format, const std::string& unitId,
                                               AdPosition position) {
    auto view = std::make_shared<SimulatedBannerView>(*this, format, unitId);
    SetBannerPosition(view.get(), position);
    return view;
}

NativeAdLoaderPtr SimulatedAdNetwork::CreateNativeLoader(const std::string& unitId) {
    return std::make_shared<SimulatedNativeLoader>(*this, unitId);
}

void SimulatedAdNetwork::ExecuteInUpdate(std::function<void()> action) {
    nextFrame_.push_back(std::move(action));
}

void SimulatedAdNetwork::CloseShowing(bool watchedToEnd) {
    // The state is moved out before any callback runs, so a reward handler may show another advert
    // without it being cleared here. With nothing on screen the call does nothing.
    std::shared_ptr<FullScreenAd> ad = std::move(showing_);
    std::function<void()> earned = std::move(showingEarned_);
    showing_ = nullptr;
    showingEarned_ = nullptr;
    if (!ad) return;
    if (onFullScreenGone) onFullScreenGone();
    // The reward callback comes straight from the SDK; the closed event through the executor.
    if (watchedToEnd && earned) earned();
    // The lambda holds the advert, since showing_ no longer does, until its closed event has been
    // raised.
    ExecuteInUpdate([ad] { ad->OnAdFullScreenContentClosed.Invoke(); });
}

std::vector<const BannerView*> SimulatedAdNetwork::visibleBanners() const {
    return visible_;
}

AdPosition SimulatedAdNetwork::PositionOf(const BannerView* view) const {
    const auto found = positions_.find(view);
    return found == positions_.end() ? AdPosition::Custom : found->second;
}

// Custom is stored as no entry at all, which is why PositionOf gives Custom for a view it does not
// know.
void SimulatedAdNetwork::SetBannerPosition(const BannerView* view, AdPosition position) {
    if (position == AdPosition::Custom)
        positions_.erase(view);  // also what a destroyed view leaves
    else
        positions_[view] = position;
}

// Repeated calls change nothing: a view stands in visible_ at most once, in the order the views
// became visible.
void SimulatedAdNetwork::SetBannerVisible(const BannerView* view, bool visible) {
    const auto found = std::find(visible_.begin(), visible_.end(), view);
    if (visible && found == visible_.end()) visible_.push_back(view);
    if (!visible && found != visible_.end()) visible_.erase(found);
}

void SimulatedAdNetwork::PutOnScreen(std::shared_ptr<FullScreenAd> ad,
                                     std::function<void()> onEarned) {
    showing_ = std::move(ad);
    showingEarned_ = std::move(onEarned);
    // Counted from the last Pump's time, the same clock that the automatic close compares against.
    showingSince_ = now_;
    if (onFullScreenShown) onFullScreenShown(*showing_);
}

void SimulatedAdNetwork::Schedule(float delay, std::function<void()> action) {
    // A negative delay counts as zero. With now_ at 10, a delay of 1.5 falls due at 11.5 and runs
    // in the first Pump at or past that time.
    due_.push_back({now_ + std::max(0.0f, delay), std::move(action)});
}

// The reference points into `scripts` or at defaultScript, so a caller that needs the values later
// takes a copy.
const AdUnitScript& SimulatedAdNetwork::ScriptOf(const std::string& unitId) const {
    const auto found = scripts.find(unitId);
    return found != scripts.end() ? found->second : defaultScript;
}

void SimulatedAdNetwork::Pump(double now) {
    now_ = now;
    // Answers due by now, in the order they were asked; those they schedule wait.
    std::vector<Due> due;
    // Due entries are taken out before any runs, because an action may call Schedule and grow due_
    // during the loop. They are not sorted by time: entries due at 3 and then 2 both run in
    // Pump(4), the one for 3 first.
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->at <= now_) {
            due.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    for (Due& entry : due) entry.action();
    if (showing_ && autoCloseSeconds >= 0.0f && now_ - showingSince_ >= autoCloseSeconds)
        CloseShowing(true);
    // Taken after the answers and the automatic close, so events they queue still run in this
    // Pump. Actions queued by the batch itself land in the emptied nextFrame_ and wait for the
    // next one, so a self-repeating action cannot loop here.
    auto batch = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& action : batch) action();
}

void SimulatedAdNetwork::OnUpdate() {
    Pump(Time::realtimeSinceStartup());
}

}  // namespace engine
