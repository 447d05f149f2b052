/*
 * Swaps the object shown under this transform: the old first child is destroyed before the new
 * template is instantiated, so an instance just created cannot be the one removed.
 */
#include "game/bike/cargarage_item.h"

#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

void CargarageItem::OnItemChanged(const engine::Template* item) {
    if (!item || !*item) return;
    ClearChild();
    engine::Instantiate(*item, &transform());
}

void CargarageItem::ClearChild() {
    if (transform().childCount() > 0)
        engine::Object::DestroyImmediate(&transform().GetChild(0)->gameObject());
}
