/*
 * Registers the game's layer names and switches off collisions between the layers used in a crash;
 * without a current physics world only the names are set.
 */
#include "game/app/shared/game_layers.h"

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"

void GameLayers::Register() {
    engine::LayerMask::SetLayerName(Ground, "Ground");
    engine::LayerMask::SetLayerName(Road, "Road");
    engine::LayerMask::SetLayerName(Fence, "Fence");
    engine::LayerMask::SetLayerName(Bike, "Bike");
    engine::LayerMask::SetLayerName(Ragdoll, "Ragdoll");
    engine::LayerMask::SetLayerName(Rider, "Rider");
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current()) {
        // Ragdoll is paired with itself here too; Bike against Bike is left unchanged.
        for (int layer : {Bike, Ragdoll, Rider}) world->IgnoreLayerCollision(Ragdoll, layer);
        for (int layer : {Bike, Rider}) world->IgnoreLayerCollision(Rider, layer);
    }
}
