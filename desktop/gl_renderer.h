#pragma once

#include <memory>

#include "desktop/gl.h"
#include "desktop/gl_mesh_cache.h"
#include "desktop/gl_program.h"
#include "desktop/gl_textures.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_backend.h"

// Draws the frame's draw list with OpenGL 3.3 into the bound framebuffer: per camera the sky
// or clear colour, the opaque meshes, the blended meshes far to near, then lines and
// particles. Needs a current context for its whole life.
class GlRenderer final : public engine::RenderBackend {
public:
    // Null (with a log line) when the shaders cannot be built.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void Draw(const engine::DrawList& list) override;

    const GlMeshCache& meshes() const { return meshes_; }

private:
    GlRenderer() = default;
    bool Init();
    void DrawView(const engine::DrawList& list, const engine::CameraView& view);
    void DrawSky(const engine::DrawList& list, const engine::CameraView& view,
                 const engine::Matrix4x4& viewProjection);
    void DrawMeshes(const std::vector<engine::MeshDraw>& draws);
    void DrawStrips(const engine::CameraView& view, const engine::Matrix4x4& viewProjection);
    void UseMeshProgram(const engine::DrawList& list, const engine::Matrix4x4& viewProjection);
    void BindTexture(const std::string& path, GLint useUniform);

    GlProgram meshProgram_;
    GlProgram stripProgram_;
    GlProgram skyProgram_;
    GlMeshCache meshes_;
    GlTextures textures_;
    GLuint stripVao_ = 0;
    GLuint stripVertexBuffer_ = 0;
    GLuint stripIndexBuffer_ = 0;
    GLuint skyVao_ = 0;
    uint64_t frames_ = 0;
    bool reportedError_ = false;

    struct MeshUniforms {
        GLint model, normalMatrix, viewProjection, color, useTexture, vertexColors, unlit, texture,
            ambient, lightCount, lightDirection, lightColor;
    } mesh_{};
    struct StripUniforms {
        GLint viewProjection, color, useTexture, soft, texture;
    } strip_{};
    struct SkyUniforms {
        GLint inverseViewProjection, cameraPosition, skyColor, horizonColor;
    } sky_{};
};
