#pragma once

#include "game/bike/car_gara_manager.h"
#include "game/bike/renderer_group.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The garage rider: a rider of the garage's own, made to the size of the bike on the stand,
// seated on it for the home, colour and wheel views and up on the pegs for the helmet and
// clothes views. The bike model's own rider stays hidden in the garage; this one wears what
// the bike's dressing hands it.
class BikerGarageController : public engine::Component, public GarageRiderDress {
public:
    static inline BikerGarageController* instance = nullptr;

    engine::WeakRef<engine::GameObject> bikerModel;  // the rider's root
    // Where the rider sits: the shown model's own rider; standing is up from there.
    engine::WeakRef<engine::Transform> SittingPosition;
    engine::Vector3 standingOffset{0.0f, 0.16f, -0.08f};
    RendererGroup helmet;
    RendererGroup Suit;
    bool isStanding = false;
    bool isChangeState = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    // Also after every frame's turn of the turntable, so the rider never trails the bike.
    void LateUpdate() override;

    // Makes the rider for a model just put on the stand, to the size of bike `bikeId`.
    void Follow(engine::GameObject& model, int bikeId);
    void SetBikerBool(bool standing);

    void OnClothesChanged(const engine::MaterialPtr& material) override;
    void OnHelmetChange(const engine::MaterialPtr& material) override;

private:
    void Place();
};
