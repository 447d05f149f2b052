/*
 * Holds the home tutorials as constant tables, one row per tap in tap order, and looks them up by
 * id.
 */
#include "game/frontend/screens/tutorial/home_tutorial_steps.h"

namespace {

using C = TutorialControl;
using A = TutorialAction;

// With three rows the count starts at 3; the first tap leaves 2 and performs row 3 - 1 - 2 = 0.
constexpr TutorialStep kUpgrade[] = {
    {C::Garage, A::OpenGarage},
    {C::Speed, A::UpgradeSpeed},
    {C::Next, A::UpgradeSpeed},
};
constexpr TutorialStep kHelmet[] = {
    {C::Customize, A::OpenCustomize},
    {C::Plate, A::OpenHelmetTab},
    {C::HelmetCell, A::SelectHelmet},
    {C::Equip, A::Race},
};
constexpr TutorialStep kFreeGold[] = {
    {C::FreeGold, A::OpenFreeGold},
    {C::Claim, A::ClaimFreeGold},
};
constexpr TutorialStep kBuyMoto[] = {
    {C::Shop, A::OpenShop}, {C::CarShop, A::OpenBikeTab}, {C::Buy, A::BuyBike},
    {C::Back, A::Back},     {C::Race, A::Race},
};

// The spans refer to the static arrays above, so a returned pointer stays valid throughout the
// run.
constexpr HomeTutorialSteps kTutorials[] = {
    {TutorialID::Upgrade, kUpgrade, true},
    {TutorialID::Helmet, kHelmet, true},
    {TutorialID::FreeGold, kFreeGold, false},
    {TutorialID::BuyMoto, kBuyMoto, true},
};

}  // namespace

const HomeTutorialSteps* FindHomeTutorial(TutorialID id) {
    for (const HomeTutorialSteps& tutorial : kTutorials)
        if (tutorial.id == id) return &tutorial;
    return nullptr;
}
