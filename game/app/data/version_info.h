#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A label showing the game's version and build, placed where a screen wants it; the data
// manager fills every label in the loaded scenes.
class VersionInfo : public engine::Component {
public:
    engine::WeakRef<engine::Text> version;  // none: the text on the same object
    engine::WeakRef<engine::Button> button;

    // Raised whenever a label becomes active (the debug overlay restarts its count).
    static inline engine::Event<> shown;

    void SetText(std::string text);
    // "VERSION 0.1.0 [3]".
    static std::string Describe(const std::string& appVersion, int bundleVersion);

    void Awake() override;
    void OnEnable() override;
};
