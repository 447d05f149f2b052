/*
 * Lets the player collect an item and reports it to the race. isActive and the object's active
 * state are switched together, so a collected item neither shows nor triggers until Active runs.
 */
#include "game/race/core/item_trigger.h"

#include "game/race/core/game_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void ItemTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || !other.CompareTag("Player")) return;
    // Switched off before the report, so a second collider of the same bike cannot collect it
    // again. The item is used up even if the race ignores the gain.
    DeActive();
    if (GameController* race = GameController::Instance())
        race->OnItemTrigger(itemType, value, transform().position() - engine::Vector3::up() * 0.5f);
}

void ItemTrigger::DeActive() {
    isActive = false;
    gameObject().SetActive(false);
}

void ItemTrigger::Active() {
    isActive = true;
    gameObject().SetActive(true);
}

void ItemTrigger::ReSpawn() {
    Invoke([this] { Active(); }, 2.0f);
}
