#include "desktop/gl_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/log.h"

using engine::CameraClearFlags;
using engine::CameraView;
using engine::DrawList;
using engine::Matrix4x4;
using engine::MeshDraw;

namespace {

constexpr int kMaxLights = 4;

// The upper 3x3 of the inverse transpose: normals stay at right angles under scaling.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 m = model.inverse().transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = m(r, c);
}

void SetColor(GLint location, const engine::Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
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
    if (!meshProgram_.Build("mesh", GlShaders::kMeshVertex, GlShaders::kMeshFragment) ||
        !stripProgram_.Build("strip", GlShaders::kStripVertex, GlShaders::kStripFragment) ||
        !skyProgram_.Build("sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment)) {
        engine::Log::Error("[Renderer] no shaders; nothing can be drawn");
        return false;
    }
    const GlProgram& m = meshProgram_;
    mesh_ = {m.Uniform("uModel"),      m.Uniform("uNormalMatrix"),   m.Uniform("uViewProjection"),
             m.Uniform("uColor"),      m.Uniform("uUseTexture"),     m.Uniform("uVertexColors"),
             m.Uniform("uUnlit"),      m.Uniform("uTexture"),        m.Uniform("uAmbient"),
             m.Uniform("uLightCount"), m.Uniform("uLightDirection"), m.Uniform("uLightColor")};
    const GlProgram& s = stripProgram_;
    strip_ = {s.Uniform("uViewProjection"), s.Uniform("uColor"), s.Uniform("uUseTexture"),
              s.Uniform("uSoft"), s.Uniform("uTexture")};
    const GlProgram& k = skyProgram_;
    sky_ = {k.Uniform("uInverseViewProjection"), k.Uniform("uCameraPosition"),
            k.Uniform("uSkyColor"), k.Uniform("uHorizonColor")};

    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &stripVao_);
    glGenBuffers(1, &stripVertexBuffer_);
    glGenBuffers(1, &stripIndexBuffer_);
    glBindVertexArray(stripVao_);
    glBindBuffer(GL_ARRAY_BUFFER, stripVertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stripIndexBuffer_);
    using engine::StripVertex;
    const auto stride = static_cast<GLsizei>(sizeof(StripVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(StripVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(StripVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(StripVertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlRenderer::Draw(const DrawList& list) {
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
    glDepthMask(GL_TRUE);
    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(list, view, viewProjection);
            break;
        case CameraClearFlags::SolidColor: {
            const engine::Color c = view.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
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
    UseMeshProgram(list, viewProjection);
    DrawMeshes(view.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Marks lying on the road must win the depth test against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    DrawMeshes(view.transparent);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glDisable(GL_CULL_FACE);
    DrawStrips(view, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawSky(const DrawList& list, const CameraView& view,
                         const Matrix4x4& viewProjection) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    const Matrix4x4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, &inverse.m00);
    glUniform3f(sky_.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(sky_.skyColor, list.skyColor.r, list.skyColor.g, list.skyColor.b);
    glUniform3f(sky_.horizonColor, list.horizonColor.r, list.horizonColor.g, list.horizonColor.b);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderer::UseMeshProgram(const DrawList& list, const Matrix4x4& viewProjection) {
    meshProgram_.Use();
    glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    glUniform3f(mesh_.ambient, list.ambientLight.r, list.ambientLight.g, list.ambientLight.b);
    const int count = std::min(static_cast<int>(list.lights.size()), kMaxLights);
    float directions[kMaxLights * 3] = {};
    float colors[kMaxLights * 3] = {};
    for (int i = 0; i < count; ++i) {
        const auto& light = list.lights[static_cast<size_t>(i)];
        directions[i * 3] = light.direction.x;
        directions[i * 3 + 1] = light.direction.y;
        directions[i * 3 + 2] = light.direction.z;
        colors[i * 3] = light.color.r;
        colors[i * 3 + 1] = light.color.g;
        colors[i * 3 + 2] = light.color.b;
    }
    glUniform1i(mesh_.lightCount, count);
    glUniform3fv(mesh_.lightDirection, kMaxLights, directions);
    glUniform3fv(mesh_.lightColor, kMaxLights, colors);
    glUniform1i(mesh_.texture, 0);
}

void GlRenderer::BindTexture(const std::string& path, GLint useUniform) {
    glUniform1i(useUniform, path.empty() ? 0 : 1);
    if (path.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(path));
}

void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws) {
    for (const MeshDraw& draw : draws) {
        const GlMeshCache::Entry* gpu = meshes_.Get(draw.mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        const engine::Material& material = *draw.material;
        float normal[9];
        NormalMatrix(draw.localToWorld, normal);
        glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, &draw.localToWorld.m00);
        glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, normal);
        SetColor(mesh_.color, material.color);
        glUniform1i(mesh_.vertexColors, material.vertexColors ? 1 : 0);
        glUniform1i(mesh_.unlit, material.unlit ? 1 : 0);
        BindTexture(material.texture, mesh_.useTexture);
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawStrips(const CameraView& view, const Matrix4x4& viewProjection) {
    if (view.strips.empty()) return;
    stripProgram_.Use();
    glUniformMatrix4fv(strip_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    glUniform1i(strip_.texture, 0);
    glBindVertexArray(stripVao_);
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
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}
