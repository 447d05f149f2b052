#pragma once

#include "game/app/data/fake_player_data.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the finishing order; the place text is the layout's own.
class UIFinishItem : public engine::Component {
public:
    engine::WeakRef<engine::Text> _name, carName, time, rank;
    engine::Color playerTextColor{1.0f, 0.80f, 0.22f, 1.0f};
    engine::Color aiTextColor{0.96f, 0.97f, 0.98f, 1.0f};
    engine::WeakRef<engine::Image> playerBG;
    bool isPlayer = false;

    // Fills the row: names in upper case, the distance in miles for an event race, else the
    // race time; the player's row is marked.
    void FillData(bool _isOnEvent, const FakePlayerData* data);
    void SetActiveUI(bool active);
};
