#pragma once

#include <string_view>

#include "game/bike/skidmarks.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "platform/scene/weak_ref.h"

// The parts one step works on, looked up once: plain pointers, good for that step.
struct BikeParts {
    engine::Transform* Rotator = nullptr;
    engine::Transform* WheelieTransform = nullptr;
    engine::Transform* LeanTransform = nullptr;
    engine::Transform* FrontWheelParent = nullptr;
    engine::Transform* RearWheelParent = nullptr;
    engine::Transform* FrontWheel = nullptr;
    engine::Transform* RearWheel = nullptr;
    engine::Transform* BikeSteering = nullptr;
    engine::Rigidbody* BikeRb = nullptr;
    engine::CapsuleCollider* collider = nullptr;
    Quendal::Skidmarks* skidmarks = nullptr;  // optional
};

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
    // Looks every reference up once into `parts` and says whether each required one is there:
    // the check of each step, inlined, naming none.
    bool Resolve(BikeParts& parts) const {
        parts = {Rotator.get(),          WheelieTransform.get(), LeanTransform.get(),
                 FrontWheelParent.get(), RearWheelParent.get(),  FrontWheel.get(),
                 RearWheel.get(),        BikeSteering.get(),     BikeRb.get(),
                 collider.get(),         skidmarks.get()};
        return parts.Rotator && parts.WheelieTransform && parts.LeanTransform &&
               parts.FrontWheelParent && parts.RearWheelParent && parts.FrontWheel &&
               parts.RearWheel && parts.BikeSteering && parts.BikeRb && parts.collider;
    }
};
