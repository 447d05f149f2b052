#pragma once

#include <memory>

#include "desktop/gl.h"
#include "desktop/gl_draw_order.h"
#include "desktop/gl_mesh_cache.h"
#include "desktop/gl_mesh_pass.h"
#include "desktop/gl_program.h"
#include "desktop/gl_textures.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_backend.h"

// Draws the frame's draw list with OpenGL 3.3 into the bound framebuffer: per camera the clear,
// the opaque meshes near to far (so hidden pixels fail the depth test before they are shaded),
// the sky behind them at the far plane, the blended meshes far to near, then lines and
// particles; lit by the nearest lights and covered by the scene's fog. Needs a current
// context for its whole life.
class GlRenderer final : public engine::RenderBackend {
public:
    // Null (with a log line) when the shaders cannot be built.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void Draw(const engine::DrawList& list) override;

    const GlMeshCache& meshes() const { return meshes_; }
    // See GlMeshCache::SetChunkCell; before the first frame.
    void SetChunkCell(float metres) { meshes_.SetChunkCell(metres); }

private:
    GlRenderer() = default;
    bool Init();
    void DrawView(const engine::DrawList& list, const engine::CameraView& view);
    void DrawSky(const engine::DrawList& list, const engine::CameraView& view,
                 const engine::Matrix4x4& viewProjection);
    void DrawStrips(const engine::DrawList& list, const engine::CameraView& view,
                    const engine::Matrix4x4& viewProjection);
    void SetFog(const engine::DrawList& list, const engine::CameraView& view, GLint camera,
                GLint colour, GLint fog);
    void BindTexture(const std::string& path, GLint useUniform);

    GlProgram stripProgram_;
    GlProgram skyProgram_;
    GlMeshCache meshes_;
    GlTextures textures_;
    GLuint stripVao_ = 0;
    GLuint stripVertexBuffer_ = 0;
    GLuint stripIndexBuffer_ = 0;
    GLuint skyVao_ = 0;
    GlMeshPass meshPass_{meshes_, textures_};
    GlDrawOrder order_;
    uint64_t frames_ = 0;
    bool reportedError_ = false;

    struct StripUniforms {
        GLint viewProjection, color, useTexture, soft, texture, cameraPosition, fogColor, fog;
    } strip_{};
    struct SkyUniforms {
        GLint inverseViewProjection, cameraPosition, skyColor, horizonColor, fogColor, fogHeight;
    } sky_{};
};
