/*
 * Checks when the renderer copies a mesh to the graphics card and how it treats one with bad
 * indices. The fixture builds a small scene around a mesh it shares with the box, so a test can
 * change the mesh and see the effect at the next step. Results are read from the upload counter,
 * the captured log and the centre pixel. If there is no context the set-up skips, and the test
 * body does not run.
 */
#include "desktop/gl_renderer.h"

#include <gtest/gtest.h>

#include "desktop/gl.h"
#include "desktop/offscreen_context.h"
#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/screen.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

// A camera at the origin looking along +z at a red box, over black.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        context = OffscreenContext::Create(kSize, kSize, why);
        if (!context) GTEST_SKIP() << "no off-screen OpenGL context here: " << why;
        Screen::SetSize(kSize, kSize);
        renderer = GlRenderer::Create();
        ASSERT_TRUE(renderer);
        render.SetBackend(renderer.get());
        GameObject& eye = GameObject::Create("eye");
        Camera& camera = eye.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        camera.backgroundColor = Color::black();
        GameObject& box = GameObject::Create("box");
        box.transform().SetPosition({0, 0, 5});
        box.AddComponent<MeshFilter>().sharedMesh = mesh;
        auto red = std::make_shared<Material>();
        red->color = Color::red();
        red->unlit = true;
        box.AddComponent<MeshRenderer>().SetSharedMaterial(red);
    }

    // Reads the frame afresh on each call. The pointer leads into the image member, so it holds
    // only until the next call replaces that image.
    const uint8_t* Centre() {
        image = context->ReadPixels();
        return image.At(kSize / 2, kSize / 2);
    }

    // Members are destroyed in reverse order, so the context declared first outlives the renderer
    // and its OpenGL objects. The runtime must likewise stand before the render system built on
    // it.
    std::unique_ptr<OffscreenContext> context;
    Runtime runtime;
    RenderSystem render{runtime};
    std::unique_ptr<GlRenderer> renderer;
    MeshPtr mesh = PrimitiveMeshes::Box({2, 2, 2});
    engine::RgbaPixels image;
};

TEST_F(GlRendererTest, AMeshIsUploadedOnceAndAgainOnlyAfterItChanged) {
    LogCapture log;
    // Lines and particles share the frame; they stream and never touch the mesh copies.
    GameObject& path = GameObject::Create("path");
    path.AddComponent<LineRenderer>().SetPositions({{-3, -2, 6}, {3, -2, 6}});
    GameObject& puffs = GameObject::Create("puffs");
    puffs.transform().SetPosition({0, 2, 6});
    puffs.AddComponent<ParticleSystem>().simulationSpace = ParticleSystemSimulationSpace::World;

    for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
    // Three frames, one upload: the later two reuse the first copy.
    EXPECT_EQ(1u, renderer->meshes().uploads());
    const uint8_t* centre = Centre();
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 40);

    // One colour for each vertex. The first step after this brings the count from 1 to 2, and the
    // second must leave it there.
    mesh->SetColors(std::vector<Color32>(mesh->vertices().size(), Color32(0, 0, 255, 255)));
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(2u, renderer->meshes().uploads());
    // OpenGL holds an error flag until it is read, so this one call also covers the frames drawn
    // before it.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[Renderer]"));
}

TEST_F(GlRendererTest, ABrokenMeshIsReportedOnceAndNotDrawn) {
    LogCapture log;
    // Index 999 lies far beyond a box's vertices. Two frames are drawn so that a report repeated
    // every frame would be counted twice.
    mesh->SetTriangles({0, 1, 999});
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(0u, renderer->meshes().uploads());
    int reports = 0;
    for (const LogLine& line : log.Lines())
        if (line.text.find("a triangle index is outside the vertices") != std::string::npos)
            ++reports;
    EXPECT_EQ(1, reports);
    EXPECT_LT(Centre()[0], 20);  // the black background
}

}  // namespace
