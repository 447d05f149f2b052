#pragma once

namespace engine {
class Transform;
}  // namespace engine

class TutorialHome;
class UITopbar;
struct GarageScreens;
struct HomeUI;
struct RewardsUI;

// The home tutorials' overlay over the main UI's screens, with the controls of the home screen,
// the top bar, the free chest and the garage screens wired; inactive until a tutorial starts. Call
// inside a BuildScope.
TutorialHome& BuildTutorialHome(engine::Transform& root, const HomeUI& home, UITopbar& topBar,
                                const RewardsUI& rewards, const GarageScreens& garage);
