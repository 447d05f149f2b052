#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
}

// A mode-selection panel that opens with a pop-in of its background pieces.
class SelectMode : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> _selectModePanel;
    engine::WeakRef<engine::GameObject> bg;          // its children pop in
    engine::WeakRef<engine::GameObject> _BtnEffect;  // hidden, then shown again 0.5 s later

    void OnClickSelectModeButton();
    void OnClickCloseButton();

    void Start() override;
};
