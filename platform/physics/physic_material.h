#pragma once

namespace engine {

// How two surfaces' values combine; when the two differ, the later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface properties of a collider.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// The friction and bounciness that a contact between the two surfaces uses. Our solver has
// one friction coefficient, so it takes the dynamic friction.
struct CombinedMaterial {
    float friction = 0.0f;
    float bounciness = 0.0f;
};

CombinedMaterial CombineMaterials(const PhysicMaterial& a, const PhysicMaterial& b);
float CombineValues(float a, float b, PhysicMaterialCombine combine);

}  // namespace engine
