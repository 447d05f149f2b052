/*
 * Works out a group's effect on an object by climbing its parents and folding each enabled group
 * into one state.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
    // Counts every call, even one that leaves alpha as it was.
    ++changes_;
}

CanvasGroupState EffectiveCanvasGroupState(const GameObject& object) {
    CanvasGroupState state;
    for (const GameObject* go = &object; go;) {
        bool stop = false;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the climb.
            if (!group->enabled()) continue;
            state.alpha *= group->alpha();
            state.interactable = state.interactable && group->interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
            // The object's remaining groups still count: two at 0.5 give 0.25, then the parents
            // are skipped.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
        const Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return state;
}

}  // namespace engine
