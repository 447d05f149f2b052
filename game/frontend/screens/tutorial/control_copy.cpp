/*
 * Rebuilds a control as plain pictures: a root sized and placed like the control, then its active
 * children, level by level. The result is a snapshot, so later changes to the control do not reach
 * it and the caller has to make a new copy when the layout moves.
 */
#include "game/frontend/screens/tutorial/control_copy.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

// Disabled components are left out, since they are not drawn on the control either. A property not
// set here keeps the default of the new component.
void CopyLooks(const engine::GameObject& from, engine::GameObject& to) {
    if (const engine::Image* image = from.GetComponent<engine::Image>();
        image && image->enabled()) {
        engine::Image& copy = to.AddComponent<engine::Image>();
        copy.SetSprite(image->sprite());
        copy.SetType(image->type());
        copy.SetPreserveAspect(image->preserveAspect());
        copy.SetColor(image->color());
        copy.SetRaycastTarget(false);
    }
    if (const engine::Text* text = from.GetComponent<engine::Text>(); text && text->enabled()) {
        engine::Text& copy = to.AddComponent<engine::Text>();
        copy.SetFont(text->font());
        copy.SetFontSize(text->fontSize());
        copy.SetAlignment(text->alignment());
        copy.SetSupportRichText(text->supportRichText());
        copy.SetHorizontalOverflow(text->horizontalOverflow());
        copy.SetVerticalOverflow(text->verticalOverflow());
        copy.SetResizeTextForBestFit(text->resizeTextForBestFit());
        copy.SetResizeTextMinSize(text->resizeTextMinSize());
        copy.SetResizeTextMaxSize(text->resizeTextMaxSize());
        copy.SetColor(text->color());
        copy.SetText(text->text());
        copy.SetRaycastTarget(false);
    }
}

// Keeps the child order, so overlapping parts stack as in the control. A child that is inactive or
// has no RectTransform is dropped together with everything below it.
void CopyChildren(const engine::Transform& from, engine::Transform& to) {
    for (int i = 0; i < from.childCount(); ++i) {
        const engine::Transform* child = from.GetChild(i);
        const engine::RectTransform* rect =
            child ? child->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !child->gameObject().activeSelf()) continue;
        engine::GameObject& copy = engine::CreateUIObject(child->gameObject().name(), &to);
        engine::RectTransformOf(copy).SetLayout(rect->layout());
        copy.transform().SetLocalScale(child->localScale());
        CopyLooks(child->gameObject(), copy);
        CopyChildren(*child, copy.transform());
    }
}

}  // namespace

engine::GameObject& CopyControl(const engine::RectTransform& control, engine::Transform& parent) {
    const engine::GameObject& source = control.gameObject();
    engine::GameObject& copy = engine::CreateUIObject(source.name() + "Copy", &parent);
    engine::RectTransform& rect = engine::RectTransformOf(copy);
    // Sized in world units, then placed pivot on pivot.
    const auto corners = control.GetWorldCorners();
    const engine::Vector3 scale = parent.lossyScale();
    // Corners 0 and 2 are opposite, so their difference is the world size; dividing by the
    // parent's scale makes it local. A control 300 wide under a scale of 1.5 gets a width of 200.
    // A zero scale counts as 1 to avoid dividing by zero.
    const float width = (corners[2].x - corners[0].x) / (scale.x != 0 ? scale.x : 1.0f);
    const float height = (corners[2].y - corners[0].y) / (scale.y != 0 ? scale.y : 1.0f);
    rect.SetLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, control.pivot(), {0, 0}, {width, height}});
    copy.transform().SetPosition(control.transform().position());
    CopyLooks(source, copy);
    CopyChildren(control.transform(), copy.transform());
    return copy;
}
