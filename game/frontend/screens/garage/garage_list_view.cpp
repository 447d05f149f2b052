/*
 * Builds a masked viewport with a scrolling content node inside it and returns pointers to the
 * parts. The layout group places the cells, the fitter sizes the content to them, and the scroll
 * rect moves that content within the viewport.
 */
#include "game/frontend/screens/garage/garage_list_view.h"

#include "game/frontend/kit/menu_kit.h"
#include "platform/scene/game_object.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

GarageListView GarageListView::Make(engine::Transform& parent, const engine::RectLayout& layout,
                                    bool vertical, float spacing) {
    engine::GameObject& view = menu::Node("Viewport", parent, layout);
    view.AddComponent<engine::RectMask2D>();
    // Practically invisible at this alpha, yet it gives the viewport a graphic over its whole
    // area, including the gaps between cells.
    view.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.001f});
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    // Vertical: full width from the top; horizontal: full height from the left.
    const engine::RectLayout contentLayout =
        vertical ? engine::RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}
                 : engine::RectLayout{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    engine::GameObject& content = menu::Node("Content", view.transform(), contentLayout);
    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
        group = &content.AddComponent<engine::VerticalLayoutGroup>();
    else
        group = &content.AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = spacing;
    group->childAlignment =
        vertical ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleLeft;
    // The group only positions the cells; each keeps the size it was made with.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto& fitter = content.AddComponent<engine::ContentSizeFitter>();
    // Fitted along the scrolling axis alone. The other axis is stretched to the viewport by the
    // anchors above, and fitting it too would fight them.
    if (vertical)
        fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    else
        fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The pointers do not own anything: the nodes belong to the hierarchy under the parent, and
    // the result must not be used after the view is destroyed.
    GarageListView made;
    made.scroll = &scroll;
    made.viewport = &engine::RectTransformOf(view);
    made.contentRect = &engine::RectTransformOf(content);
    made.content = &content.transform();
    scroll.SetContent(made.contentRect);
    scroll.SetViewport(made.viewport);
    return made;
}
