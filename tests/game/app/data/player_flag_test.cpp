/*
 * Checks how the player's flag picture is found. The system language gives a country code, the
 * code names a file in the data folder, and a missing or damaged file is downloaded from
 * flagService, checked, kept and shown as a sprite. A local HTTP server plays the service, and the
 * fixture redirects the folder and the language. The load is a coroutine, so the tests step the
 * runtime until it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/app/data/player_helper.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/services/review.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/png_image.h"
#include "tests/platform/net/loopback_http_server.h"
#include "tests/platform/storage/temp_folder.h"

namespace {

using engine::SystemLanguage;
using net_testing::Answer;

// The Greek row matters beyond this test: the fixture sets that language, which is why requests
// and files below are named JR.
TEST(PlayerFlagCode, TheTableNamesEachLanguagesCodeAndUnknownIsUS) {
    struct Case {
        SystemLanguage language;
        const char* code;
    };
    for (const Case c :
         {Case{SystemLanguage::Greek, "JR"}, Case{SystemLanguage::English, "US"},
          Case{SystemLanguage::Czech, "HK"}, Case{SystemLanguage::Faroese, "FU"},
          Case{SystemLanguage::ChineseTraditional, "CN"}, Case{SystemLanguage::SerboCroatian, "SP"},
          Case{SystemLanguage::Unknown, "US"}})
        EXPECT_EQ(PlayerHelper::ToCountryCode(c.language), c.code);
    // The encoding after the dot plays no part in the lookup, and a locale without a language
    // gives Unknown, which the table turns into US.
    EXPECT_EQ(engine::SystemLanguageOfLocale("el_GR.UTF-8"), SystemLanguage::Greek);
    EXPECT_EQ(engine::SystemLanguageOfLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(engine::SystemLanguageOfLocale("C.UTF-8"), SystemLanguage::Unknown);
}

// Returns the bytes of a valid 4 by 3 picture, 12 pixels of 4 channels. WritePngFile writes to a
// path, so the bytes take a detour through a temporary folder that is removed on return.
std::string FlagPng() {
    engine::RgbaPixels pixels;
    pixels.width = 4;
    pixels.height = 3;
    pixels.pixels.assign(4 * 3 * 4, 200);
    engine::testing_support::TempFolder folder;
    EXPECT_TRUE(engine::WritePngFile(folder / "f.png", pixels));
    return engine::testing_support::ReadText(folder / "f.png");
}

// Has no behaviour of its own; it exists because a coroutine is started on a component.
struct Host : engine::Component {};

class PlayerFlagTest : public ::testing::Test {
protected:
    // Declared before host: members are built in this order and destroyed in reverse, so the
    // runtime is there when the game object is created.
    engine::Runtime runtime;
    engine::testing_support::TempFolder data;
    Host& host = engine::GameObject::Create("router").AddComponent<Host>();

    // The overrides and the PlayerHelper members outlive a single test, so the destructor undoes
    // each of them. The limits are tight to let a slow or oversized answer fail quickly.
    PlayerFlagTest() {
        engine::SetDataFolderOverride(data.Path());
        engine::SetSystemLanguageOverride(SystemLanguage::Greek);
        PlayerHelper::playerFlag.reset();
        PlayerHelper::flagLimits = {1000, 400, 1024};
    }
    ~PlayerFlagTest() override {
        engine::SetDataFolderOverride({});
        engine::ClearSystemLanguageOverride();
        PlayerHelper::flagService.clear();
        PlayerHelper::flagLimits = {};
        PlayerHelper::playerFlag.reset();
    }
    // Runs the load to its end, a frame at a time.
    void Load() {
        const engine::RoutineHandle load =
            host.StartCoroutine(PlayerHelper::DoLoadPlayerFlag("FlagSave"));
        // The deadline uses real time, so a load that hangs fails the test after 5 seconds and
        // does not block the run.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (load.IsRunning() && std::chrono::steady_clock::now() < give_up) {
            runtime.Step(1.0f / 60.0f);
            // The server answers in real time, so the loop gives it a moment between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A fatal assertion leaves only this function; the calling test goes on to its own checks.
        ASSERT_FALSE(load.IsRunning());
    }
};

TEST_F(PlayerFlagTest, ADownloadedFlagIsKeptAndReadFromTheFolderOnLaterStarts) {
    const std::string png = FlagPng();
    std::string asked;
    // The handler holds references to asked and png, so both are declared before the server and
    // outlive it.
    net_testing::LoopbackHttpServer server([&](const std::string& path) {
        asked = path;
        return Answer{200, png};
    });
    PlayerHelper::flagService = server.url();
    Load();
    EXPECT_EQ(asked, "/JR/flat/64.png");
    ASSERT_TRUE(PlayerHelper::playerFlag);
    EXPECT_EQ(PlayerHelper::playerFlag->textureSize.x, 4.0f);
    EXPECT_EQ(PlayerHelper::playerFlag->pivot.x, 0.0f);
    EXPECT_EQ(engine::Sprites::Load("PlayerFlag/JR"), PlayerHelper::playerFlag)
        << "the name tag finds it";
    EXPECT_EQ(engine::testing_support::ReadText(data / "FlagSave/JR.png"), png);

    // Drops the sprite in memory, so the second load has to get it from the folder. The request
    // count staying at 1 shows that it did.
    PlayerHelper::playerFlag.reset();
    Load();
    EXPECT_TRUE(PlayerHelper::playerFlag);
    EXPECT_EQ(server.requests(), 1) << "the kept file is used";
}

TEST_F(PlayerFlagTest, AFailedSlowOversizedOrNonPictureAnswerLeavesNoFlagAndNoFile) {
    struct Case {
        const char* what;
        Answer answer;
        const char* logged;
    };
    // Each row breaks one condition. The slow one sends a valid picture, so only its 900 ms delay
    // can make it fail; the oversized one sends 4096 bytes against a limit of 1024.
    const std::vector<Case> cases = {
        {"not found", {404, "no"}, "HTTP/1.1 404"},
        {"slow", {200, FlagPng(), std::chrono::milliseconds(900)}, "Failed to download flag: "},
        {"oversized", {200, std::string(4096, 'x')}, "larger than 1024 bytes"},
        {"not a picture", {200, "<html>hello</html>"}, "not a PNG picture"},
    };
    for (const Case& c : cases) {
        net_testing::LoopbackHttpServer server([&](const std::string&) { return c.answer; });
        PlayerHelper::flagService = server.url();
        engine::LogCapture log;
        Load();
        EXPECT_FALSE(PlayerHelper::playerFlag) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.what;
        // A rejected answer must not be kept, or later starts would find it in the folder. The
        // rows share that folder as well.
        EXPECT_FALSE(std::filesystem::exists(data / "FlagSave/JR.png")) << c.what;
    }
}

// A kept file that cannot be read as a picture counts as missing: it is fetched again and
// overwritten with the good bytes.
TEST_F(PlayerFlagTest, ADamagedKeptFlagIsDownloadedAgain) {
    engine::testing_support::WriteText(data / "FlagSave/JR.png", "damaged");
    const std::string png = FlagPng();
    net_testing::LoopbackHttpServer server([&](const std::string&) { return Answer{200, png}; });
    PlayerHelper::flagService = server.url();
    engine::LogCapture log;
    Load();
    EXPECT_TRUE(PlayerHelper::playerFlag);
    EXPECT_EQ(engine::testing_support::ReadText(data / "FlagSave/JR.png"), png);
}

TEST_F(PlayerFlagTest, WithoutANetworkOrServiceNoRequestIsMade) {
    engine::LogCapture log;
    Load();
    EXPECT_FALSE(PlayerHelper::playerFlag);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "no flag service"));
    engine::Reachability::SetReachable(false);
    // A service is set this time, so the missing network is the only reason left for having no
    // flag.
    PlayerHelper::flagService = "http://127.0.0.1:9";
    Load();
    // The setting is static and the fixture does not restore it, so it is put back here for the
    // tests that follow.
    engine::Reachability::SetReachable(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to download flag: no network"));
}

}  // namespace
