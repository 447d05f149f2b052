/*
 * Checks that cutting a mesh into chunks, or building shaders during a frame, leaves the picture
 * unchanged. One helper builds the whole scene afresh for a given chunk size and blending mode,
 * steps the runtime, and returns a picture for each frame. The tests then compare those pictures
 * byte for byte. Nothing in the scene is animated, so any difference comes from the drawing
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop/gl_renderer.h"
#include "desktop/offscreen_context.h"
#include "platform/loop/runtime.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/screen.h"

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

// Posts standing in two rows along a road, as one mesh 300 m long (a track's scenery).
MeshPtr Posts() {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
    std::vector<Color32> colours;
    // The corners come as two edges, a-b and c-d. The triangles a b c and c b d share the edge b-c
    // and turn the same way, so one corner order decides which side the whole quad faces.
    auto quad = [&](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        const auto base = static_cast<int32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    };
    for (int i = 0; i < 60; ++i) {
        const float z = 5.0f * static_cast<float>(i);
        for (const float x : {-4.0f, 4.0f}) {
            // The face towards the camera (clockwise seen from -z), and the inner side.
            quad({x - 0.5f, 0, z}, {x - 0.5f, 3, z}, {x + 0.5f, 0, z}, {x + 0.5f, 3, z});
            // The inner side lies half a metre nearer the road than the post's centre, at x = -3.5
            // or 3.5, and runs 1 m along z. The right-hand row takes its corners in the opposite z
            // order so that its face also turns towards the road.
            const float inner = x < 0 ? x + 0.5f : x - 0.5f;
            if (x < 0)
                quad({inner, 0, z}, {inner, 3, z}, {inner, 0, z + 1}, {inner, 3, z + 1});
            else
                quad({inner, 0, z + 1}, {inner, 3, z + 1}, {inner, 0, z}, {inner, 3, z});
        }
    }
    // The road under them.
    quad({-4, 0, 0}, {-4, 0, 300}, {4, 0, 0}, {4, 0, 300});
    // Red runs from 100 to 249 and jumps between neighbours: vertex 0 has 100, vertex 1 has 137,
    // vertex 5 has 135. A chunk that took its colours from the wrong vertices would therefore show
    // in the comparison.
    for (size_t i = 0; i < vertices.size(); ++i)
        colours.emplace_back(static_cast<uint8_t>(100 + (i * 37) % 150), 180, 200, 255);
    auto mesh = std::make_shared<Mesh>("posts");
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    // Normals and bounds are worked out from the geometry, so both calls come after the vertices
    // and triangles are set.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// The same scene, lit by spots and lamps along the road, drawn with the mesh whole and with it
// in chunks: the chunks are culled, ordered and lit on their own, and must change no pixel.
// Every frame drawn; the first one also builds the shaders.
std::vector<RgbaPixels> DrawScene(float chunkCell, bool blended, int frames = 1) {
    std::string why;
    const auto context = OffscreenContext::Create(kWidth, kHeight, why);
    // An empty result means that nothing was drawn, and the tests take it as the sign to skip.
    if (!context) return {};
    std::vector<RgbaPixels> images;
    Screen::SetSize(kWidth, kHeight);
    const Color ambient = RenderSettings::ambientLight;
    RenderSettings::ambientLight = {0.1f, 0.1f, 0.1f, 1.0f};
    Runtime runtime;
    RenderSystem render{runtime};
    auto renderer = GlRenderer::Create();
    if (!renderer) return {};
    // The cell size is set before the first step, so every frame is drawn with it. Zero draws the
    // mesh whole.
    renderer->SetChunkCell(chunkCell);
    render.SetBackend(renderer.get());
    GameObject& eye = GameObject::Create("eye");
    eye.transform().SetPosition({0, 2, -2});
    eye.transform().SetRotation(Quaternion::Euler(5, 10, 0));
    eye.AddComponent<Camera>();
    GameObject& posts = GameObject::Create("posts");
    posts.AddComponent<MeshFilter>().sharedMesh = Posts();
    auto material = std::make_shared<Material>();
    material->vertexColors = true;
    material->alphaBlend = blended;
    material->color = {1, 1, 1, blended ? 0.6f : 1.0f};
    posts.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    // Spots stand over the middle of the road at even steps and point lamps at x = 3 at odd ones,
    // from z = 0 to z = 132. Spots 0, 4 and 8 shine along the road; 2, 6 and 10 are turned 40
    // degrees aside, so different stretches get different light.
    for (int i = 0; i < 12; ++i) {
        Light& light = GameObject::Create("lamp").AddComponent<Light>();
        const bool spot = i % 2 == 0;
        light.type = spot ? LightType::Spot : LightType::Point;
        light.transform().SetPosition({spot ? 0.0f : 3.0f, 1.5f, 12.0f * static_cast<float>(i)});
        light.transform().SetRotation(Quaternion::Euler(10, i % 4 == 0 ? 0.0f : 40.0f, 0));
        light.range = spot ? 25.0f : 8.0f;
        light.spotAngle = 50.0f;
        light.intensity = 1.5f;
    }
    for (int i = 0; i < frames; ++i) {
        runtime.Step(1.0f / 60.0f);
        images.push_back(context->ReadPixels());
    }
    RenderSettings::ambientLight = ambient;
    return images;
}

TEST(GlChunkedMeshTest, AMeshDrawnInChunksLooksTheSameAsDrawnWhole) {
    // The blended pass matters on its own: at an alpha of 0.6 the result depends on the order in
    // which surfaces are laid over each other.
    for (const bool blended : {false, true}) {
        const std::vector<RgbaPixels> wholes = DrawScene(0.0f, blended);
        if (wholes.empty()) GTEST_SKIP() << "no off-screen OpenGL context here";
        const RgbaPixels& whole = wholes[0];
        const RgbaPixels chunked = DrawScene(16.0f, blended)[0];
        ASSERT_EQ(whole.pixels.size(), chunked.pixels.size());
        int lit = 0, differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Two equally black pictures would match too, so more than 1440 of the 14400
                // pixels must have a red above 40.
                lit += whole.At(x, y)[0] > 40 ? 1 : 0;
                // Compares all four bytes of the pixel, with no tolerance.
                differ += std::equal(whole.At(x, y), whole.At(x, y) + 4, chunked.At(x, y)) ? 0 : 1;
            }
        EXPECT_GT(lit, kWidth * kHeight / 10) << "the scene is in view and lit";
        EXPECT_EQ(0, differ) << (blended ? "blended" : "opaque");
    }
}

TEST(GlChunkedMeshTest, BuildingTheShadersInTheFirstFrameLeavesNoMarkOnIt) {
    const std::vector<RgbaPixels> frames = DrawScene(32.0f, false, 2);
    if (frames.empty()) GTEST_SKIP() << "no off-screen OpenGL context here";
    EXPECT_EQ(frames[1].pixels, frames[0].pixels);
}

}  // namespace
