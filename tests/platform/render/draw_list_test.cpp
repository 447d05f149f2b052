/*
 * Checks how a scene of objects becomes a draw list, and the cameras, renderers and materials that
 * feed it. The fixture holds a runtime, a render system and one main camera; a test adds objects,
 * steps the runtime, then reads the list that the step left in the render system. Objects changed
 * after a step therefore show only in the next one. The later tests need no draw list: they make
 * their own runtime or work on materials alone, and the last one clears the shared material cache
 * behind it.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"
#include "platform/ui/screen.h"
#include "tests/platform/math/math_test_support.h"

using namespace engine;

namespace {

// A back end that draws nowhere but makes the scene count as drawn.
struct Screenless final : RenderBackend {
    void Draw(const DrawList&) override {}
};

class DrawListTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the runtime is already there when the camera
    // is created. The camera keeps its default pose at the origin, looking along +z.
    DrawListTest() {
        Screen::SetSize(1280, 720);
        GameObject& eye = GameObject::Create("Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        // Sees each layer but 5, which lets a test hide a box by its layer alone.
        camera->cullingMask = ~(1 << 5);
    }

    MeshRenderer& Box(const char* name, const Vector3& position, MaterialPtr material,
                      int layer = 0) {
        GameObject& box = GameObject::Create(name);
        box.SetLayer(layer);
        box.transform().SetPosition(position);
        box.AddComponent<MeshFilter>().sharedMesh = cube;
        MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Blending is what sorts a draw into the transparent list or the opaque one, so it is the one
    // setting tests choose here.
    static MaterialPtr MakeMaterial(bool alphaBlend) {
        auto m = std::make_shared<Material>();
        m->alphaBlend = alphaBlend;
        return m;
    }

    std::vector<std::string> Names(const std::vector<MeshDraw>& draws) {
        std::vector<std::string> names;
        for (const MeshDraw& d : draws) names.push_back(d.renderer->gameObject().name());
        return names;
    }

    // Declared before the render system, which takes it in its constructor and so must be built
    // after it and destroyed before it.
    Runtime runtime;
    RenderSystem render{runtime};
    MeshPtr cube = PrimitiveMeshes::Box({1, 1, 1});
    Camera* camera = nullptr;
};

// Four boxes must drop out, each for one reason: behind the camera, on a masked layer, renderer
// disabled, object inactive.
TEST_F(DrawListTest, HoldsWhatTheCameraSeesInDrawOrder) {
    const MaterialPtr solid = MakeMaterial(false);
    const MaterialPtr glass = MakeMaterial(true);
    Box("ahead", {0, 0, 10}, solid);
    Box("behind", {0, 0, -10}, solid);
    Box("masked layer", {0, 0, 10}, solid, 5);
    Box("disabled", {0, 0, 10}, solid).SetEnabled(false);
    Box("inactive", {0, 0, 10}, solid).gameObject().SetActive(false);
    Box("near glass", {0, 0, 5}, glass);
    Box("far glass", {1, 0, 30}, glass);
    MeshRenderer& twoMaterials = Box("two materials", {2, 0, 12}, solid);
    // A renderer makes one draw for each material, so this box appears in both lists.
    twoMaterials.sharedMaterials.push_back(glass);
    runtime.Step(1.0f / 60.0f);

    const DrawList& list = render.drawList();
    ASSERT_EQ(1u, list.views.size());
    const CameraView& view = list.views[0];
    EXPECT_EQ(camera, view.camera);
    EXPECT_EQ((std::vector<std::string>{"ahead", "two materials"}), Names(view.opaque));
    // Blended draws go from far to near, z = 30, 12, 5, so that nearer glass is laid over what is
    // behind it.
    EXPECT_EQ((std::vector<std::string>{"far glass", "two materials", "near glass"}),
              Names(view.transparent));
    EXPECT_TRUE(Near({0, 0, 10}, view.opaque[0].localToWorld.MultiplyPoint3x4(Vector3::zero())));
}

// A lower depth is drawn first: -1 comes before 5.
TEST_F(DrawListTest, CamerasDrawByDepthWithTheirPose) {
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.transform().SetPosition({0, 50, 0});
    Camera& top = overlay.AddComponent<Camera>();
    top.depth = 5.0f;
    camera->depth = -1.0f;
    runtime.Step(1.0f / 60.0f);
    const DrawList& list = render.drawList();
    ASSERT_EQ(2u, list.views.size());
    EXPECT_EQ(camera, list.views[0].camera);
    EXPECT_EQ(&top, list.views[1].camera);
    EXPECT_TRUE(Near({0, 50, 0}, list.views[1].position));
    // The view covers the full width of the screen size set by the fixture.
    EXPECT_EQ(1280.0f, list.views[0].pixelRect.width);
}

TEST_F(DrawListTest, LightsLinesAndParticlesBecomeDrawables) {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(90, 0, 0));  // shining straight down
    Light& light = sun.AddComponent<Light>();
    light.intensity = 0.5f;

    GameObject& path = GameObject::Create("Path");
    LineRenderer& line = path.AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 10}, {0, 0, 10}, {2, 0, 10}});
    line.startWidth = line.endWidth = 0.4f;

    GameObject& smoke = GameObject::Create("Smoke");
    smoke.transform().SetPosition({0, 0, 8});
    ParticleSystem& particles = smoke.AddComponent<ParticleSystem>();
    particles.main.rateOverTime = 60.0f;
    // Particles are made only while a back end is set, so this must be in place before the run.
    Screenless drawn;
    render.SetBackend(&drawn);
    runtime.Run(0.5f);
    // The back end is a local and the render system outlives it, so the pointer is taken back
    // before the test ends.
    render.SetBackend(nullptr);

    const DrawList& list = render.drawList();
    ASSERT_EQ(1u, list.lights.size());
    EXPECT_TRUE(Near({0, -1, 0}, list.lights[0].direction, 1e-4f));
    // The colour in the list is already multiplied by the intensity, alpha included: white times
    // 0.5.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.5f), list.lights[0].color);

    const CameraView& view = list.views[0];
    ASSERT_EQ(2u, view.strips.size());
    const StripBatch& ribbon = view.strips[0];
    EXPECT_EQ(12u, ribbon.indexCount);  // two segments of two triangles
    EXPECT_FALSE(ribbon.soft);
    // The ribbon is 0.4 wide across the line, facing the camera.
    const Vector3 a = view.stripVertices[0].position;
    const Vector3 b = view.stripVertices[1].position;
    EXPECT_NEAR(0.4f, Vector3::Distance(a, b), 1e-4f);
    EXPECT_NEAR(0.0f, a.x + 2.0f, 1e-4f);
    const StripBatch& puffs = view.strips[1];
    EXPECT_TRUE(puffs.soft);
    // Each particle is a quad of two triangles, hence six indices.
    EXPECT_EQ(static_cast<uint32_t>(particles.particleCount() * 6), puffs.indexCount);
    // Half a second at 60 a second would make about 30; the bound leaves room for the start and
    // for rounding.
    EXPECT_GT(particles.particleCount(), 20);
}

// Headless nothing draws the particles, so none is made; the emitter still plays.
TEST_F(DrawListTest, ParticlesNobodyDrawsAreNotMade) {
    GameObject& smoke = GameObject::Create("Smoke");
    smoke.transform().SetPosition({0, 0, 8});
    ParticleSystem& particles = smoke.AddComponent<ParticleSystem>();
    particles.main.rateOverTime = 60.0f;
    // The fixture sets no back end, and this test leaves it so.
    runtime.Run(0.5f);
    EXPECT_EQ(0, particles.particleCount());
    EXPECT_TRUE(particles.isEmitting());
    EXPECT_TRUE(render.drawList().views.at(0).strips.empty());  // no puffs
}

// The boxes kept between frames follow a move of the object or its parent, a new mesh, a
// changed mesh and a replaced filter.
TEST_F(DrawListTest, KeptBoundsFollowMovesAndMeshChanges) {
    GameObject& holder = GameObject::Create("holder");
    MeshRenderer& box = Box("box", {0, 0, 10}, MakeMaterial(false));
    box.transform().SetParent(&holder.transform());
    // Steps before counting, because the list is built during the step. The box is the sole object
    // with a mesh, so the count is 1 when it is seen and 0 when not.
    auto drawn = [&] {
        runtime.Step(1.0f / 60.0f);
        return render.drawList().views.at(0).opaque.size();
    };
    ASSERT_EQ(1u, drawn());
    // The box itself is not touched: its world z becomes -30 + 10 = -20 through the parent alone.
    holder.transform().SetPosition({0, 0, -30});  // behind the camera
    EXPECT_EQ(0u, drawn());
    // Now the child moves, to -30 + 40 = 10, back in front of the camera.
    box.transform().SetLocalPosition({0, 0, 40});
    EXPECT_EQ(1u, drawn());
    EXPECT_TRUE(Near({0, 0, 10}, box.bounds().center));

    MeshFilter& filter = *box.GetComponent<MeshFilter>();
    filter.sharedMesh = PrimitiveMeshes::Box({1, 1, 1});
    // Only the mesh's bounds move. Added to the object's z of 10 they lie around -40, so the box
    // is culled although its object is still in view.
    filter.sharedMesh->SetBounds(Bounds({0, 0, -50}, {1, 1, 1}));
    EXPECT_EQ(0u, drawn());
    // The filter still points to the same mesh, so a kept box may not rely on the mesh pointer
    // alone to notice a change.
    filter.sharedMesh->SetBounds(Bounds({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(1u, drawn());

    // A renderer without a filter has no mesh and draws nothing. The reference to the filter is
    // dead from here on.
    Object::DestroyImmediate(&filter);
    EXPECT_EQ(0u, drawn());
    box.gameObject().AddComponent<MeshFilter>().sharedMesh = cube;
    EXPECT_EQ(1u, drawn());
}

TEST(MeshRendererTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    Runtime runtime;
    auto shared = std::make_shared<Material>();
    shared->name = "paint";
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    MeshRenderer& first = a.AddComponent<MeshRenderer>();
    MeshRenderer& second = b.AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call makes the renderer's own copy and puts it in place of the shared one, so the
    // red shows through this renderer but not in the original or on the second renderer.
    first.material().color = Color::red();
    EXPECT_EQ(Color::red(), first.sharedMaterial()->color);
    EXPECT_EQ(Color::white(), shared->color);
    EXPECT_EQ(shared, second.sharedMaterial());
    EXPECT_EQ(&first.material(), &first.material());  // one copy, kept
    // Setting a shared material drops the earlier copy, and its red with it.
    first.SetSharedMaterial(shared);
    EXPECT_EQ(Color::white(), first.material().color);  // a fresh copy of the new shared one
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Uses its own runtime, not the fixture's, which would already have a main camera.
    Runtime runtime;
    EXPECT_EQ(nullptr, Camera::main());
    Camera& untagged = GameObject::Create("untagged").AddComponent<Camera>();
    GameObject& first = GameObject::Create("first");
    first.SetTag("MainCamera");
    Camera& firstCamera = first.AddComponent<Camera>();
    GameObject& second = GameObject::Create("second");
    second.SetTag("MainCamera");
    Camera& secondCamera = second.AddComponent<Camera>();
    // The untagged camera came first but does not count; between the two tagged ones, the earlier
    // wins.
    EXPECT_EQ(&firstCamera, Camera::main());
    firstCamera.SetEnabled(false);
    EXPECT_EQ(&secondCamera, Camera::main());
    // An inactive object rules its camera out just as a disabled component does.
    second.SetActive(false);
    EXPECT_EQ(nullptr, Camera::main());
    Object::DestroyImmediate(&untagged);
    firstCamera.SetEnabled(true);
    EXPECT_EQ(&firstCamera, Camera::main());
}

// Parse returns the error text, empty on success. Every field may be left out, so an empty object
// is valid.
TEST(MaterialsTest, ParseReadsTheFieldsAndNamesTheBadOne) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"color": "#FF000080", "texture": "textures/road", "vertexColors": true,
             "alphaBlend": true, "unlit": true})",
         ""},
        {R"({})", ""},
        {R"({"color": "red"})", "\"color\" must be \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"color": [1, 0, 0]})", "\"color\" must be \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"texture": 3})", "\"texture\" must be a content path"},
        {R"({"alphaBlend": "yes"})", "\"alphaBlend\" must be true or false"},
        {R"([1])", "a material must be a JSON object"},
    };
    for (const auto& c : cases) {
        Material m;
        EXPECT_EQ(c.error, Materials::Parse(nlohmann::json::parse(c.json), m)) << c.json;
    }
    Material m;
    // Reads the first case again to check its values, so the full example must stay first in the
    // table.
    Materials::Parse(nlohmann::json::parse(cases[0].json), m);
    // The last two of the eight digits are alpha: hex 80 is 128, out of 255.
    EXPECT_EQ(Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f), m.color);
    EXPECT_EQ("textures/road", m.texture);
    EXPECT_TRUE(m.vertexColors && m.alphaBlend && m.unlit);
}

TEST(MaterialsTest, AMissingMaterialIsGreyWithALogLine) {
    // Opened before the load, since the error is logged while loading.
    LogCapture log;
    const MaterialPtr m = Materials::Load("no_such_material");
    EXPECT_EQ(Color::gray(), m->color);
    EXPECT_EQ("no_such_material", m->name);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "materials/no_such_material.json"));
    EXPECT_EQ(m, Materials::Load("no_such_material"));  // loaded once
    // The cache outlives this test, so it is emptied to keep the grey material from later ones.
    Materials::ClearCache();
}

}  // namespace
