#pragma once

namespace engine {
class Transform;
}  // namespace engine

class TutorialHome;
class UITopbar;
struct HomeUI;
struct RewardsUI;

// The home tutorials' overlay over the main UI's screens, with the controls of the home screen,
// the top bar and the free chest wired; inactive until a tutorial starts. Call inside a BuildScope.
TutorialHome& BuildTutorialHome(engine::Transform& root, const HomeUI& home, UITopbar& topBar,
                                const RewardsUI& rewards);
