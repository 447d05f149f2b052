#pragma once

namespace engine {
class Transform;
}  // namespace engine

class TutorialHome;
class UITopbar;
struct HomeUI;

// The home tutorials' overlay over the main UI's screens, with the home screen's and the top
// bar's controls wired; inactive until a tutorial starts. Call inside a BuildScope.
TutorialHome& BuildTutorialHome(engine::Transform& root, const HomeUI& home, UITopbar& topBar);
