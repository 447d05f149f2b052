/*
 * Runs the splash scene in a live runtime beside an empty main scene, and checks the hand-over
 * between them and the case where the fill image is missing. The builder of the splash scene reads
 * withFill_, so a test must set that flag before LoadScene, and may use splash_ and fill_ only
 * once the scene is built.
 */
#include "game/app/flow/splash_scene.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

class SplashSceneTest : public testing::Test {
protected:
    SplashSceneTest() {
        runtime_.scenes().Register("0_Splash", [this](engine::Scene&) {
            engine::GameObject& object = engine::CreateUIObject("Splash");
            splash_ = &object.AddComponent<SplashScene>();
            if (withFill_) {
                fill_ = &engine::CreateUIObject("Fill", &object.transform())
                             .AddComponent<engine::Image>();
                splash_->imgFill = fill_;
            }
        });
        runtime_.scenes().Register("1_MainScene", [](engine::Scene&) {});
    }
    // Quits while the log, the tweens and the captured fields still exist, since members are
    // destroyed after this body.
    ~SplashSceneTest() override { runtime_.Quit(); }

    std::string Active() {
        engine::Scene* scene = runtime_.scenes().GetActiveScene();
        return scene ? scene->name() : std::string();
    }

    engine::LogCapture log_;
    engine::Runtime runtime_;
    engine::TweenManager tweens_{runtime_};
    SplashScene* splash_ = nullptr;
    engine::Image* fill_ = nullptr;
    bool withFill_ = true;
};

TEST_F(SplashSceneTest, FillsTheBarWhileTheMainSceneLoadsThenMakesItActive) {
    runtime_.scenes().LoadScene("0_Splash");
    runtime_.Run(0.1f, 1.0f / 60.0f);
    EXPECT_EQ(Active(), "0_Splash");
    EXPECT_GT(fill_->fillAmount(), 0.0f);
    // About six frames have run: the bar has started but is under a tenth full.
    EXPECT_LT(fill_->fillAmount(), 0.1f);
    runtime_.Run(2.0f, 1.0f / 60.0f);
    EXPECT_EQ(Active(), "1_MainScene");
    // A count of one shows the splash was unloaded, not merely made inactive.
    EXPECT_EQ(runtime_.scenes().sceneCount(), 1);
}

TEST_F(SplashSceneTest, WithoutItsFillImageTheSplashLoadsNothing) {
    withFill_ = false;
    runtime_.scenes().LoadScene("0_Splash");
    runtime_.Run(3.0f, 1.0f / 60.0f);
    EXPECT_EQ(Active(), "0_Splash");
    EXPECT_TRUE(log_.Contains("no fill image"));
}

}  // namespace
