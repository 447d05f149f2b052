#include "desktop/offscreen_context.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "desktop/gl_renderer.h"
#include "game/bike/tressik.h"
#include "game/race/scene/test_drive.h"
#include "platform/loop/runtime.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/png_image.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Difference {
    int pixels = 0;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

// Where two frames differ, and the middle of that area.
Difference Compare(const engine::RgbaPixels& a, const engine::RgbaPixels& b) {
    Difference d;
    double sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) {
                ++d.pixels;
                sumX += x;
                sumY += y;
            }
        }
    if (d.pixels > 0) {
        d.centreX = static_cast<float>(sumX / d.pixels) / static_cast<float>(a.width);
        d.centreY = static_cast<float>(sumY / d.pixels) / static_cast<float>(a.height);
    }
    return d;
}

void Keep(const engine::RgbaPixels& frame, const char* name) {
    const auto file = std::filesystem::path(::testing::TempDir()) / name;
    std::string error;
    if (engine::WritePngFile(file, frame, &error))
        std::printf("frame kept in %s\n", file.c_str());
    else
        std::printf("frame not kept: %s\n", error.c_str());
}

// A second of the test drive rendered off-screen: the picture holds sky above and the track
// below, and the bike is what sits where the chase camera looks. Taking the bike's renderers
// away changes the picture around the middle of the screen, and only there.
TEST(OffscreenRenderTest, TheTestTrackFrameShowsTheBikeWhereTheCameraLooks) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    engine::RenderSystem render(runtime);
    const auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer);
    render.SetBackend(renderer.get());
    TestDriveSettings settings;
    settings.autopilot = true;
    const TestDrive drive = TestDrive::Start(settings);
    ASSERT_NE(drive.player(), nullptr);
    runtime.Run(1.0f);

    const engine::RgbaPixels frame = context->ReadPixels();
    Keep(frame, "test_track_frame.png");
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < frame.pixels.size(); i += 4 * 7)
        colours.insert(frame.pixels[i] << 16 | frame.pixels[i + 1] << 8 | frame.pixels[i + 2]);
    EXPECT_GT(colours.size(), 200u) << "a blank or flat picture";
    // Sky at the top (blue over red), ground at the bottom (not the sky's colour).
    const uint8_t* sky = frame.At(kWidth / 2, kHeight - 2);
    const uint8_t* road = frame.At(kWidth / 2, 4);
    EXPECT_GT(sky[2], sky[0]);
    EXPECT_GT(std::abs(sky[2] - road[2]) + std::abs(sky[0] - road[0]), 60);

    for (auto* part : drive.player()->gameObject().GetComponentsInChildren<engine::MeshRenderer>())
        part->SetEnabled(false);
    runtime.Step(0.0f);  // the same moment, drawn without the bike
    const engine::RgbaPixels without = context->ReadPixels();
    const Difference bike = Compare(frame, without);
    EXPECT_GT(bike.pixels, kWidth * kHeight / 100) << "the bike is too small or missing";
    EXPECT_LT(bike.pixels, kWidth * kHeight / 3);
    EXPECT_NEAR(0.5f, bike.centreX, 0.1f);
    EXPECT_NEAR(0.45f, bike.centreY, 0.15f);
}

}  // namespace
