#pragma once

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Random;
class Text;
}  // namespace engine

class GameData;
class UIManager;

// The garage scene's hub: the player's name and level, and a button for every other screen
// and reward popup. The event buttons show while their event runs; the card-flip badge while
// free turns are left.
class UIHome : public PopupBase {
public:
    engine::WeakRef<engine::Button> btnRace, btnDailyReward, btnFreeGold, btnSpin, btnSetting;
    engine::WeakRef<engine::Text> txtPlayerName, txtPlayerLevel;
    engine::WeakRef<engine::Image> playerAvt;  // carried, not set
    engine::WeakRef<engine::Button> btnShop, btnCustomize, btnGarage, btnCashOffer, btnEventE,
        btnEventF, btnFlipImage;
    engine::WeakRef<engine::GameObject> FlipImageRedDot;
    UIManager* uiManager = nullptr;
    // The garage screen, whose display the home screen refills when it shows.
    engine::WeakRef<PopupBase> uiGarage;
    GameData* dataManager = nullptr;
    // Draws the generated player name; the global generator when unset.
    engine::Random* random = nullptr;

    void Init(UIManager* manager, PopupBase* garage, GameData* data);
    void Start() override;
    void _OnShowStart() override;

    // Shows the player's name (making one when the record has none) and level.
    void UpdateInfoPlayer();

    void OnFreeGold();
    void OnShop();
    void OnCustomize();
    void OnGarage();

private:
    void OnSelectMode();
    void OnDailyReward();
    void OnSpin();
    void OnSetting();
    void OnFlipImage();
    void OnEventE();
    void OnEventF();
    void Open(UIGameState state);
};
