#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace engine {

// Fades a subtree and switches its input: alpha multiplies with the groups above unless
// ignoreParentGroups; interactable and blocksRaycasts are ANDed the same way.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) {
        interactable_ = value;
        ++changes_;
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) {
        blocksRaycasts_ = value;
        ++changes_;
    }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) {
        ignoreParentGroups_ = value;
        ++changes_;
    }
    // Moves on when any group's settings change; with the tree's changes, what the groups
    // allow an object is good while both stay put.
    static uint64_t changes() { return changes_; }

private:
    static inline uint64_t changes_ = 0;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the enabled groups on an object and its parents allow.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupState EffectiveCanvasGroupState(const GameObject& object);

}  // namespace engine
