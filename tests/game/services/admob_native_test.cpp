/*
 * Follows native adverts from the network to a panel: first the icon scaling as a plain function,
 * then requests through the controller with the result read off the panel's fields. The panel
 * tests start the SDK, let frames pass, make a request and let frames pass again, because the
 * simulated network answers while frames run. The panel belongs to the test, which fills in just
 * the slots it wants to examine.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/services/ads_fixture.h"

namespace {

using namespace Tolvane;

TEST(AdmobNativeIconTest, IconsAreScaledToTheirHeightWithWidthsCapped) {
    struct Case {
        int width, height;
        std::optional<std::pair<int, int>> result;
    };
    // 300x150 comes down to 140 high, and the width follows: 300 * 140 / 150 = 280. For 140x300 it
    // is 140 * 140 / 300 = 65.3, cut to 65. 100x100 stays as it is. 10000x10 would become 140000
    // wide at a height of 140, so the width is capped at 560. A zero side gives no picture at all.
    const Case cases[] = {
        {300, 150, std::pair{280, 140}}, {100, 100, std::pair{100, 100}},
        {140, 300, std::pair{65, 140}},  {10000, 10, std::pair{560, 140}},
        {0, 64, std::nullopt},           {64, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Four bytes per pixel, with the product widened to size_t first. All bytes are 9, so a
        // scaled pixel must be 9 too, however the scaling samples them.
        engine::AdPicture icon{
            c.width, c.height,
            std::vector<uint8_t>(static_cast<size_t>(c.width) * c.height * 4, 9)};
        const auto pixels = AdmobNative::IconPixels(icon);
        ASSERT_EQ(pixels.has_value(), c.result.has_value()) << c.width << "x" << c.height;
        // The assertion above has made both sides agree, so an empty result is an expected one
        // here, and c.result holds a value on the lines below.
        if (!pixels) continue;
        EXPECT_EQ(pixels->width, c.result->first) << c.width << "x" << c.height;
        EXPECT_EQ(pixels->height, c.result->second) << c.width << "x" << c.height;
        EXPECT_EQ(pixels->pixels[0], 9);
    }
}

// Makes the native banner count as showing for the length of each test. The hook is static and
// would outlive the test, so the destructor clears it; that body runs before the fixture base
// quits the runtime.
class AdmobNativeTest : public testing::Test, public ads_testing::AdsFixture {
protected:
    AdmobNativeTest() {
        AdmobNativeUI::nativeBannerShowing = [] { return true; };
    }
    ~AdmobNativeTest() override { AdmobNativeUI::nativeBannerShowing = nullptr; }
};

TEST_F(AdmobNativeTest, TheHomeBannerFillsItsPanelWithPlainTexts) {
    AdsController& ads = MakeController();
    ads.InitGoogleAds();
    RunFor(0.2f);
    auto& panelObject = engine::GameObject::Create("Native banner");
    // Starts inactive, so that finding it active later proves that the loaded advert switched it
    // on.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<AdmobNativeUI>();
    panel.nativeName = NativeUIName::Native_Banner;
    panel.adHeadline = &engine::GameObject::Create("Headline").AddComponent<engine::Text>();
    panel.adBody = &engine::GameObject::Create("Body").AddComponent<engine::Text>();
    int loaded = 0;
    ads.OnNativeLoaded.Subscribe([&] { ++loaded; });

    ads.RequestNative(NativeName::Native_Banner, &panel);
    ads.RequestNative(NativeName::Native_Banner, &panel);  // while loading: nothing more
    RunFor(0.2f);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Count("Ad_native_call"), 1);
    EXPECT_EQ(Count("Ad_native_ready"), 1);
    EXPECT_TRUE(panelObject.activeSelf());
    EXPECT_EQ(panel.adHeadline->text(), "Moto Circuit Pro Tips");
    EXPECT_FALSE(panel.adHeadline->supportRichText());
    EXPECT_EQ(panel.headlineClickArea, engine::Vector2(2500.0f, 240.0f));

    // After a click the area shrinks by the remote scale.
    data_->_player->remoteConfig.BannerSizeScale = 0.5f;
    // Set by hand in place of a real click. The scale acts on the height alone: 240 * 0.5 = 120,
    // with the width still 2500.
    ads.NativeUnit(NativeName::Native_Banner)->firstClickNative = true;
    ads.RequestNative(NativeName::Native_Banner, &panel);
    RunFor(0.2f);
    EXPECT_EQ(panel.headlineClickArea, engine::Vector2(2500.0f, 120.0f));
}

// A panel with a main image and an AdChoices place gets both, the image's ratio kept.
TEST_F(AdmobNativeTest, TheMainImageAndTheAdChoicesLogoAreShownAndRegistered) {
    AdsController& ads = MakeController();
    ads.logDebug = true;
    ads.InitGoogleAds();
    RunFor(0.2f);
    auto& panelObject = engine::GameObject::Create("Native panel");
    auto& panel = panelObject.AddComponent<AdmobNativeUI>();
    panel.adImage = &engine::GameObject::Create("Image").AddComponent<engine::Image>();
    panel.adChoices = &engine::GameObject::Create("AdChoices").AddComponent<engine::Image>();

    ads.RequestNative(NativeName::Native_Age, &panel);
    RunFor(0.2f);
    ASSERT_TRUE(panel.adImage->sprite());
    EXPECT_EQ(panel.adImage->sprite()->size(), engine::Vector2(192.0f, 100.0f));
    // Width over height of the picture, 192 / 100.
    EXPECT_FLOAT_EQ(panel.adImageAspectRatio, 1.92f);
    EXPECT_TRUE(panel.adImage->preserveAspect());
    ASSERT_TRUE(panel.adChoices->sprite());
    EXPECT_EQ(panel.adChoices->sprite()->size(), engine::Vector2(16.0f, 16.0f));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                              "[AdsController] Register adchoices Native_Age: True"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                              "[AdsController] Native ad Native_Age call: native-Native_Age"));
}

}  // namespace
