/*
 * Merges two touching surfaces' values into the one friction and bounciness of their contact,
 * picking each mode separately.
 */
#include "platform/physics/physic_material.h"

#include <algorithm>

namespace engine {

float CombineValues(float a, float b, PhysicMaterialCombine combine) {
    switch (combine) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

CombinedMaterial CombineMaterials(const PhysicMaterial& a, const PhysicMaterial& b) {
    // The larger enum value wins, so the enum's order sets the priority: with Average against
    // Minimum, frictions 0.6 and 0.2 give 0.2, not 0.4.
    const auto frictionMode = std::max(a.frictionCombine, b.frictionCombine);
    const auto bounceMode = std::max(a.bounceCombine, b.bounceCombine);
    return {CombineValues(a.dynamicFriction, b.dynamicFriction, frictionMode),
            CombineValues(a.bounciness, b.bounciness, bounceMode)};
}

}  // namespace engine
