#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "desktop/gl_renderer.h"
#include "desktop/offscreen_context.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/storage/resources.h"
#include "platform/ui/png_image.h"
#include "platform/ui/screen.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

// A camera at the origin looking along +z at the horizon, a white lit box 4 m ahead (its front
// face) and a red unlit one to the right, under a dim ambient and no sun; the sky behind.
class SceneLightingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        context = OffscreenContext::Create(kSize, kSize, why);
        if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
        Screen::SetSize(kSize, kSize);
        renderer = GlRenderer::Create();
        ASSERT_TRUE(renderer);
        render.SetBackend(renderer.get());
        RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
        RenderSettings::fog = false;
        GameObject::Create("eye").AddComponent<Camera>();
        litBox = &AddBox({0, 0, 5}, Color::white(), false);
        AddBox({4, 0, 8}, Color::red(), true);
    }

    void TearDown() override { RenderSettings::ambientLight = ambient, RenderSettings::fog = fog; }

    Material& AddBox(const Vector3& at, const Color& colour, bool unlit,
                     const Vector3& size = {2, 2, 2}) {
        GameObject& box = GameObject::Create("box");
        box.transform().SetPosition(at);
        box.AddComponent<MeshFilter>().sharedMesh = PrimitiveMeshes::Box(size);
        auto material = std::make_shared<Material>();
        material->color = colour;
        material->unlit = unlit;
        box.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return *material;
    }

    Light& AddLight(LightType type, const Vector3& at, float range) {
        Light& light = GameObject::Create("lamp").AddComponent<Light>();
        light.type = type;
        light.transform().SetPosition(at);
        light.range = range;
        return light;
    }

    struct Pixels {
        int box, glow, horizon;  // red of the lit box, red of the unlit one, green at the horizon
    };
    Pixels Draw() {
        runtime.Step(1.0f / 60.0f);
        const RgbaPixels image = context->ReadPixels();
        const int unlitX = kSize / 2 + kSize * 7 / 20;  // 4 m right at 8 m, 60 degrees of view
        return {image.At(kSize / 2, kSize / 2)[0], image.At(unlitX, kSize / 2)[0],
                image.At(1, kSize / 2)[1]};
    }

    const Color ambient = RenderSettings::ambientLight;
    const bool fog = RenderSettings::fog;
    std::unique_ptr<OffscreenContext> context;
    Runtime runtime;
    RenderSystem render{runtime};
    std::unique_ptr<GlRenderer> renderer;
    Material* litBox = nullptr;
};

TEST_F(SceneLightingTest, PointAndSpotLightsLightWhatTheyReachAndUnlitSurfacesGlow) {
    const Pixels dark = Draw();
    EXPECT_NEAR(dark.box, 26, 6) << "the ambient alone";
    EXPECT_GT(dark.glow, 240) << "an unlit surface keeps its colour in the dark";

    Light& lamp = AddLight(LightType::Point, {0, 0, 2}, 10.0f);  // 2 m before the face
    lamp.intensity = 2.0f;
    const Pixels lit = Draw();
    EXPECT_GT(lit.box, 150);
    EXPECT_GT(lit.glow, 240);

    lamp.range = 3.0f;  // the face is near the end of its reach: a little light
    const int fading = Draw().box;
    EXPECT_GT(fading, dark.box + 5);
    EXPECT_LT(fading, lit.box - 60);
    lamp.range = 1.9f;  // out of reach
    EXPECT_NEAR(Draw().box, dark.box, 2);

    // A spot on the axis lights the box; turned away, it does not.
    lamp.range = 10.0f;
    lamp.type = LightType::Spot;
    lamp.spotAngle = 40.0f;
    EXPECT_GT(Draw().box, 150);
    lamp.transform().SetForward(Vector3::back());
    EXPECT_NEAR(Draw().box, dark.box, 2);
}

TEST_F(SceneLightingTest, FogFadesMeshesAndTheHorizonIntoTheFogColour) {
    const Pixels clear = Draw();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
    RenderSettings::fogStartDistance = 20.0f;
    RenderSettings::fogEndDistance = 40.0f;
    const Pixels far = Draw();
    EXPECT_NEAR(far.box, clear.box, 2) << "before the fog starts";
    EXPECT_GT(far.horizon, 250) << "the horizon is in the fog";

    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 8.0f;  // the lit box at 4 m half in fog, the unlit at 9 all
    const Pixels thick = Draw();
    EXPECT_LT(thick.box, clear.box * 3 / 4);
    EXPECT_LT(thick.glow, 10);
    RenderSettings::fog = false;
    EXPECT_LT(Draw().horizon, 240) << "the sky's own horizon colour again";
}

// A red floor 10 m below the eye from 10 to 60 m ahead, left of the boxes: its middle is nearer
// than the fog's start, its far end beyond it. Everything nearer than the start is drawn exactly
// as without fog; the floor's far end is fogged all the same.
TEST_F(SceneLightingTest, FogCoversWhatLiesBeyondItsStartAndLeavesNearerPixelsAsTheyWere) {
    AddBox({0, -10, 35}, Color::red(), true, {60, 0.2f, 50});
    runtime.Step(1.0f / 60.0f);
    const RgbaPixels clear = context->ReadPixels();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
    RenderSettings::fogStartDistance = 40.0f;
    RenderSettings::fogEndDistance = 50.0f;
    runtime.Step(1.0f / 60.0f);
    const RgbaPixels fogged = context->ReadPixels();

    // The floor's pixels in one column, from near to far: the nearest at about 20 m, the
    // farthest at 60 m.
    const int x = kSize / 8;
    int nearest = -1, farthest = -1;
    for (int y = 0; y < kSize; ++y) {
        const uint8_t* p = clear.At(x, y);
        if (p[0] < 200 || p[1] > 40) continue;
        if (nearest < 0) nearest = y;
        farthest = y;
    }
    ASSERT_GE(nearest, 0) << "the floor is in view";
    if (std::abs(nearest - kSize / 2) < std::abs(farthest - kSize / 2))
        std::swap(nearest, farthest);
    EXPECT_TRUE(std::equal(clear.At(x, nearest), clear.At(x, nearest) + 4, fogged.At(x, nearest)));
    EXPECT_GT(fogged.At(x, farthest)[1], 200) << "the far end is in the fog";
    EXPECT_LT(fogged.At(x, farthest)[0], 60);
    const int centre = kSize / 2;
    EXPECT_TRUE(std::equal(clear.At(centre, centre), clear.At(centre, centre) + 4,
                           fogged.At(centre, centre)))
        << "the box 4 m ahead";
}

// The white lit box takes a blue texture's colour, seen smaller than the texture (from its
// smaller levels, which must all be there); the unlit red one, without a texture, keeps its
// own; a texture that cannot be read is drawn white.
TEST_F(SceneLightingTest, ATexturedMaterialShowsItsTextureBesideUntexturedOnes) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("mc_scene_texture_test_" + std::to_string(getpid()));
    fs::create_directories(folder / "textures");
    RgbaPixels blue;
    blue.width = blue.height = 128;
    for (int i = 0; i < 128 * 128; ++i) blue.pixels.insert(blue.pixels.end(), {0, 0, 255, 255});
    ASSERT_TRUE(WritePngFile(folder / "textures/blue.png", blue));
    Resources::SetContentFolder(folder);
    RenderSettings::ambientLight = {1.0f, 1.0f, 1.0f, 1.0f};
    const Pixels plain = Draw();
    litBox->texture = "textures/blue";
    runtime.Step(1.0f / 60.0f);
    const RgbaPixels image = context->ReadPixels();
    const uint8_t* box = image.At(kSize / 2, kSize / 2);
    EXPECT_LT(box[0], 10);
    EXPECT_GT(box[2], 200);
    EXPECT_NEAR(Draw().glow, plain.glow, 1) << "the untextured unlit box";
    LogCapture log;
    litBox->texture = "textures/missing";
    EXPECT_NEAR(Draw().box, plain.box, 2) << "drawn white";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "textures/missing.png"));
    Resources::SetContentFolder({});
    fs::remove_all(folder);
}

}  // namespace
