#pragma once

#include <vector>

#include "game/app/data/fake_player_data.h"
#include "game/frontend/kit/ui_anim_base.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class UIComplete;
class UIFinishItem;

// The finishing order on the result screen: one layout row per racer, the player's marked and
// scrolled into view once the panel is in.
class UIFinish : public UIAnimBase {
public:
    engine::WeakRef<engine::Text> titleTime;
    engine::WeakRef<UIComplete> uIComplete;
    std::vector<engine::WeakRef<UIFinishItem>> uIFinishItems;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<engine::RectTransform> contentPanel, viewPort;
    int playerIndex = 0;

    // Fills layout row `_index` (rows beyond the layout are dropped); the time heading reads
    // distance for an event race.
    void SetData(const FakePlayerData& data, int _index, bool isEvent);
    // Shows the first `count` rows and jumps the list towards the player's row.
    void FillData(int count);
    void _OnShowCompleted() override;

private:
    void BringIntoView(int row, bool immediately, float duration);
};
