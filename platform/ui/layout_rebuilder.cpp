/*
 * Rebuilds the layout of a subtree in one synchronous call. The active rectangles are gathered
 * once into a parents-first list; each axis walks it backwards to compute group sizes, then
 * forwards to fit and place. The horizontal axis is finished, placement included, before the
 * vertical one begins.
 */
#include "platform/ui/layout_rebuilder.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

void CollectActive(RectTransform& rect, std::vector<RectTransform*>& out) {
    // An inactive object ends the descent, so its whole subtree is skipped; an inactive root
    // leaves the list empty and the pass does nothing.
    if (!rect.gameObject().activeInHierarchy()) return;
    out.push_back(&rect);
    for (Transform* child : rect.transform().children())
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) CollectActive(*r, out);
}

template <class Visit>
void ForEachGroup(RectTransform& rect, Visit&& visit) {
    for (LayoutGroup* group : rect.gameObject().GetComponents<LayoutGroup>())
        if (group->enabled()) visit(*group);
}

template <class Visit>
void ForEachFitter(RectTransform& rect, Visit&& visit) {
    for (ContentSizeFitter* fitter : rect.gameObject().GetComponents<ContentSizeFitter>())
        if (fitter->enabled()) visit(*fitter);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Holds plain pointers for both axes, so no callback may destroy a listed object during the
    // pass.
    std::vector<RectTransform*> nodes;
    CollectActive(root, nodes);
    // Sizes bubble up (children before parents), placement flows down; widths before heights
    // because wrapped text needs its width to know its height.
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            ForEachGroup(**it, [axis](LayoutGroup& g) {
                axis == 0 ? g.CalculateLayoutInputHorizontal() : g.CalculateLayoutInputVertical();
            });
        for (RectTransform* node : nodes) {
            // Fitters go before the groups of the same object, so a size they set is in place when
            // children are positioned.
            ForEachFitter(*node, [axis](ContentSizeFitter& f) { f.SetLayoutAxis(axis); });
            ForEachGroup(*node, [axis](LayoutGroup& g) {
                axis == 0 ? g.SetLayoutHorizontal() : g.SetLayoutVertical();
            });
        }
    }
}

}  // namespace engine
