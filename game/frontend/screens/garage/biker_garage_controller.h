#pragma once

#include "game/bike/car_gara_manager.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The garage rider: the rider of the bike on the stand, seated for the home, colour and wheel
// views and up on the pegs for the helmet and clothes views. The bike's dressing puts his
// suit and helmet on; the garage shows him, which a bike's garage set alone does not.
class BikerGarageController : public engine::Component, public GarageRiderDress {
public:
    static inline BikerGarageController* instance = nullptr;

    engine::WeakRef<engine::Transform> bikerModel;  // the shown model's rider
    engine::Vector3 SittingPosition;                // his local positions
    engine::Vector3 StandingPosition;
    engine::Vector3 standingOffset{0.0f, 0.16f, -0.08f};
    bool isStanding = false;
    bool isChangeState = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Takes the rider of a model just put on the stand.
    void Follow(engine::GameObject& model);
    void SetBikerBool(bool standing);

    // The suit and helmet are the model's, dressed by its CarGaraManager.
    void OnClothesChanged(const engine::MaterialPtr&) override {}
    void OnHelmetChange(const engine::MaterialPtr&) override {}
};
