/*
 * Switches a bike between its garage and race parts and puts materials on its wheels, body, suit
 * and helmet. Both loaders call ShowSet first, then get a dressing from BikeDressingRules and hand
 * the loaded materials to the On... methods. Wheels and body have separate renderers for garage
 * and race, picked by isOnRace. Helmet and clothes are one group for both, and their materials
 * also go to garageRider while one is registered.
 */
#include "game/bike/car_gara_manager.h"

#include <string>

#include "game/app/data/data_manager.h"
#include "game/bike/bike_dressing_rules.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

using engine::MaterialPtr;

namespace {

void SetMaterial(const std::vector<engine::WeakRef<engine::MeshRenderer>>& renderers,
                 const MaterialPtr& material) {
    // A renderer that has gone is passed over, so the rest of the list still gets the material.
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetSharedMaterial(material);
}

}  // namespace

// The result can be null when neither source is set, so both loaders check it.
const GameData* CarGaraManager::Tables() const {
    if (tables) return tables;
    return DataManager::Instance;
}

void CarGaraManager::ShowSet(bool onRace) {
    isOnRace = onRace;
    for (const auto& part : garageModel)
        if (part) part->SetActive(!onRace);
    for (const auto& part : raceModel)
        if (part) part->SetActive(onRace);
}

void CarGaraManager::LoadCarDataItems(const CarData* _carModel, bool _onRace) {
    if (!_carModel) return;
    // Must come before the dressing: OnWheelChange and OnCorlorChanged read isOnRace to pick their
    // renderers. A null car has already returned with nothing changed.
    ShowSet(_onRace);
    if (const GameData* data = Tables()) {
        std::vector<std::string> faults;
        const BikeDressing dressing =
            BikeDressingRules::Equipped(*data, *_carModel, _onRace, faults);
        // Faults are only logged; the dressing still goes on, and a part whose material is null
        // keeps the one it has.
        for (const std::string& fault : faults) engine::Log::Error("[CarGaraManager] " + fault);
        OnWheelChange(BikeDressingRules::LoadMaterial(dressing.wheel));
        OnClothesChanged(BikeDressingRules::LoadMaterial(dressing.suit));
        OnHelmetChange(BikeDressingRules::LoadMaterial(dressing.helmet));
        OnCorlorChanged(BikeDressingRules::LoadMaterial(dressing.color));
    } else {
        engine::Log::Error("[CarGaraManager] no tables to dress the bike from");
    }
    engine::Log::Info(std::string("isOnRace: ") + (isOnRace ? "True" : "False"));
    // The garage shows a rider of its own beside the bike.
    helmet.SetVisible(isOnRace);
    clothes.SetVisible(isOnRace);
}

// Covers suit, helmet and colour; the wheels keep their material. Without tables the race set is
// still shown.
void CarGaraManager::LoadFakeData() {
    ShowSet(true);
    const GameData* data = Tables();
    if (!data) {
        engine::Log::Error("[CarGaraManager] no tables to dress the opponent from");
        return;
    }
    engine::Random& draw = random ? *random : engine::GlobalRandom();
    const BikeDressing dressing = BikeDressingRules::Fake(*data, draw);
    OnClothesChanged(BikeDressingRules::LoadMaterial(dressing.suit));
    OnHelmetChange(BikeDressingRules::LoadMaterial(dressing.helmet));
    OnCorlorChanged(BikeDressingRules::LoadMaterial(dressing.color));
}

void CarGaraManager::OnWheelChange(const MaterialPtr& _newWheel) {
    // Both lists need entries, though only the one in use gets the material.
    if (!_newWheel || listWheels.empty() || listWheelsRace.empty()) return;
    SetMaterial(isOnRace ? listWheelsRace : listWheels, _newWheel);
}

void CarGaraManager::OnClothesChanged(const MaterialPtr& _newBody) {
    // An empty group ends the call before the garage rider is told; OnHelmetChange works the same
    // way.
    if (!_newBody || clothes.empty()) return;
    clothes.SetSharedMaterial(_newBody);
    if (garageRider) garageRider->OnClothesChanged(_newBody);
}

void CarGaraManager::OnHelmetChange(const MaterialPtr& _newHelmet) {
    if (!_newHelmet || helmet.empty()) return;
    helmet.SetSharedMaterial(_newHelmet);
    if (garageRider) garageRider->OnHelmetChange(_newHelmet);
}

void CarGaraManager::OnCorlorChanged(const MaterialPtr& _color) {
    if (!_color || bodyRenderer.empty() || bodyRendererRace.empty()) return;
    (isOnRace ? bodyRendererRace : bodyRenderer).SetSharedMaterial(_color);
}
