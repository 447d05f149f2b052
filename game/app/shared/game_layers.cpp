/*
 * Enters the names of layers 8 to 11 in the engine's layer table, one call per layer.
 */
#include "game/app/shared/game_layers.h"

#include "platform/physics/layer_mask.h"

void GameLayers::Register() {
    engine::LayerMask::SetLayerName(Ground, "Ground");
    engine::LayerMask::SetLayerName(Road, "Road");
    engine::LayerMask::SetLayerName(Fence, "Fence");
    engine::LayerMask::SetLayerName(Bike, "Bike");
}
