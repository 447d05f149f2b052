/*
 * Fills one customise tab with item cells and carries out trying on, equipping and buying. Showing
 * the tab settles the table, redraws the cells and selects the equipped item; a tap then goes
 * through OnItemChange, which puts the material on the model and equips the item if it is owned.
 * The large button buys a locked item, either at once or through adverts counted in
 * OnClaimItemReward. Hiding the tab drops the selection and dresses the model in the worn item
 * again. Cells keep raw pointers to the table's items, so those must stay in place while the cells
 * exist.
 */
#include "game/frontend/screens/garage/ui_customize_base.h"

#include "game/app/data/game_data.h"
#include "game/app/data/shop_rules.h"
#include "game/app/shared/helpers.h"
#include "game/bike/bike_dressing_rules.h"
#include "game/frontend/kit/ads_gateway.h"
#include "game/frontend/kit/button_binding.h"
#include "game/frontend/kit/sound/sound_fx.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_rules.h"
#include "game/frontend/screens/garage/ui_customize.h"
#include "game/frontend/screens/ui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UISelectCustomizeBase::Start() {
    BindButton(m_button.get(), [this] {
        if (itemUI) itemUI->OnItemChange(this);
    });
}

void UISelectCustomizeBase::SetData(ItemDataCarBase* item, UICustomizeBase* list) {
    itemData = item;
    itemUI = list;
    if (!item) return;
    if (thumbColor) thumbColor->SetSprite(engine::Sprites::Load(item->itemThumb));
    if (txtPrice) txtPrice->SetText(GarageRules::ItemPrice(*item));
    UpdateUIStatus();
}

// Draws the cell from the item's status: an unlocked item shows the word for owned or equipped and
// hides lock and price, a locked one does the reverse.
void UISelectCustomizeBase::UpdateUIStatus() {
    if (!itemData) return;
    if (itemData->statusItem != StatusItem::Lock) {
        Show(bgLock, false);
        if (txtStatus) {
            txtStatus->gameObject().SetActive(true);
            txtStatus->SetText(LocalizedWord(
                itemData->statusItem == StatusItem::Owner ? WordIDs::owned : WordIDs::equipped));
        }
        Show(groupPrice, false);
        return;
    }
    Show(bgLock, true);
    if (txtStatus) txtStatus->gameObject().SetActive(false);
    Show(groupPrice, true);
    switch (itemData->unLockType) {
        // At most one icon is shown; a DailyReward item shows none, and other unlock types leave
        // the icons as they are.
        case UNLOCKTYPE::Coin:
        case UNLOCKTYPE::Cash:
        case UNLOCKTYPE::Ads:
        case UNLOCKTYPE::DailyReward:
            Show(iconCoin, itemData->unLockType == UNLOCKTYPE::Coin);
            Show(iconCash, itemData->unLockType == UNLOCKTYPE::Cash);
            Show(iconAds, itemData->unLockType == UNLOCKTYPE::Ads);
            break;
        default:
            break;
    }
}

void UISelectCustomizeBase::UpdateProgressAdsCount() {
    // For items unlocked by adverts the price is the number of adverts needed: 2 counted of 5
    // reads "2/5".
    if (txtPrice && itemData)
        txtPrice->SetText(std::to_string(itemData->adsCount) + "/" +
                          std::to_string(itemData->unlockPrice));
}

void UICustomizeBase::Init(GameData* data, UIManager* manager, UICustomize* screen) {
    dataManager = data;
    uiManager = manager;
    uiCustomize = screen;
    // Without data, template or parent the list stays empty, but the pointers above are kept.
    if (!data || !Item || !Content) return;
    for (const ItemEntry& entry : ItemRules::Entries(*data, kind())) {
        // Daily reward items get no cell, so CellOf finds nothing for them even when one is worn.
        if (entry.item->unLockType == UNLOCKTYPE::DailyReward) continue;
        engine::GameObject& object = engine::Instantiate(Item, Content.get());
        UISelectCustomizeBase* cell = object.GetComponent<UISelectCustomizeBase>();
        if (!cell) continue;
        cell->SetData(entry.item, this);
        if (cell->bgChoose) cell->bgChoose->SetActive(false);
        listItem.emplace_back(cell);
    }
}

void UICustomizeBase::OnEnable() {
    // Subscribed only while enabled, so a hidden tab does not count an advert meant for the open
    // one.
    reward_.On(*this, [this](Tolvane::ADTYPE type) { OnClaimItemReward(type); });
}

void UICustomizeBase::OnDisable() {
    reward_.Off();
    // Stops a scroll tween still running on the content panel.
    if (contentPanel) engine::DOKill(*contentPanel);
}

UISelectCustomizeBase* UICustomizeBase::CellOf(int32_t id) const {
    for (const auto& cell : listItem)
        if (cell && cell->itemData && cell->itemData->id == id) return cell.get();
    return nullptr;
}

void UICustomizeBase::PutOnModel(const std::string& materialPath) const {
    GarageController* garage = GarageController::Instance();
    if (!garage) return;
    const engine::MaterialPtr material = BikeDressingRules::LoadMaterial(materialPath);
    switch (kind()) {
        case CustomizeType::BodyColor:
            garage->OnCorlorChanged(material);
            break;
        case CustomizeType::Wheel:
            garage->OnWheelChange(material);
            break;
        case CustomizeType::Helmet:
            garage->OnHelmetChange(material);
            break;
        case CustomizeType::Clothes:
            garage->OnClothesChange(material);
            break;
        case CustomizeType::Home:
            break;
    }
}

void UICustomizeBase::RefreshCells() {
    for (const auto& cell : listItem)
        if (cell) cell->UpdateUIStatus();
}

void UICustomizeBase::OnShow() {
    gameObject().SetActive(true);
    Fill();
    AutoScroll();
}

void UICustomizeBase::OnHide() {
    gameObject().SetActive(false);
    UnLoadItem();
}

void UICustomizeBase::Fill() {
    // Runs before the redraw because the cells read their status from the table.
    if (dataManager) ItemRules::Settle(*dataManager, kind());
    RefreshCells();
    OnSelectLastItem();
    UpdateUIBuyorEquipBtn();
}

void UICustomizeBase::OnSelectLastItem() {
    // A null cell, when the equipped item has none, makes OnItemChange fall back to the first
    // cell.
    OnItemChange(dataManager ? CellOf(ItemRules::EquipedId(*dataManager, kind())) : nullptr);
}

void UICustomizeBase::AutoScroll() {
    UISelectCustomizeBase* cell = nullptr;
    if (currentItem && currentItem->itemData)
        cell = CellOf(currentItem->itemData->id);
    else if (dataManager)
        cell = CellOf(ItemRules::EquipedId(*dataManager, kind()));
    if (!cell) return;
    // Scrolls over 0.5 s here, unlike GetItem, which passes true to move at once.
    Helpers::BringChildIntoView(&engine::RectTransformOf(cell->gameObject()), contentPanel.get(),
                                viewPort.get(), scrollRect.get(), false, 0.5f);
}

void UICustomizeBase::ExecuteChange(ItemDataCarBase* item) {
    AutoScroll();
    if (!item || !dataManager) return;
    // The material is looked up in the table by id; an item without one leaves the model
    // unchanged.
    const ItemEntry entry = ItemRules::Find(*dataManager, kind(), item->id);
    if (entry.material) PutOnModel(*entry.material);
}

void UICustomizeBase::EquipNewItem() {
    if (!currentItem || !currentItem->itemData || !dataManager) return;
    const int32_t id = currentItem->itemData->id;
    // Equip comes first so that the cells, the save and the button all see its result.
    ItemRules::Equip(*dataManager, kind(), id);
    currentItemOwnerIndex = id;
    RefreshCells();
    dataManager->Save(false);
    UpdateUIBuyorEquipBtn();
}

void UICustomizeBase::UnLoadItem() {
    if (currentItem && currentItem->bgChoose) currentItem->bgChoose->SetActive(false);
    // Must be cleared: OnItemChange ignores the id already selected, so reopening the tab would
    // otherwise not mark the cell or dress the model.
    currentItem = nullptr;
    if (!dataManager) return;
    // The model wears again what is worn.
    const ItemEntry worn = ItemRules::Worn(*dataManager, kind());
    if (worn.material) PutOnModel(*worn.material);
}

void UICustomizeBase::OnItemChange(UISelectCustomizeBase* cell) {
    if (!cell && !listItem.empty()) cell = listItem.front().get();
    if (!cell || !cell->itemData) return;
    if (currentItem) {
        if (currentItem->itemData && currentItem->itemData->id == cell->itemData->id) return;
        if (currentItem->bgChoose) currentItem->bgChoose->SetActive(false);
    }
    currentItem = cell;
    if (cell->bgChoose) cell->bgChoose->SetActive(true);
    ExecuteChange(cell->itemData);
    // Choosing an owned item equips and saves it with no further press; a locked one is only tried
    // on.
    if (cell->itemData->isOwner) EquipNewItem();
    // Needed for the locked case, where EquipNewItem has not updated the button.
    UpdateUIBuyorEquipBtn();
}

// Sets the large button from the selected item: an equipped one offers the race, a locked one the
// purchase.
void UICustomizeBase::UpdateUIBuyorEquipBtn() {
    if (!currentItem || !currentItem->itemData || !uiCustomize) return;
    switch (currentItem->itemData->statusItem) {
        case StatusItem::Equiped:
            uiCustomize->SetTextStatusButton(LocalizedWord(WordIDs::race));
            Show(BgBtnBuy, false);
            Show(BgBtnRace, true);
            break;
        case StatusItem::Lock:
            uiCustomize->SetTextStatusButton(LocalizedWord(WordIDs::buy));
            Show(BgBtnBuy, true);
            Show(BgBtnRace, false);
            break;
        // Selection equips owned items, so this state has no label of its own and the button is
        // left alone.
        case StatusItem::Owner:
            break;
    }
}

void UICustomizeBase::OnCLickBuyorNext() {
    if (!currentItem || !currentItem->itemData || !dataManager) return;
    ItemDataCarBase* item = currentItem->itemData;
    if (item->statusItem == StatusItem::Equiped) {
        // With the item already worn the press moves on to level selection and buys nothing.
        if (uiManager) uiManager->SetUIActive(UIGameState::SelectLevel);
        return;
    }
    if (item->statusItem != StatusItem::Lock) return;
    switch (ShopRules::BuyItem(*dataManager, kind(), item)) {
        case BuyResult::Bought:
            if (uiManager) uiManager->UpdateMoney();
            OnBuySuccess();
            break;
        case BuyResult::TooLittle:
            if (uiCustomize) uiCustomize->ShowBuyFail();
            break;
        // Nothing is bought yet; the watched advert comes back through OnClaimItemReward.
        case BuyResult::NeedsAdvert:
            if (AdsGateway* ads = AdsGateway::Current())
                ads->ShowReward(Tolvane::ADTYPE::BUY_ITEM, {});
            break;
        default:
            break;
    }
}

// After the rules made the item owned and worn, and saved.
void UICustomizeBase::OnBuySuccess() {
    if (SoundFX* fx = SoundFX::Instance()) fx->unlockSnd();
    if (GarageController* garage = GarageController::Instance()) garage->OnBuyItemParticle();
    // A purchase does not pass through EquipNewItem, so the worn index is updated here.
    if (currentItem && currentItem->itemData) currentItemOwnerIndex = currentItem->itemData->id;
    RefreshCells();
    UpdateUIBuyorEquipBtn();
}

void UICustomizeBase::OnClaimItemReward(Tolvane::ADTYPE type) {
    // FREE_COIN rewards are left to the screen; a BUY_ITEM advert counts towards the item selected
    // when the reward arrives.
    if (type != Tolvane::ADTYPE::BUY_ITEM || !dataManager || !currentItem) return;
    const BuyResult result =
        ShopRules::CountItemAdvert(*dataManager, kind(), currentItem->itemData);
    // The count is redrawn even when more adverts are needed; only a Bought result goes on to the
    // success steps.
    currentItem->UpdateProgressAdsCount();
    if (result == BuyResult::Bought) OnBuySuccess();
}

engine::Rect CustomizeHelmet::GetItem(int32_t id) {
    UISelectCustomizeBase* cell = CellOf(id);
    // An id without a cell gives a default rectangle and no scrolling.
    if (!cell) return {};
    engine::RectTransform& rect = engine::RectTransformOf(cell->gameObject());
    Helpers::BringChildIntoView(&rect, contentPanel.get(), viewPort.get(), scrollRect.get(), true,
                                0.5f);
    return rect.rect();
}
