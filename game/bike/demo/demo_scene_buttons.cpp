/*
 * Turns button calls into scene loads and a quit request through the current Runtime. Scenes are
 * loaded by name, so a build index is first matched against the registered names.
 */
#include "game/bike/demo/demo_scene_buttons.h"

#include <string>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

void UI_Manager::LoadScene(int buildIndex) {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    // The underscore keeps index 1 from matching a name that starts "12_". The first match is
    // loaded.
    const std::string prefix = std::to_string(buildIndex) + "_";
    for (const std::string& name : scenes.registeredNames())
        if (name.starts_with(prefix)) {
            scenes.LoadScene(name);
            return;
        }
    engine::Log::Error("[UI_Manager] no scene of build index " + std::to_string(buildIndex));
}

void UiButtons::Restart() {
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    // Loads the active scene again by its own name; without an active scene nothing happens.
    if (engine::Scene* active = scenes.GetActiveScene()) scenes.LoadScene(active->name());
}

void UiButtons::Quit() {
    engine::Runtime::Current().Quit();
}
