/*
 * Fills the finishing-order rows and scrolls the list to the player. SetData notes the player's
 * row in playerIndex while filling, so it has to run before FillData, which reads that index to
 * choose where the list starts. _OnShowCompleted then makes the timed scroll once the panel is in.
 */
#include "game/frontend/screens/ui_finish.h"

#include "game/app/shared/helpers.h"
#include "game/frontend/kit/top_bar_title.h"
#include "game/frontend/kit/word_ids.h"
#include "game/frontend/screens/ui_finish_item.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

void UIFinish::SetData(const FakePlayerData& data, int _index, bool isEvent) {
    if (titleTime)
        titleTime->SetText(ToUpperText(LocalizedWord(isEvent ? WordIDs::miles : WordIDs::times)));
    if (_index < 0 || static_cast<size_t>(_index) >= uIFinishItems.size()) return;
    UIFinishItem* item = uIFinishItems[static_cast<size_t>(_index)].get();
    if (!item) return;
    item->FillData(isEvent, &data);
    if (data.isPlayer) playerIndex = _index;
}

void UIFinish::FillData(int count) {
    const int rows = static_cast<int>(uIFinishItems.size());
    for (int i = 0; i < rows; ++i)
        if (UIFinishItem* item = uIFinishItems[static_cast<size_t>(i)].get())
            item->SetActiveUI(i < count);
    // With no rows, rows - 1 would be -1, and BringIntoView indexes the list without a range
    // check.
    if (rows == 0) return;
    // Starts at the end farther from the player, which leaves the later scroll a distance to
    // cover: with 8 rows and playerIndex 6, 4 < 6 picks row 0; with playerIndex 2 it picks row 7.
    BringIntoView(rows / 2 < playerIndex ? 0 : rows - 1, true, 0.0f);
}

void UIFinish::_OnShowCompleted() {
    for (size_t i = 0; i < uIFinishItems.size(); ++i) {
        if (uIFinishItems[i] && uIFinishItems[i]->isPlayer) {
            BringIntoView(static_cast<int>(i), false, 1.5f);
            return;
        }
    }
}

void UIFinish::BringIntoView(int row, bool immediately, float duration) {
    UIFinishItem* item = uIFinishItems[static_cast<size_t>(row)].get();
    if (!item || !contentPanel || !viewPort || !scrollRect) return;
    Helpers::BringChildIntoView(item->GetComponent<engine::RectTransform>(), contentPanel.get(),
                                viewPort.get(), scrollRect.get(), immediately, duration);
}
