#pragma once

#include "platform/scene/component.h"

namespace Ferrowin {

// Where a racer's items would be cast from; the game has no items, so casting does nothing.
class ItemCaster : public engine::Component {
public:
    virtual void Cast() {}
};

}  // namespace Ferrowin
