#pragma once

#include <string>
#include <vector>

#include "game/frontend/kit/popup_base.h"
#include "platform/scene/weak_ref.h"
#include "platform/ui/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DataManager;
class UICurrency;
class UIManager;

// The bar over the garage-scene screens: back, shop, info and settings buttons, the screen's
// title and icon, and the balances. The back, shop and info buttons run an action the current
// screen hands over, once.
class UITopbar : public PopupBase {
public:
    engine::WeakRef<engine::Button> SettingBtn;
    engine::WeakRef<engine::Button> backButton;
    engine::WeakRef<engine::Button> shopButton;
    engine::WeakRef<engine::Button> InforButton;
    engine::WeakRef<engine::Text> txtNameUI;
    engine::WeakRef<engine::Image> playerProcess;
    engine::WeakRef<engine::Text> txtLevelPlayer;
    engine::WeakRef<UICurrency> currencyUI;
    engine::WeakRef<engine::GameObject> nameUI;
    engine::WeakRef<engine::Image> iconUI;
    engine::WeakRef<engine::GameObject> topLeft;
    engine::WeakRef<engine::GameObject> Profile;
    // By screen id; an empty entry keeps the current icon.
    std::vector<engine::SpritePtr> iconSprites;
    bool canTouch = true;
    Action onBack;
    Action onShop;
    Action onInfor;
    DataManager* dataManager = nullptr;
    UIManager* uiManager = nullptr;

    void InitUIManager(UIManager* manager) { uiManager = manager; }

    // Binds the four buttons.
    void Start() override;
    // Clears the pending back action; the shop and info actions stay.
    void OnDisable() override;

    // Configures the bar for the screen being shown.
    void UpdateTopBar(bool _showBack, Action _onBack, const std::string& _title, bool onlyShowMoney,
                      bool showNameUI);
    void OnShopTopBar(Action _onShop) { onShop = std::move(_onShop); }
    void OnInforTopBar(Action _onInfor) { onInfor = std::move(_onInfor); }
    void SetTouch(bool _canTouch) { canTouch = _canTouch; }
    void UpdateCoinValue(int value);
    void UpdateCashValue(int value);

    void OnBackClick();
    void OnShopClick();
    void OnInforClick();
    void OnSettingClick();

private:
    void RunOnce(Action& pending);
    void ShowIcon(bool showNameUI);
};
