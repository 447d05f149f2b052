#pragma once

#include <string>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace engine::testing_ui {

// An 800 x 600 screen with one overlay canvas at scale 1, so canvas units are screen pixels
// with the canvas centre at (400, 300).
struct UiScene {
    Runtime runtime;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;

    UiScene() {
        Screen::SetSize(800, 600);
        canvasObject = &CreateUIObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        Canvas::ForceUpdateCanvases();
    }

    // A centred, point-anchored rectangle of `size` at `position` from its parent's centre.
    static RectTransform& AddRect(Transform& parent, const std::string& name, Vector2 position,
                                  Vector2 size) {
        GameObject& object = CreateUIObject(name, &parent);
        RectTransform& rect = *object.GetComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    RectTransform& AddRect(const std::string& name, Vector2 position, Vector2 size) {
        return AddRect(canvasObject->transform(), name, position, size);
    }
    // A rectangle with an Image, a ray-cast target.
    Image& AddImage(Transform& parent, const std::string& name, Vector2 position, Vector2 size) {
        return AddRect(parent, name, position, size).gameObject().AddComponent<Image>();
    }
    Image& AddImage(const std::string& name, Vector2 position, Vector2 size) {
        return AddImage(canvasObject->transform(), name, position, size);
    }
};

}  // namespace engine::testing_ui
