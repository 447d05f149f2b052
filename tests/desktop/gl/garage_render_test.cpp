/*
 * Renders the garage scene into an off-screen OpenGL context and judges the pixels read back. The
 * game data is loaded and the scene built before the controller is given the tables and a bike to
 * select. One frame is then read with the bike and one with its mesh renderers off, and the number
 * of pixels that differ measures how much of the picture the bike takes up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "desktop/gl_renderer.h"
#include "desktop/offscreen_context.h"
#include "game/app/data/game_data.h"
#include "game/app/data/table_loader.h"
#include "game/frontend/screens/garage/garage_controller.h"
#include "game/frontend/screens/garage/garage_scene_builder.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/png_image.h"
#include "platform/ui/screen.h"
#include "tests/game/app/data/test_folders.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Counts pixels whose red, green and blue differences add up to more than 24; alpha is ignored.
// Grey 100 against grey 108 sums to 24 and does not count, 109 sums to 27 and does. The loops use
// the size of a, so b must be at least as large.
int ChangedPixels(const engine::RgbaPixels& a, const engine::RgbaPixels& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24)
                ++changed;
        }
    return changed;
}

// The garage scene off-screen: a lit room, not the bare sky, with the selected bike on the
// stand in the middle of the picture.
TEST(GarageRender, TheStandShowsTheSelectedBikeInARoom) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    // A machine that cannot give a context skips the test instead of failing it.
    if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    const auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer);
    render.SetBackend(renderer.get());
    testing_support::MemoryRecordStore store;
    engine::ManualClock clock(engine::DateTime(2026, 6, 9, 10, 0, 0, engine::DateTimeKind::Utc));
    engine::Random random(3);
    const testing_support::TempDataFolder folder;
    engine::Preferences preferences(folder.path() / "preferences.json");
    GameData data(store, clock, random, preferences);
    data.tableAssets = LoadTableAssets().tables;
    data.LoadData();
    {
        engine::BuildScope scope;
        BuildGarageScene();
    }
    runtime.Step(1.0f / 60.0f);
    GarageController* garage = GarageController::Instance();
    ASSERT_NE(garage, nullptr);
    garage->tables = &data;
    garage->OnSelectCar(&data.carDatas.listCar[1]);
    runtime.Run(0.5f);
    ASSERT_TRUE(garage->CarObject);

    const engine::RgbaPixels frame = context->ReadPixels();
    std::string error;
    // The result is not checked: the picture is kept for looking at, and a failed write does not
    // fail the test.
    engine::WritePngFile(std::filesystem::path(::testing::TempDir()) / "garage_frame.png", frame,
                         &error);
    std::set<uint32_t> colours;
    // Four bytes a pixel, so this samples every seventh pixel. 640 is not a multiple of 7, so the
    // sampled columns shift from row to row.
    for (size_t i = 0; i + 3 < frame.pixels.size(); i += 4 * 7)
        colours.insert(frame.pixels[i] << 16 | frame.pixels[i + 1] << 8 | frame.pixels[i + 2]);
    EXPECT_GT(colours.size(), 100u) << "a blank or flat picture";

    for (auto* part : garage->CarObject->GetComponentsInChildren<engine::MeshRenderer>())
        part->SetEnabled(false);
    // A step of zero seconds draws again without advancing time, so the difference comes from the
    // hidden bike and not from movement.
    runtime.Step(0.0f);
    const int bike = ChangedPixels(frame, context->ReadPixels());
    // Of 230400 pixels, the bike must change more than 5760 and fewer than 115200.
    EXPECT_GT(bike, kWidth * kHeight / 40) << "the bike is too small or missing";
    EXPECT_LT(bike, kWidth * kHeight / 2);
}

}  // namespace
