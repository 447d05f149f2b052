// The result screen at the screen shapes players have: the end-of-race medium rectangle in the
// lower left corner covers nothing the player needs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/frontend/screens/ui_complete.h"
#include "game/frontend/screens/ui_finish.h"
#include "game/frontend/screens/ui_reward_complete.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/app/data/game_data_fixture.h"
#include "tests/game/frontend/screens/frontend_scene.h"

namespace {

using engine::Rect;

// Corner 0 is the lower left and corner 2 the upper right, so their difference gives the width and
// height. That holds while the rectangle is not rotated; a turned one would need the smallest and
// largest values of all four corners.
Rect WorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y);
}

// RectTransformOf wants a mutable object, so the const is cast away here; the object is measured
// and not changed.
Rect WorldRectOf(const engine::GameObject& object) {
    return WorldRect(engine::RectTransformOf(const_cast<engine::GameObject&>(object)));
}

class ResultLayoutTest : public GameDataTest {
protected:
    ResultLayoutTest() { data_->LoadData(); }

    // Six finishers with the player last: order runs from 1 to 6 and time from 154 to 159, so a
    // later place has a longer time.
    static std::vector<FakePlayerData> Rows() {
        std::vector<FakePlayerData> rows(6);
        for (int i = 0; i < 6; ++i) {
            rows[static_cast<size_t>(i)].name = "Lena Brandt";
            rows[static_cast<size_t>(i)].carName = "Rogue 900";
            rows[static_cast<size_t>(i)].order = i + 1;
            rows[static_cast<size_t>(i)].isPlayer = i == 5;
            rows[static_cast<size_t>(i)].time = 154.0f + static_cast<float>(i);
        }
        return rows;
    }
};

TEST_F(ResultLayoutTest, TheMediumRectangleCornerCoversNothingAt16By9And4By3) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {1600, 1200}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // A new scene per size keeps the open panels, the pressed button and the added advert
        // object of one size out of the next.
        frontend_testing::FrontendScene scene(true, width, height);
        UIComplete& complete = *scene.ui.complete;
        complete.Init(data_.get(), nullptr, &scene.manager());
        // The advert's 300 x 250 in the canvas's units, in the lower left corner.
        engine::GameObject& corner = engine::CreateUIObject("Advert", &complete.transform());
        engine::RectTransformOf(corner).SetLayout({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 250}});
        LevelData level;
        level.reward = 500;
        scene.manager().ShowComplete(&level, Rows(), 150, 5);
        scene.Run(3.6f);
        // Pending layout has to be applied before world corners are read, or the checks could
        // measure positions from before the panels moved.
        engine::Canvas::ForceUpdateCanvases();
        const Rect advert = WorldRectOf(corner);

        // The right edge is compared with the pixel width, so world units must equal screen pixels
        // here. Top and bottom edges are not checked. The advert rectangle is measured once and
        // used again after the rewards open.
        auto expectClear = [&](const engine::GameObject& object, const std::string& what) {
            const Rect r = WorldRectOf(object);
            EXPECT_FALSE(r.Overlaps(advert)) << what;
            EXPECT_GE(r.xMin(), 0.0f) << what << " leaves the screen";
            EXPECT_LE(r.xMax(), static_cast<float>(width)) << what << " leaves the screen";
        };
        expectClear(complete.uiFinish->gameObject(), "finishing order");
        expectClear(*complete.rankWin, "place badge");
        for (const auto& star : complete.starList) expectClear(*star, "star");
        expectClear(complete.btnContinue->gameObject(), "continue");

        // One button serves both steps: this press brings in the rewards, and the button is then
        // measured a second time because it may have moved.
        complete.btnContinue->onClick.Invoke();
        scene.Run(2.5f);
        engine::Canvas::ForceUpdateCanvases();
        expectClear(complete.uiRewardComplete->gameObject(), "reward panel");
        expectClear(complete.btnHome->gameObject(), "home");
        expectClear(complete.btnContinue->gameObject(), "continue after the rewards");
    }
}

}  // namespace
