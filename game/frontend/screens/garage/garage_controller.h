#pragma once

#include <vector>

#include "game/app/data/item_rules.h"
#include "game/app/shared/singleton.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine
class BasicRotate;
class CarGaraManager;
class GameData;
class GarageCamera;
struct CarData;

// Where the garage camera stands for a screen, and how the rider poses.
struct GaragePose {
    bool canDrag = true;
    int cameraPose = -1;  // index into the pose list; -1 is the home orbit
    bool standing = false;
};

// The garage scene's keeper of the bike on the stand and of the camera poses of the screens.
class GarageController : public Singleton<GarageController> {
public:
    engine::WeakRef<GarageCamera> _garageCamera;
    engine::WeakRef<engine::ParticleSystem> unlockCarParticle, selectCarParticle,
        upgradeCarParticle, buyItemParticle;
    engine::WeakRef<engine::GameObject> CarObject;
    engine::WeakRef<CarGaraManager> Car;
    engine::WeakRef<engine::Transform> CarPos;  // the stand; the model is made as its child
    // The stand's turntable: it turns for the home view and stops side on for the others.
    engine::WeakRef<BasicRotate> turntable;
    engine::WeakRef<engine::Rigidbody> curRigidCar;
    const CarData* currentCar = nullptr;
    // The tables the shown model is dressed from: the data manager's when null.
    const GameData* tables = nullptr;
    // Camera poses for BodyColor, Wheel, Helmet and Clothes.
    std::vector<engine::WeakRef<engine::Transform>> listCameraStats;
    engine::WeakRef<engine::Transform> cameraTransform;
    engine::Vector3 originPos;

    void Start() override;

    // Shows a bike on the stand; the model is swapped on the next turn of the main-thread
    // queue, so two calls in one frame leave the later bike.
    void OnSelectCar(const CarData* bike);
    // Dresses the shown model again with what is worn.
    void ReloadItem();
    void OnWheelChange(const engine::MaterialPtr& material);
    void OnHelmetChange(const engine::MaterialPtr& material);
    void OnCorlorChanged(const engine::MaterialPtr& material);  // spelling kept
    void OnClothesChange(const engine::MaterialPtr& material);
    void OnSelectCarParticle();
    void OnUnlockCarParticle();
    void OnBuyItemParticle();
    void OnUpgradeSuccess();
    void UpgradeSuccess();
    void OnChangeCamera(CustomizeType type);

    // The pose table of the screens.
    static GaragePose PoseFor(CustomizeType type);

private:
    void SwapModel();
};
