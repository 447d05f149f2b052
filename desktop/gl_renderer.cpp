/*
 * Walks a draw list camera by camera and issues the OpenGL calls for it. DrawView fixes the order
 * of the steps, and each relies on the depth buffer and the GL state left by the one before.
 * Meshes go through meshPass_ in the order order_ gives, while the sky and the strips use the two
 * programs built here. Create gives out a renderer only after Init has succeeded.
 */
#include "desktop/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"

using engine::CameraClearFlags;
using engine::CameraView;
using engine::DrawList;
using engine::Matrix4x4;

namespace {

void SetColor(GLint location, const engine::Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// How far up the sky the fog reaches (a sine of the height): higher the thicker the fog.
float FogHeight(const DrawList& list) {
    if (!list.fog) return 0.0f;
    // An end at 200 gives 40 / 200 = 0.2, one at 1000 gives 0.04, raised to 0.08, and one at 20
    // gives 2, cut to 1. Without fog the 0 above tells the sky shader to leave it out.
    return std::clamp(40.0f / std::max(list.fogEndDistance, 1.0f), 0.08f, 1.0f);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    // A failed Init destroys the half-built renderer here; ids that are still zero tell the
    // destructor what was not created.
    if (!renderer->Init()) return nullptr;
    return renderer;
}

GlRenderer::~GlRenderer() {
    if (stripVao_) glDeleteVertexArrays(1, &stripVao_);
    if (stripVertexBuffer_) glDeleteBuffers(1, &stripVertexBuffer_);
    if (stripIndexBuffer_) glDeleteBuffers(1, &stripIndexBuffer_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

bool GlRenderer::Init() {
    if (!meshPass_.Build() ||
        !stripProgram_.Build("strip", GlShaders::kStripVertex, GlShaders::kStripFragment) ||
        !skyProgram_.Build("sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment)) {
        engine::Log::Error("[Renderer] no shaders; nothing can be drawn");
        return false;
    }
    const GlProgram& s = stripProgram_;
    strip_ = {s.Uniform("uViewProjection"), s.Uniform("uColor"),   s.Uniform("uUseTexture"),
              s.Uniform("uSoft"),           s.Uniform("uTexture"), s.Uniform("uCameraPosition"),
              s.Uniform("uFogColor"),       s.Uniform("uFog")};
    const GlProgram& k = skyProgram_;
    sky_ = {
        k.Uniform("uInverseViewProjection"), k.Uniform("uCameraPosition"), k.Uniform("uSkyColor"),
        k.Uniform("uHorizonColor"),          k.Uniform("uFogColor"),       k.Uniform("uFogHeight")};

    // Holds no attributes: the core profile needs a vertex array bound for any draw, even though
    // the sky's corners come from gl_VertexID alone.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &stripVao_);
    glGenBuffers(1, &stripVertexBuffer_);
    glGenBuffers(1, &stripIndexBuffer_);
    glBindVertexArray(stripVao_);
    glBindBuffer(GL_ARRAY_BUFFER, stripVertexBuffer_);
    // The vertex array remembers this binding, so it must be made while stripVao_ is bound;
    // DrawStrips then gets the index buffer back with the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stripIndexBuffer_);
    using engine::StripVertex;
    const auto stride = static_cast<GLsizei>(sizeof(StripVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(StripVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(StripVertex, uv)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(StripVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::Draw(const DrawList& list) {
    // glClear ignores the viewport but obeys the scissor, so this keeps one camera's clear from
    // wiping another's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    if (list.views.empty()) {
        // No camera: a black screen, as the engine shows.
        glScissor(0, 0, list.screenWidth, list.screenHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraView& view : list.views) DrawView(list, view);
    glDisable(GL_SCISSOR_TEST);
    if (++frames_ % 300 == 0) meshes_.DropUnused();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !reportedError_) {
        reportedError_ = true;  // once: the same fault would repeat every frame
        engine::Log::Error("[Renderer] OpenGL error " + std::to_string(error) + " in a frame");
    }
}

void GlRenderer::DrawView(const DrawList& list, const CameraView& view) {
    const auto x = static_cast<GLint>(view.pixelRect.x);
    const auto y = static_cast<GLint>(view.pixelRect.y);
    const auto w = static_cast<GLsizei>(view.pixelRect.width);
    const auto h = static_cast<GLsizei>(view.pixelRect.height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // A depth clear writes nothing while the depth mask is off, so it is switched on first.
    glDepthMask(GL_TRUE);
    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:  // the sky is drawn behind the opaque meshes
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            const engine::Color c = view.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Nothing:
            break;
    }

    // The view matrix mirrors z, so the scene's clockwise front faces stay clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    meshPass_.BeginView(list, view, viewProjection);
    meshPass_.Draw(order_.Opaque(view.opaque, view.position), false);

    if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(list, view, viewProjection);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque ones but write no depth, so a near one
    // cannot hide another drawn later.
    glDepthMask(GL_FALSE);
    // Marks lying on the road must win the depth test against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the depth towards the camera: the first grows with the surface's slope,
    // the second is a constant step.
    glPolygonOffset(-1.0f, -4.0f);
    meshPass_.Draw(order_.Blended(view.transparent), true);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glDisable(GL_CULL_FACE);
    DrawStrips(list, view, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawSky(const DrawList& list, const CameraView& view,
                         const Matrix4x4& viewProjection) {
    // Only where no mesh was drawn: the depth buffer still holds the far plane there.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth of 1.0 equals the cleared one, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    // Undoes projection and view, so the vertex shader can turn the screen corners at the far
    // plane into world points.
    const Matrix4x4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, &inverse.m00);
    glUniform3f(sky_.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(sky_.skyColor, list.skyColor.r, list.skyColor.g, list.skyColor.b);
    glUniform3f(sky_.horizonColor, list.horizonColor.r, list.horizonColor.g, list.horizonColor.b);
    glUniform3f(sky_.fogColor, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform1f(sky_.fogHeight, FogHeight(list));
    glBindVertexArray(skyVao_);
    // Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3): one triangle that
    // covers the viewport, with the rest clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Sets uniforms of the program in use, so the caller must first call Use() on the one the
// locations belong to.
void GlRenderer::SetFog(const DrawList& list, const CameraView& view, GLint camera, GLint colour,
                        GLint fog) {
    glUniform3f(camera, view.position.x, view.position.y, view.position.z);
    glUniform3f(colour, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    // With a start of 50 and an end of 250 the factor is 1 / 200 = 0.005, so at a distance of 150
    // the shader mixes in (150 - 50) * 0.005 = 0.5 of the fog colour. A factor of 0 turns the fog
    // off.
    const float span = list.fogEndDistance - list.fogStartDistance;
    if (!list.fog)
        glUniform2f(fog, 0.0f, 0.0f);
    else  // an end at or before the start is a wall of fog at the start
        glUniform2f(fog, list.fogStartDistance, span > 1e-3f ? 1.0f / span : 1e3f);
}

void GlRenderer::BindTexture(const std::string& path, GLint useUniform) {
    glUniform1i(useUniform, path.empty() ? 0 : 1);
    if (path.empty()) return;
    // The unit is chosen before Get, as the first use of a path uploads the texture and binds it
    // to the active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(path));
}

void GlRenderer::DrawStrips(const DrawList& list, const CameraView& view,
                            const Matrix4x4& viewProjection) {
    if (view.strips.empty()) return;
    stripProgram_.Use();
    glUniformMatrix4fv(strip_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    SetFog(list, view, strip_.cameraPosition, strip_.fogColor, strip_.fog);
    glUniform1i(strip_.texture, 0);
    glBindVertexArray(stripVao_);
    // Unlike the index buffer, this binding is not part of the vertex array, and glBufferData
    // needs it.
    glBindBuffer(GL_ARRAY_BUFFER, stripVertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(view.stripVertices.size() * sizeof(engine::StripVertex)),
                 view.stripVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(view.stripIndices.size() * sizeof(uint32_t)),
                 view.stripIndices.data(), GL_STREAM_DRAW);
    for (const engine::StripBatch& batch : view.strips) {
        const engine::Color color = batch.material ? batch.material->color : engine::Color::white();
        SetColor(strip_.color, color);
        glUniform1i(strip_.soft, batch.soft ? 1 : 0);
        BindTexture(batch.material ? batch.material->texture : std::string(), strip_.useTexture);
        // The offset is in bytes: a batch starting at index 6 reads from byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}
