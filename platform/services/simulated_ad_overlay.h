#pragma once

#include "platform/loop/runtime_system.h"
#include "platform/math/vector2.h"
#include "platform/scene/weak_ref.h"
#include "platform/services/simulated_ad_network.h"

namespace engine {

class GameObject;
class Runtime;
class Text;
class Button;

// Draws the simulated network's adverts in the window, clearly labelled as such: a full-screen
// card for interstitial, rewarded and app-open adverts (a countdown, then a close button; a
// rewarded one pays only once its countdown has run out), a strip for the small banner and a
// box for a medium rectangle. Countdowns run on real time: game time is frozen meanwhile.
class SimulatedAdOverlay final : public RuntimeSystem {
public:
    SimulatedAdOverlay(Runtime& runtime, SimulatedAdNetwork& network);
    ~SimulatedAdOverlay() override;
    SimulatedAdOverlay(const SimulatedAdOverlay&) = delete;
    SimulatedAdOverlay& operator=(const SimulatedAdOverlay&) = delete;

    // A medium rectangle's size, in the overlay's 1280 x 720 reference units.
    static constexpr Vector2 kMediumRectangleSize{300, 250};

    float interstitialSeconds = 3.0f;  // before the close button
    float rewardedSeconds = 5.0f;      // to watch for the reward

    void OnUpdate() override;

    // The buttons of the card on screen, for tests: null when there is none.
    Button* closeButton() const { return close_.get(); }
    Button* claimButton() const { return claim_.get(); }

private:
    void ShowCard(const FullScreenAd& ad);
    void HideCard();
    void PlaceMediumRectangle(AdPosition position);

    Runtime& runtime_;
    SimulatedAdNetwork& network_;
    WeakRef<GameObject> canvas_;
    WeakRef<GameObject> card_;
    WeakRef<Text> countdown_;
    WeakRef<Button> close_;
    WeakRef<Button> claim_;
    WeakRef<GameObject> banner_;
    WeakRef<GameObject> mrec_;
    double shownAt_ = 0.0;
    AdFormat format_ = AdFormat::Interstitial;
};

}  // namespace engine
