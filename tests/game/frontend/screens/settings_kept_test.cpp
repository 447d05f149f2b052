/*
 * Checks that the control type, the quality and the language chosen in one run are found again by
 * the next, although the first never quits properly. Each run lives in its own block with its own
 * Runtime, so the second can learn the choices only from the data folder and the preferences file.
 * The preferences path and the quality levels are process-wide and outlive those blocks, so they
 * are reset between the runs and again at the end.
 */
#include <gtest/gtest.h>

#include "game/app/data/data_manager.h"
#include "game/frontend/screens/settings_choosers.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/loop/runtime.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "tests/game/app/data/test_folders.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

DataManager& LoadedData(engine::Runtime& runtime) {
    DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    runtime.Step(kFrame);
    data.StartCoroutine(data.DoLoadData());
    runtime.Step(kFrame);
    return data;
}

// Forgets the chosen quality without writing it (the level lives in a process-wide static).
void ForgetQuality() {
    // The quality change below goes to this scratch file, keeping the real preferences intact. The
    // folder is gone on return, so a caller must follow with its own UseFile before preferences
    // are used again.
    engine::testing_support::TempFolder scratch;
    engine::PlayerPrefs::UseFile(scratch / "preferences.json");
    QualityManager::SetQuality(Quality::Unknown);
}

// A run that ends without its quit save (the loop is torn down without Quit), then a new
// start on the same data folder.
TEST(SettingsKeptTest, LanguageControlsAndQualityComeBackAfterARunThatEndedBadly) {
    testing_support::TempDataFolder folder;
    const auto preferences = folder.path() / "preferences.json";
    engine::LogCapture log;
    ForgetQuality();
    engine::PlayerPrefs::UseFile(preferences);
    engine::QualitySettings::SetQualityLevel(2);
    {
        engine::Runtime runtime;
        DataManager& data = LoadedData(runtime);
        ASSERT_TRUE(data._player);
        // The default must differ from the value chosen next, or finding TiltAutoGas in the second
        // run would prove nothing.
        ASSERT_NE(data._player->controlType, ControlType::TiltAutoGas);
        engine::GameObject::Create("Controls")
            .AddComponent<ControlManager>()
            .SetControlType(ControlType::TiltAutoGas);
        QualityManager::SetQuality(Quality::Low);
        engine::Localization texts;
        ASSERT_TRUE(texts.SetLanguage("fr"));
    }
    ForgetQuality();
    // Starts the renderer away from level 0, so the 0 expected below can come only from the second
    // run applying the stored Low.
    engine::QualitySettings::SetQualityLevel(2);
    engine::PlayerPrefs::UseFile(preferences);  // read again from the file
    {
        engine::Runtime runtime;
        DataManager& data = LoadedData(runtime);
        ASSERT_TRUE(data._player);
        EXPECT_EQ(data._player->controlType, ControlType::TiltAutoGas);
        engine::GameObject::Create("Quality").AddComponent<QualityManager>();
        // The manager gets a frame to start up and apply the stored quality before it is checked.
        runtime.Step(kFrame);
        EXPECT_EQ(QualityManager::quality(), Quality::Low);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0) << "the renderer's level";
        EXPECT_EQ(engine::Localization().CurrentLanguage(), "fr");
    }
    ForgetQuality();
    engine::QualitySettings::SetQualityLevel(2);
    engine::PlayerPrefs::UseFile({});
}

}  // namespace
