/*
 * Dresses four bikes in different looks, draws them off-screen in one frame, and checks that
 * changing one bike's dressing changes the picture. The off-screen context comes first, and the
 * test is skipped without one; the renderer is then made and handed to the render system before
 * the first step. Each runtime step draws the scene, and the pixels are read back right after it.
 * Three bikes are dressed by handing them materials, the fourth by loading a car record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/gl_renderer.h"
#include "desktop/offscreen_context.h"
#include "game/app/shared/game_layers.h"
#include "game/bike/bike_dressing_rules.h"
#include "game/bike/bike_model.h"
#include "game/bike/bike_template.h"
#include "game/bike/bike_tuning_loader.h"
#include "game/bike/car_gara_manager.h"
#include "game/bike/tressik.h"
#include "platform/loop/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/png_image.h"
#include "platform/ui/screen.h"
#include "tests/game/bike/dressing_tables.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 420;

// Pads to two digits to match the numbered material names: 3 gives "03", 12 stays "12".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Item n of each table on one bike, in the race set.
void Wear(CarGaraManager& dressing, int n) {
    dressing.OnWheelChange(BikeDressingRules::LoadMaterial("Materials/Wheels/Wheel" + Two(n)));
    dressing.OnClothesChanged(
        BikeDressingRules::LoadMaterial("Materials/ClothesRace/Clothes" + Two(n)));
    dressing.OnHelmetChange(
        BikeDressingRules::LoadMaterial("Materials/HelmetsRace/Helmet" + Two(n)));
    dressing.OnCorlorChanged(
        BikeDressingRules::LoadMaterial("Materials/ColorsRace/Color" + Two(n)));
}

// Four dressed bikes side by side, seen from the front quarter; the picture is kept for a
// look by eye. Two bikes in different dressings differ where they stand.
TEST(BikeDressingRender, DressingsLookDifferentOnBikeAndRider) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Runtime runtime;
    engine::RenderSystem render(runtime);
    const auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer);
    render.SetBackend(renderer.get());
    GameLayers::Register();
    DressingTables tables;

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.AddComponent<engine::MeshFilter>().sharedMesh = engine::PrimitiveMeshes::Plane(40, 40);
    ground.AddComponent<engine::MeshRenderer>().SetSharedMaterial(engine::Materials::Load("road"));
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetRotation(engine::Quaternion::Euler(40.0f, -30.0f, 0.0f));
    sun.AddComponent<engine::Light>().intensity = 0.9f;
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = 34.0f;
    eye.transform().SetPosition({-2.2f, 2.1f, 5.6f});
    // The view direction is the target minus the eye, so the camera looks at a point 0.75 m above
    // the ground in the middle of the row.
    eye.transform().SetRotation(engine::Quaternion::LookRotation(
        engine::Vector3(0.0f, 0.75f, 0.0f) - eye.transform().position()));

    const BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
    const int dressings[] = {1, 3, 6, 8};
    std::vector<CarGaraManager*> bikes;
    for (int i = 0; i < 4; ++i) {
        BikeSpawn spawn;
        // The bikes stand 2 m apart and centred on the origin, at x = -3, -1, 1 and 3.
        spawn.position = {-3.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f};
        spawn.heading = -50.0f;
        Tressik& bike = BikeTemplate::Build(tuning, spawn);
        CarGaraManager& dressing = BikeModel::Dress(bike, tuning);
        // The tables are set before either way of dressing below.
        dressing.tables = &tables.data;
        bike.SetEnabled(false);  // stands still for the picture
        if (i == 3) {
            // The last one in its garage set, as the shop shows an unbought bike.
            CarData notOwned = tables.data.carDatas.listCar.at(1);
            dressing.LoadCarDataItems(&notOwned, false);
        } else {
            Wear(dressing, dressings[i]);
        }
        bikes.push_back(&dressing);
    }
    runtime.Step(0.02f);
    const engine::RgbaPixels first = context->ReadPixels();
    const auto file = std::filesystem::path(::testing::TempDir()) / "bike_dressings.png";
    if (engine::WritePngFile(file, first)) std::printf("frame kept in %s\n", file.c_str());

    // The second bike in the first one's dressing: the picture changes there.
    Wear(*bikes[1], 1);
    // No time passes in this step, so the new dressing is what sets the second picture apart from
    // the first.
    runtime.Step(0.0f);
    const engine::RgbaPixels same = context->ReadPixels();
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Sums the red, green and blue differences and leaves alpha out. A pixel counts from
            // 31 of a possible 765, so slight shifts in shade are ignored.
            const uint8_t* p = first.At(x, y);
            const uint8_t* q = same.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30)
                ++changed;
        }
    // More than 2016 of the 403200 pixels must change, half a percent of the frame. Bike 1 went
    // from item 3 to item 1, and the other bikes were left as they were.
    EXPECT_GT(changed, kWidth * kHeight / 200);
}

}  // namespace
