#pragma once

#include <string_view>

#include "game/bike/skidmarks.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "platform/scene/weak_ref.h"

// Scene references of one bike, set by its template.
struct BikeReferences {
    engine::WeakRef<engine::Transform> Rotator;           // heading frame
    engine::WeakRef<engine::Transform> WheelieTransform;  // pitched for the wheelie
    engine::WeakRef<engine::Transform> LeanTransform;     // rolled for the lean
    engine::WeakRef<engine::Transform> FrontWheelParent;  // ray origins
    engine::WeakRef<engine::Transform> RearWheelParent;
    engine::WeakRef<engine::Transform> FrontWheel;  // visual wheels
    engine::WeakRef<engine::Transform> RearWheel;
    engine::WeakRef<engine::Transform> BikeSteering;
    engine::WeakRef<engine::Rigidbody> BikeRb;
    engine::WeakRef<engine::CapsuleCollider> collider;
    engine::WeakRef<Quendal::Skidmarks> skidmarks;  // optional: only the player's bike has one

    // The name of the first required reference that is missing or gone, or empty.
    std::string_view FirstMissing() const;
    // Every required reference is there: the check of each step, inlined, naming none.
    bool Complete() const {
        return Rotator && WheelieTransform && LeanTransform && FrontWheelParent &&
               RearWheelParent && FrontWheel && RearWheel && BikeSteering && BikeRb && collider;
    }
};
