/*
 * Draws what the simulated advert network has on screen and passes the player's clicks back to it.
 * Full-screen adverts arrive through the network's two hooks, which build and remove a card, while
 * banners are polled from visibleBanners in each OnUpdate. The card's buttons call CloseShowing,
 * and the network answers through onFullScreenGone, which takes the card down. The overlay keeps
 * references to the runtime and the network, and its destructor uses both, so they must outlive
 * it.
 */
#include "platform/services/simulated_ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/services/overlay_widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

using namespace OverlayWidgets;

const char* FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded advert";
        case AdFormat::AppOpen:
            return "App-open advert";
        // Every format without a title of its own ends up here, not just interstitials.
        default:
            return "Interstitial advert";
    }
}

}  // namespace

SimulatedAdOverlay::SimulatedAdOverlay(Runtime& runtime, SimulatedAdNetwork& network)
    : runtime_(runtime), network_(network) {
    runtime_.AddSystem(this);
    GameObject& canvas = MakeCanvas("Simulated adverts", 30000);
    canvas_ = &canvas;
    // Both banner boxes are built once and start hidden; OnUpdate switches them on and off to
    // follow the network.
    banner_ = &Box("Banner", canvas.transform(), kCard, {0.5f, 0.0f}, {0, 40}, {640, 80});
    Label("Text", banner_->transform(), "AD  Simulated banner", 24, kInk, {0.5f, 0.5f}, {0, 0},
          {600, 60});
    banner_->SetActive(false);
    mrec_ = &Box("Medium rectangle", canvas.transform(), kCard, {0.0f, 0.0f}, {200, 190},
                 kMediumRectangleSize);
    Label("Text", mrec_->transform(), "AD\nSimulated\nmedium rectangle", 26, kInk, {0.5f, 0.5f},
          {0, 0}, {280, 230});
    mrec_->SetActive(false);
    // Each hook holds a single callback, so this replaces whatever was set before.
    network_.onFullScreenShown = [this](const FullScreenAd& ad) { ShowCard(ad); };
    network_.onFullScreenGone = [this] { HideCard(); };
}

SimulatedAdOverlay::~SimulatedAdOverlay() {
    // The hooks capture `this`, so they are cleared before the overlay goes; a later Show would
    // otherwise call into a dead object.
    network_.onFullScreenShown = nullptr;
    network_.onFullScreenGone = nullptr;
    runtime_.RemoveSystem(this);
    if (canvas_) Object::Destroy(canvas_.get());
}

void SimulatedAdOverlay::ShowCard(const FullScreenAd& ad) {
    // Removes a card still standing, so there is at most one and the button pointers belong to it.
    HideCard();
    if (!canvas_) return;
    format_ = ad.format();
    shownAt_ = Time::realtimeSinceStartup();
    GameObject& card = Box("Advert", canvas_->transform(), kBackdrop, {}, {}, {});
    card_ = &card;
    GameObject& panel = Box("Panel", card.transform(), kCard, {0.5f, 0.5f}, {0, 0}, {760, 420});
    Label("Badge", panel.transform(), "AD", 26, kAccent, {0.0f, 1.0f}, {50, -36}, {80, 40});
    Label("Title", panel.transform(), FormatTitle(format_), 40, kInk, {0.5f, 1.0f}, {0, -90},
          {700, 60});
    Label("Note", panel.transform(), "Simulated advert: nothing is downloaded or tracked.", 22,
          kQuiet, {0.5f, 1.0f}, {0, -150}, {700, 40});
    countdown_ =
        &Label("Countdown", panel.transform(), "", 28, kInk, {0.5f, 0.0f}, {0, 170}, {700, 50});
    // A rewarded advert can be skipped from the start, so its button sits left at -170 to leave
    // room for the claim button at 170: 340 apart and 300 wide, they keep a gap of 40. Other
    // formats have the one button in the middle.
    close_ = &MakeButton(
        "Close", panel.transform(), format_ == AdFormat::Rewarded ? "Skip (no reward)" : "Close",
        kQuiet, {0.5f, 0.0f}, {format_ == AdFormat::Rewarded ? -170.0f : 0.0f, 70}, {300, 70});
    // False means the reward callback is not run; the closed event still follows. For formats
    // without a reward this is the normal way out.
    close_->onClick.AddListener([this] { network_.CloseShowing(false); });
    if (format_ == AdFormat::Rewarded) {
        claim_ = &MakeButton("Claim", panel.transform(), "Claim reward", kAccent, {0.5f, 0.0f},
                             {170, 70}, {300, 70});
        claim_->onClick.AddListener([this] { network_.CloseShowing(true); });
        // Stays hidden until OnUpdate finds the countdown over, so the reward cannot be claimed
        // early.
        claim_->gameObject().SetActive(false);
    } else {
        close_->gameObject().SetActive(false);
    }
    // Fills in the countdown now, so the card does not appear with an empty text until the next
    // update.
    OnUpdate();
}

// At the screen edge or corner its preset names, as the network places it; one placed in points
// shows at the bottom centre, where the game's own placements put it.
void SimulatedAdOverlay::PlaceMediumRectangle(AdPosition position) {
    if (!mrec_) return;
    // A fraction of the screen with y growing upwards, so {1, 1} is the top right. The starting
    // value is the bottom centre, which Bottom and Custom keep.
    Vector2 corner{0.5f, 0.0f};
    switch (position) {
        case AdPosition::Top:
            corner = {0.5f, 1.0f};
            break;
        case AdPosition::TopLeft:
            corner = {0.0f, 1.0f};
            break;
        case AdPosition::TopRight:
            corner = {1.0f, 1.0f};
            break;
        case AdPosition::BottomLeft:
            corner = {0.0f, 0.0f};
            break;
        case AdPosition::BottomRight:
            corner = {1.0f, 0.0f};
            break;
        case AdPosition::Center:
            corner = {0.5f, 0.5f};
            break;
        case AdPosition::Bottom:
        case AdPosition::Custom:
            break;
    }
    RectTransformOf(*mrec_).SetLayout({corner, corner, corner, {0, 0}, kMediumRectangleSize});
}

void SimulatedAdOverlay::HideCard() {
    if (card_) Object::Destroy(card_.get());
    // The pointers are cleared together, as the text and buttons are children of the card and go
    // with it.
    card_ = nullptr;
    countdown_ = nullptr;
    close_ = nullptr;
    claim_ = nullptr;
}

void SimulatedAdOverlay::OnUpdate() {
    bool banner = false, mrec = false;
    for (const BannerView* view : network_.visibleBanners()) {
        banner |= view->format() == AdFormat::Banner;
        // There is one medium rectangle box, so with several such views visible the first in the
        // network's list decides its place. It is placed again in each update, which lets it
        // follow a SetPosition, and before it is switched on below.
        if (view->format() == AdFormat::MediumRectangle && !mrec) {
            mrec = true;
            PlaceMediumRectangle(network_.PositionOf(view));
        }
    }
    if (banner_ && banner_->activeSelf() != banner) banner_->SetActive(banner);
    if (mrec_ && mrec_->activeSelf() != mrec) mrec_->SetActive(mrec);
    if (!card_ || !countdown_) return;

    const double elapsed = Time::realtimeSinceStartup() - shownAt_;
    const bool rewarded = format_ == AdFormat::Rewarded;
    const double total = rewarded ? rewardedSeconds : interstitialSeconds;
    // Rounded up, so the last second shows as 1 and not 0: with a total of 5 and 4.2 elapsed, 0.8
    // becomes 1. At 5.0 it reaches 0 and the button appears.
    const int left = static_cast<int>(std::ceil(total - elapsed));
    if (left > 0) {
        countdown_->SetText(rewarded ? "Reward in " + std::to_string(left) + " s"
                                     : "You can close this advert in " + std::to_string(left));
        return;
    }
    countdown_->SetText(rewarded ? "Reward earned" : "");
    // This part runs in every update after the countdown, so the active check keeps SetActive to a
    // single call.
    if (rewarded && claim_ && !claim_->gameObject().activeSelf())
        claim_->gameObject().SetActive(true);
    if (!rewarded && close_ && !close_->gameObject().activeSelf())
        close_->gameObject().SetActive(true);
}

}  // namespace engine
