// Each content file the game reads, damaged as a careless edit or a bad disk leaves it: the
// reader gives up on that file with a line naming it (and the field where there is one), the
// run keeps the fault so nothing is saved, and nothing escapes as an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "game/app/data/table_loader.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/frontend/screens/settings_choosers.h"
#include "game/race/drivers/driver_tuning.h"
#include "game/race/track/track_description.h"
#include "game/services/ads_controller.h"
#include "game/services/ads_settings.h"
#include "platform/core/log.h"
#include "platform/input/input_bindings.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/storage/content_faults.h"
#include "platform/storage/resources.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

struct Damage {
    const char* file;  // under content/
    const char* authored;
    const char* damaged;
    std::function<void()> read;
    const char* fault;  // what the kept fault holds besides the file
};

bool AnyFaultHas(const std::string& file, const std::string& detail) {
    const auto faults = engine::ContentFaults::All();
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
        return fault.find(file) != std::string::npos && fault.find(detail) != std::string::npos;
    });
}

TEST(DamagedContent, EachFileIsNamedAndKeptAsAFault) {
    engine::Runtime runtime;
    const Damage damages[] = {
        // A number too large for a double.
        {"input/bindings.json", "\"gravity\": 3", "\"gravity\": 1e999",
         [] { engine::InputBindingsLoader::Load(); }, "number overflow"},
        {"bikes/1.json", "\"mass\": 140.0", "\"mass\": 1e999", [] { BikeTuningLoader::Load(1); },
         "number overflow"},
        {"drivers/player.json", "\"minAccel\": 0.5", "\"minAccel\": 1e999",
         [] { DriverTuningLoader::Load(DriverTuningLoader::kPlayer); }, "number overflow"},
        {"tables/levels.json", "\"startLevel\": 1", "\"startLevel\": 1e999",
         [] { LoadTableAssets(); }, "number overflow"},
        {"tracks/map1.json", "\"fenceHeight\": 1.2", "\"fenceHeight\": 1e999",
         [] { TrackDescriptionLoader::Load("map1"); }, "number overflow"},
        // A value of the wrong kind.
        {"tables/languages.json", "\"ID\": 0", "\"ID\": \"x\"", [] { LanguageData::Load(); },
         "listLanguage[0].ID: expected a whole number"},
        {"tables/languages.json", "\"thumb\": \"Textures/Flags/gb\"", "\"thumb\": 7",
         [] { LanguageData::Load(); }, "listLanguage[0].thumb: expected a text"},
        {"services/adverts.json", "{\"name\": \"Native_Language\"", "{\"name\": 5",
         [] {
             auto& ads = engine::GameObject::Create("Ads").AddComponent<Tolvane::AdsController>();
             Tolvane::AdsSettings::Load(ads);
         },
         "natives[0].name: expected a text"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(std::string(d.file) + " with " + d.damaged);
        TempFolder content;
        std::string text = ReadText(engine::Resources::ContentFolder() / d.file);
        const size_t at = text.find(d.authored);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(d.authored).size(), d.damaged);
        WriteText(content / d.file, text);
        engine::Resources::SetContentFolder(content.Path());
        engine::ContentFaults::Clear();
        engine::LogCapture log;
        EXPECT_NO_THROW(d.read());
        EXPECT_TRUE(AnyFaultHas(d.file, d.fault));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, d.file));
        engine::Resources::SetContentFolder({});
    }
}

// A damaged file is known from the start, before the part that reads it is first used.
TEST(DamagedContent, TheStartCheckFindsAFileNothingHasReadYet) {
    TempFolder content;
    WriteText(content / "tables/levels.json", "{}");
    WriteText(content / "tracks/map5.json", "{\"fenceHeight\": 1e999}");
    WriteText(content / "tracks/map6.json", std::string("{}\0{", 3));
    engine::Resources::SetContentFolder(content.Path());
    engine::LogCapture log;
    engine::ContentFaults::CheckAllJsonOnce();
    EXPECT_TRUE(AnyFaultHas("tracks/map5.json", "number overflow"));
    EXPECT_TRUE(AnyFaultHas("tracks/map6.json", "a NUL byte at offset 2"));
    EXPECT_EQ(engine::ContentFaults::All().size(), 2u);

    engine::Resources::SetContentFolder(content / "gone");
    engine::ContentFaults::CheckAllJsonOnce();
    EXPECT_TRUE(AnyFaultHas("gone", "the content folder is missing"));
    engine::Resources::SetContentFolder({});
}

}  // namespace
