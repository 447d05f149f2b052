#pragma once

#include <vector>

#include "game/bike/renderer_group.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class GameData;
struct CarData;
namespace engine {
class GameObject;
class MeshRenderer;
class Random;
}  // namespace engine

// The rider the garage shows beside the bike; the garage registers it while it exists.
class GarageRiderDress {
public:
    virtual ~GarageRiderDress() = default;
    virtual void OnClothesChanged(const engine::MaterialPtr& material) = 0;
    virtual void OnHelmetChange(const engine::MaterialPtr& material) = 0;
};

// On every bike template: switches between the garage set and the race set of parts and
// dresses bike and rider with the player's equipment or, for an opponent, random items.
class CarGaraManager : public engine::Component {  // spelling kept (GLOSSARY)
public:
    // Set by the template.
    RendererGroup bodyRenderer;  // garage body panels
    std::vector<engine::WeakRef<engine::MeshRenderer>> listWheels;
    RendererGroup helmet;                                          // the rider's helmet
    RendererGroup clothes;                                         // the rider's suit
    std::vector<engine::WeakRef<engine::GameObject>> garageModel;  // shown only in the garage
    RendererGroup bodyRendererRace;
    std::vector<engine::WeakRef<engine::MeshRenderer>> listWheelsRace;
    std::vector<engine::WeakRef<engine::GameObject>> raceModel;  // shown only in a race
    bool isOnRace = false;

    // Where the tables come from: the data manager's when null.
    const GameData* tables = nullptr;
    // The draw for opponents: the shared generator when null.
    engine::Random* random = nullptr;
    static inline GarageRiderDress* garageRider = nullptr;

    // Shows the set for the place and puts the equipped items on (Equipped in
    // BikeDressingRules); nothing without a bike or tables.
    void LoadCarDataItems(const CarData* _carModel, bool _onRace);
    // An opponent: the race set and a random suit, helmet and colour.
    void LoadFakeData();

    // Each puts the material on its part of the set in use; none does nothing.
    void OnWheelChange(const engine::MaterialPtr& _newWheel);
    void OnClothesChanged(const engine::MaterialPtr& _newBody);
    void OnHelmetChange(const engine::MaterialPtr& _newHelmet);
    void OnCorlorChanged(const engine::MaterialPtr& _color);  // spelling kept

private:
    const GameData* Tables() const;
    void ShowSet(bool onRace);
};
