#pragma once

#include <span>

#include "game/app/data/enums.h"

// The controls a home tutorial points at, and what a tap on each does.
enum class TutorialControl {
    Garage,
    Speed,
    Next,
    Customize,
    Plate,
    HelmetCell,  // the cell of the helmet handed over
    Equip,
    FreeGold,
    Claim,
    Shop,
    CarShop,
    Buy,
    Back,
    Race,
};

enum class TutorialAction {
    OpenGarage,
    UpgradeSpeed,
    OpenCustomize,
    OpenHelmetTab,
    SelectHelmet,
    OpenFreeGold,
    ClaimFreeGold,
    OpenShop,
    OpenBikeTab,  // and selects the cell of the bike handed over
    BuyBike,
    Back,
    Race,
};

struct TutorialStep {
    TutorialControl control;
    TutorialAction action;
};

struct HomeTutorialSteps {
    TutorialID id;
    std::span<const TutorialStep> steps;  // one per tap
    bool endsByItself;                    // 3 s after its last highlight
};

inline constexpr float kTutorialFadeSeconds = 1.0f;
inline constexpr float kTutorialAutoEndSeconds = 3.0f;
inline constexpr int kFreeGoldToastCoins = 5000;

// The steps of a tutorial run over home; null for the others.
const HomeTutorialSteps* FindHomeTutorial(TutorialID id);

// `stepCount` counts the taps left. The step whose action a tap performs, from the count
// after the tap, and the step highlighted while `stepCount` taps are left.
inline int TappedStep(const HomeTutorialSteps& tutorial, int countAfterTap) {
    return static_cast<int>(tutorial.steps.size()) - 1 - countAfterTap;
}
inline int HighlightedStep(const HomeTutorialSteps& tutorial, int stepCount) {
    return static_cast<int>(tutorial.steps.size()) - stepCount;
}
