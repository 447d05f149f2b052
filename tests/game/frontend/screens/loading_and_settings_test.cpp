#include <gtest/gtest.h>

#include "game/frontend/kit/route_flow_link.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/frontend/screens/ui_loading.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/game_object.h"
#include "platform/services/review.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the calls that open the first screens. It must be made current before a load ends, which
// the fixture does.
class CountingRouter final : public RouteFlowLink {
public:
    int firstScreens = 0;
    bool gameLoaded() const override { return false; }
    bool isOnRace() const override { return false; }
    void StartUIStup() override { ++firstScreens; }
};

class LoadingTest : public testing::Test {
protected:
    LoadingTest() {
        engine::GameObject& object = engine::CreateUIObject("Loading");
        loading_ = &object.AddComponent<UILoading>();
        // The screen is inactive while its images and texts are wired; the tests bring it up
        // through ShowLoading.
        object.SetActive(false);
        loading_->animationIn = PopupAnim::None;
        loading_->animationOut = PopupAnim::None;
        loading_->imageFill =
            &engine::CreateUIObject("Fill", &object.transform()).AddComponent<engine::Image>();
        loading_->textFill =
            &engine::CreateUIObject("Percent", &object.transform()).AddComponent<engine::Text>();
        loading_->status =
            &engine::CreateUIObject("Status", &object.transform()).AddComponent<engine::Text>();
        loading_->imageBackground = &engine::CreateUIObject("Background", &object.transform())
                                         .AddComponent<engine::Image>();
        // Two sprites are the least that can show the background changing from one load to the
        // next.
        for (const char* name : {"a", "b"})
            loading_->sprites.push_back(engine::Sprite::Create(name, {4, 4}, {0, 0, 4, 4}));
        RouteFlowLink::SetCurrent(&router_);
    }
    // Clears the global link while router_ still exists, since members are destroyed only after
    // this body.
    ~LoadingTest() override { RouteFlowLink::SetCurrent(nullptr); }

    // Steps whole frames until the time is covered, so it may run up to about a frame longer than
    // asked.
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) runtime_.Step(kFrame);
    }
    float fill() const { return loading_->imageFill->fillAmount(); }

    engine::LogCapture log_;
    engine::Runtime runtime_;
    engine::TweenManager tweens_{runtime_};
    CountingRouter router_;
    UILoading* loading_ = nullptr;
};

TEST(UILoadingTextTest, ThePercentIsTheIntegerPart) {
    // 0.799 is 79.9 percent, which would become 80 if it were rounded.
    EXPECT_EQ(UILoading::PercentText(0.799f), "79%");
    EXPECT_EQ(UILoading::PercentText(1.0f), "100%");
    EXPECT_EQ(UILoading::PercentText(0.0f), "0%");
}

TEST_F(LoadingTest, ARaceLoadAimsAtEightyThenTheRouterFinishesIt) {
    // The load aims at 0.8 over 10 seconds. Halfway the bar is somewhere below that, and after
    // 10.5 seconds it rests at 0.8 with isLoading off. SetProcess then takes it on to 1. The last
    // argument is false, so even a full bar does not ask for the first screens.
    loading_->ShowLoading({}, 10.0f, 0.8f, "", false);
    RunFor(5.0f);
    EXPECT_GT(fill(), 0.0f);
    EXPECT_LT(fill(), 0.8f);
    RunFor(5.5f);
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    EXPECT_FALSE(loading_->isLoading);
    EXPECT_EQ(loading_->textFill->text(), "80%");
    loading_->SetProcess({}, 2.0f, 1.0f, "");
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_EQ(router_.firstScreens, 0);
}

TEST_F(LoadingTest, TheStartUpEndsOnceWithTheFirstScreens) {
    loading_->ShowLoading({}, 3.0f, 1.0f, "", true);
    RunFor(4.5f);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_FALSE(loading_->isLoading);
    EXPECT_EQ(router_.firstScreens, 1);
    // The extra time lets the screen go away and shows that the frames after the end do not call
    // the router again.
    RunFor(1.2f);
    EXPECT_FALSE(loading_->gameObject().activeSelf());
    EXPECT_EQ(router_.firstScreens, 1);
}

TEST_F(LoadingTest, EachShowTakesTheNextBackground) {
    loading_->ShowLoading({}, 0.1f, 1.0f, "", false);
    const auto first = loading_->imageBackground->sprite();
    loading_->HideLoading();
    RunFor(0.2f);
    loading_->ShowLoading({}, 0.1f, 1.0f, "", false);
    EXPECT_NE(loading_->imageBackground->sprite(), first);
    loading_->sprites.clear();
    loading_->ShowLoading({}, 0.1f, 1.0f, "", false);  // no pictures: no division by zero
}

TEST(QualityManagerTest, MemoryChoosesTheLevel) {
    struct Case {
        int64_t system, graphics;
        bool phone;
        Quality expected;
    };
    // Phones are judged by system memory alone, and a limit itself belongs to the lower level:
    // 6144 is Medium, 6145 is High. Other machines need both memories, and there a limit belongs
    // to the higher level: 4096 with 512 is High, but 511 of graphics memory drops it to Medium,
    // and 2047 of system memory gives Low however much graphics memory there is.
    const Case cases[] = {
        {6144, 0, true, Quality::Medium},    {6145, 0, true, Quality::High},
        {3072, 0, true, Quality::Low},       {3073, 0, true, Quality::Medium},
        {4096, 512, false, Quality::High},   {4096, 511, false, Quality::Medium},
        {2048, 256, false, Quality::Medium}, {2047, 4096, false, Quality::Low},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualityManager::QualityForMemory(c.system, c.graphics, c.phone, 1024.0f),
                  c.expected)
            << c.system << " MB";
}

TEST(QualityManagerTest, TheStoredChoiceIsAppliedLimitedAndKept) {
    engine::testing_support::TempFolder folder;
    // Keeps the test's values in a temporary file. The call at the end points the preferences
    // elsewhere before the folder is destroyed.
    engine::PlayerPrefs::UseFile(folder / "preferences.json");
    engine::LogCapture log;
    for (const auto& [stored, level] : {std::pair{5, 2}, std::pair{1, 1}, std::pair{0, 0}}) {
        engine::Runtime runtime;
        // The chosen quality is static and would carry over from the pass before, so it is reset
        // before the manager reads the stored value.
        QualityManager::SetQuality(Quality::Unknown);
        engine::PlayerPrefs::SetInt("GraphicManager", stored);
        engine::GameObject::Create("Quality").AddComponent<QualityManager>();
        runtime.Step(kFrame);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level) << stored;
        // The limited value is written back as well: a stored 5 is applied as 2 and reads as 2
        // afterwards.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GraphicManager"), level) << stored;
    }
    engine::PlayerPrefs::UseFile({});
}

TEST(LanguageManagerTest, OneLanguageShowsItsNameWithNextOff) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::CreateUIObject("Language");
    object.SetActive(false);
    LanguageManager& chooser = object.AddComponent<LanguageManager>();
    chooser.languageData.listLanguage = {{"en", 0, "English", ""}};
    chooser.status =
        &engine::CreateUIObject("Name", &object.transform()).AddComponent<engine::Text>();
    chooser.btnNext =
        &engine::CreateUIObject("Next", &object.transform()).AddComponent<engine::Button>();
    chooser.btnPrev =
        &engine::CreateUIObject("Prev", &object.transform()).AddComponent<engine::Button>();
    // Activated only once the data, text and buttons are set, so the chooser does not become
    // active half wired.
    object.SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(chooser.status->text(), "English");
    // With a single entry there is nothing to move on to, so next is off, while the previous
    // button stays usable.
    EXPECT_FALSE(chooser.btnNext->interactable());
    EXPECT_TRUE(chooser.btnPrev->interactable());
}

}  // namespace

namespace {

TEST(StorePageTest, OnlyPlainAddressesOfTheGivenHostAreOpened) {
    engine::LogCapture log;
    // The second pair has a well-formed id but a host that carries a path and a question mark. The
    // others have a plain host and an id that is empty or holds characters such as spaces,
    // semicolons or brackets. The log check after the loop needs only one refusal line, while the
    // return value is checked for each pair.
    for (const auto& [host, query] :
         {std::pair<std::string, std::string>{"play.google.com", "id=x; rm -rf ~"},
          {"evil.com/x?", "id=org.motocircuit.game"},
          {"play.google.com", "id="},
          {"play.google.com", "id=$(reboot)"}})
        EXPECT_FALSE(engine::OpenStorePage(host, "/store/apps/details", query)) << query;
    EXPECT_TRUE(log.Contains("[Store] store page address refused"));
}

}  // namespace
