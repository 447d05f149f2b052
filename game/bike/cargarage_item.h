#pragma once

#include "platform/scene/component.h"

namespace engine {
struct Template;
}

// A slot that shows one object template at a time; it acts only where a scene binds it.
class CargarageItem : public engine::Component {  // spelling kept
public:
    // Replaces the slot's content by an instance of the template; none does nothing.
    void OnItemChanged(const engine::Template* item);
    // Destroys the first child at once, if there is one.
    void ClearChild();
};
