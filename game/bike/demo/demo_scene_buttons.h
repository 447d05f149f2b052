#pragma once

#include "platform/scene/component.h"

// Scene buttons of the prototype scenes.

// Loads a scene by its build index: the registered scene whose name starts "<index>_".
class UI_Manager : public engine::Component {
public:
    void LoadScene(int buildIndex);
    void QuitGame() {}
};

// Restarts the active scene, or quits.
class UiButtons : public engine::Component {
public:
    void Restart();
    void Quit();
};
