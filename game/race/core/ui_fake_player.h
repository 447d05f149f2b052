#pragma once

#include <memory>

#include "game/app/data/fake_player_data.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The name, flag and rank tag over a racer, carrying the racer's standings row. It sits on an
// empty object above the racer; what it shows is a panel of the screen's tag canvas placed
// over that point each frame, facing the viewer as a tag turned to the camera would.
class UIFakePlayer : public engine::Component {
public:
    static constexpr int kRacingOff = -1;
    static constexpr int kNotRanked = -2;

    engine::WeakRef<engine::Image> avatar;
    engine::WeakRef<engine::Text> displayName;
    bool showRankGroup = true;
    bool isFakePlayer = true;
    engine::WeakRef<engine::GameObject> rankGroup;
    engine::WeakRef<engine::Text> rankLabel;
    std::shared_ptr<FakePlayerData> fakePlayerData = std::make_shared<FakePlayerData>();

    int rank() const { return _rank; }
    void SetRank(int value);

    // Keeps `data` (ignored when null), shows its flag and its name in capitals; not ranked.
    void FillData(std::shared_ptr<FakePlayerData> data, bool _isFakePlayer);
    // Shown for the race exactly when it is an opponent's tag.
    void OnStartRace();
    void OnComplete();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The panel drawn for this tag (built on first use); null before.
    engine::GameObject* panel() const { return panel_.get(); }

private:
    void BuildPanel();

    int _rank = -1;
    engine::WeakRef<engine::GameObject> panel_;
    // The label and rank last written: the ranking sets the same rank nearly every step.
    engine::WeakRef<engine::Text> shownLabel_;
    int shownRank_ = 0;
};
