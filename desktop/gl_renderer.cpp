#include "desktop/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

using engine::CameraClearFlags;
using engine::CameraView;
using engine::DrawList;
using engine::Matrix4x4;
using engine::MeshDraw;

namespace {

// The upper 3x3 of the inverse transpose, up to a positive scale (the shader normalises): the
// cofactors, so normals stay at right angles under scaling without inverting the matrix.
void NormalMatrix(const Matrix4x4& m, float out[9]) {
    auto at = [&](int r, int c) { return m(r, c); };
    float cof[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r][c] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
        }
    // A mirrored model turns the cofactors inside out; turn them back.
    const float det = at(0, 0) * cof[0][0] + at(0, 1) * cof[0][1] + at(0, 2) * cof[0][2];
    const float sign = det < 0.0f ? -1.0f : 1.0f;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = cof[r][c] * sign;
}

void SetColor(GLint location, const engine::Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// How far up the sky the fog reaches (a sine of the height): higher the thicker the fog.
float FogHeight(const DrawList& list) {
    if (!list.fog) return 0.0f;
    return std::clamp(40.0f / std::max(list.fogEndDistance, 1.0f), 0.08f, 1.0f);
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
    if (!BuildMeshVariant(0) || !BuildMeshVariant(1) || !BuildMeshVariant(2) ||
        !BuildMeshVariant(3) ||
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

bool GlRenderer::BuildMeshVariant(int features) {
    MeshVariant& variant = meshVariants_[features];
    std::string defines = "#version 330 core\n";
    if (features & 1) defines += "#define FOG 1\n";
    if (features & 2) defines += "#define LOCAL_LIGHTS 1\n";
    const std::string vertex = defines + GlShaders::kMeshVertex;
    const std::string fragment = defines + GlShaders::kMeshFragment;
    if (!variant.program.Build("mesh", vertex.c_str(), fragment.c_str())) return false;
    const GlProgram& m = variant.program;
    variant.uniforms = {m.Uniform("uModel"),          m.Uniform("uNormalMatrix"),
                        m.Uniform("uViewProjection"), m.Uniform("uColor"),
                        m.Uniform("uUseTexture"),     m.Uniform("uVertexColors"),
                        m.Uniform("uUnlit"),          m.Uniform("uTexture"),
                        m.Uniform("uAmbient"),        m.Uniform("uLightCount"),
                        m.Uniform("uLightDirection"), m.Uniform("uLightColor"),
                        m.Uniform("uLocalPosition"),  m.Uniform("uLocalDirection"),
                        m.Uniform("uLocalColor"),     m.Uniform("uLocalCount"),
                        m.Uniform("uLocalIndex"),     m.Uniform("uCameraPosition"),
                        m.Uniform("uFogColor"),       m.Uniform("uFog")};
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
    UseMeshProgram(list, view, viewProjection);
    DrawMeshes(order_.Opaque(view.opaque, view.position));

    if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(list, view, viewProjection);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Marks lying on the road must win the depth test against it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    meshProgram_->Use();
    DrawMeshes(order_.Blended(view.transparent));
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
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    skyProgram_.Use();
    const Matrix4x4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, &inverse.m00);
    glUniform3f(sky_.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(sky_.skyColor, list.skyColor.r, list.skyColor.g, list.skyColor.b);
    glUniform3f(sky_.horizonColor, list.horizonColor.r, list.horizonColor.g, list.horizonColor.b);
    glUniform3f(sky_.fogColor, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform1f(sky_.fogHeight, FogHeight(list));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

void GlRenderer::SetFog(const DrawList& list, const CameraView& view, GLint camera, GLint colour,
                        GLint fog) {
    glUniform3f(camera, view.position.x, view.position.y, view.position.z);
    glUniform3f(colour, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    const float span = list.fogEndDistance - list.fogStartDistance;
    if (!list.fog)
        glUniform2f(fog, 0.0f, 0.0f);
    else  // an end at or before the start is a wall of fog at the start
        glUniform2f(fog, list.fogStartDistance, span > 1e-3f ? 1.0f / span : 1e3f);
}

void GlRenderer::UseMeshProgram(const DrawList& list, const CameraView& view,
                                const Matrix4x4& viewProjection) {
    lights_.Choose(list.lights, view.position);
    const MeshVariant& variant =
        meshVariants_[(list.fog ? 1 : 0) | (lights_.localCount > 0 ? 2 : 0)];
    meshProgram_ = &variant.program;
    mesh_ = variant.uniforms;
    meshProgram_->Use();
    glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    glUniform3f(mesh_.ambient, list.ambientLight.r, list.ambientLight.g, list.ambientLight.b);
    glUniform1i(mesh_.lightCount, lights_.directionalCount);
    glUniform3fv(mesh_.lightDirection, GlLightSet::kMaxDirectional, lights_.directionalDirection);
    glUniform3fv(mesh_.lightColor, GlLightSet::kMaxDirectional, lights_.directionalColor);
    glUniform4fv(mesh_.localPosition, GlLightSet::kMaxLocal, lights_.localPosition);
    glUniform4fv(mesh_.localDirection, GlLightSet::kMaxLocal, lights_.localDirection);
    glUniform4fv(mesh_.localColor, GlLightSet::kMaxLocal, lights_.localColor);
    glUniform1i(mesh_.localCount, 0);
    SetFog(list, view, mesh_.cameraPosition, mesh_.fogColor, mesh_.fog);
    glUniform1i(mesh_.texture, 0);
}

void GlRenderer::BindTexture(const std::string& path, GLint useUniform) {
    glUniform1i(useUniform, path.empty() ? 0 : 1);
    if (path.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(path));
}

void GlRenderer::DrawMeshes(const std::vector<const MeshDraw*>& draws) {
    int lastLocalCount = -1;
    for (const MeshDraw* draw : draws) {
        const GlMeshCache::Entry* gpu = meshes_.Get(draw->mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        const engine::Material& material = *draw->material;
        float normal[9];
        NormalMatrix(draw->localToWorld, normal);
        glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, &draw->localToWorld.m00);
        glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, normal);
        SetColor(mesh_.color, material.color);
        glUniform1i(mesh_.vertexColors, material.vertexColors ? 1 : 0);
        glUniform1i(mesh_.unlit, material.unlit ? 1 : 0);
        if (lights_.localCount > 0 && !material.unlit) {
            int touching[GlLightSet::kMaxLocalPerDraw];
            const int count = lights_.Touching(
                engine::TransformBounds(draw->mesh->bounds(), draw->localToWorld), touching);
            glUniform1i(mesh_.localCount, count);
            if (count > 0) glUniform1iv(mesh_.localIndex, count, touching);
            lastLocalCount = count;
        } else if (lastLocalCount != 0) {
            glUniform1i(mesh_.localCount, 0);
            lastLocalCount = 0;
        }
        BindTexture(material.texture, mesh_.useTexture);
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawStrips(const DrawList& list, const CameraView& view,
                            const Matrix4x4& viewProjection) {
    if (view.strips.empty()) return;
    stripProgram_.Use();
    glUniformMatrix4fv(strip_.viewProjection, 1, GL_FALSE, &viewProjection.m00);
    SetFog(list, view, strip_.cameraPosition, strip_.fogColor, strip_.fog);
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
