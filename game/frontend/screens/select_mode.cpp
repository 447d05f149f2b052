/*
 * Opens and closes the mode-selection panel, which starts hidden. Opening it also grows each child
 * of bg from nothing and hides the button effect for half a second.
 */
#include "game/frontend/screens/select_mode.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/virtual_tweens.h"

void SelectMode::Start() {
    if (engine::GameObject* panel = _selectModePanel.get()) panel->SetActive(false);
}

void SelectMode::OnClickSelectModeButton() {
    if (engine::GameObject* panel = _selectModePanel.get()) panel->SetActive(true);
    if (engine::GameObject* back = bg.get()) {
        if (!back->activeSelf()) back->SetActive(true);
        engine::Transform& pieces = back->transform();
        for (int i = 0; i < pieces.childCount(); ++i) {
            engine::Transform& piece = *pieces.GetChild(i);
            piece.gameObject().SetActive(true);
            // Scale is zeroed first so that each opening replays the growth from nothing; a piece
            // left at 1.5 would otherwise have no visible way to go.
            piece.SetLocalScale(engine::Vector3::zero());
            engine::DOScale(piece, 1.5f, 0.75f);
        }
    }
    if (engine::GameObject* effect = _BtnEffect.get()) {
        effect->SetActive(false);
        // The delayed call may run after the effect object is destroyed, so it holds a weak
        // reference and checks it.
        engine::WeakRef<engine::GameObject> later = effect;
        engine::DOVirtual::DelayedCall(
            0.5f,
            [later] {
                if (later) later->SetActive(true);
            },
            false);
    }
}

void SelectMode::OnClickCloseButton() {
    if (engine::GameObject* panel = _selectModePanel.get()) panel->SetActive(false);
}
