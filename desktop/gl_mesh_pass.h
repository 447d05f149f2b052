#pragma once

#include <cstdint>
#include <vector>

#include "desktop/gl.h"
#include "desktop/gl_lights.h"
#include "desktop/gl_mesh_cache.h"
#include "desktop/gl_program.h"
#include "desktop/gl_textures.h"
#include "platform/render/camera_projection.h"
#include "platform/render/draw_list.h"

// Draws a camera's meshes with the mesh shaders. There is one program for each number of
// point and spot lights a draw takes (none to eight), with and without fog, with and without a
// texture: the software renderer runs a loop with a bound known only at draw time for its
// greatest length on every pixel, so a draw lit by two lamps would pay for eight, and it runs
// both sides of a branch. Each draw is lit only by the lamps that can reach it, packed in its
// own uniforms, and fogged only when part of it lies beyond where the fog starts; a chunked mesh
// is culled, ordered, lit and fogged chunk by chunk. Uniforms a program already holds are not
// sent again.
class GlMeshPass {
public:
    GlMeshPass(GlMeshCache& meshes, GlTextures& textures) : meshes_(meshes), textures_(textures) {}
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // False (with the driver's message logged) when the programs do not build. Only those
    // with no feature and with every feature are built here; the others when first needed.
    bool Build();
    // Before a view's meshes: its lights, pose, fog and frustum.
    void BeginView(const engine::DrawList& list, const engine::CameraView& view,
                   const engine::Matrix4x4& viewProjection);
    // Opaque draws: chunks near to far; blended draws: every mesh whole in its own order.
    void Draw(const std::vector<const engine::MeshDraw*>& draws, bool blended);

private:
    static constexpr int kLightCounts = GlLightSet::kMaxLocalPerDraw + 1;

    struct Uniforms {
        GLint model, normalMatrix, viewProjection, color, vertexColors, unlit, texture, ambient,
            lightDirection, lightColor, localPosition, localDirection, localColor, cameraPosition,
            fogColor, fog;
    };
    // The features of a draw that pick its program.
    struct Features {
        bool fog = false;
        bool texture = false;
        int lights = 0;
    };
    // What a program was last given in this pass, so runs of draws sharing a pose, a material
    // or their lamps send them once (each call costs the software renderer a state check).
    struct Sent {
        uint64_t pass = 0;
        engine::Matrix4x4 pose;
        bool hasPose = false;
        const engine::Material* material = nullptr;
        int lights[GlLightSet::kMaxLocalPerDraw] = {};
    };
    struct Variant {
        GlProgram program;
        bool built = false;  // tried; the program is valid when it built
        // Drawn in this state once, so the software renderer has compiled it for it.
        bool drawn[2] = {false, false};  // [blended]
        Uniforms uniforms{};
        uint64_t view = 0;  // the view whose uniforms it holds
        Sent sent;
    };
    struct VisibleChunk {
        float distance;  // squared, from the camera to the chunk's box centre
        engine::Bounds box;
        const engine::MeshChunk* chunk;
    };

    bool BuildVariant(Variant& variant, const Features& features);
    Variant& VariantFor(const Features& features);
    // The variant built, or null when it does not build.
    Variant* Ready(const Features& features);
    // Whether some of `box` lies beyond where the view's fog starts: nearer, fog adds nothing.
    bool FogReaches(const engine::Bounds& box) const;
    // Makes the program for `count` lights current with the draw's uniforms; false when it
    // does not build.
    bool Prepare(const engine::MeshDraw& draw, bool fog, int count, const int* lights);
    void SendView(Variant& variant);
    void SendMaterial(Variant& variant, const engine::Material& material);
    void WarmAhead();
    bool WarmUp(const Features& features, bool blended);
    bool ChooseChunks(const GlMeshCache::Entry& gpu, const engine::MeshDraw& draw);
    void FlushChunks();

    GlMeshCache& meshes_;
    GlTextures& textures_;
    Variant variants_[2][2][kLightCounts];  // [fog][texture][lights]
    Variant* current_ = nullptr;
    bool blended_ = false;  // the pass drawing
    GLuint boundTexture_ = 0;
    GLuint warmUpVao_ = 0;
    bool warmAhead_ = true;  // until a warm-up finds the driver's cache cold
    GlLightSet lights_;

    const engine::DrawList* list_ = nullptr;
    const engine::CameraView* view_ = nullptr;
    engine::Matrix4x4 viewProjection_;
    engine::Frustum frustum_;
    uint64_t viewSerial_ = 0;
    uint64_t passSerial_ = 0;

    std::vector<VisibleChunk> visibleChunks_;
    std::vector<GLsizei> batchCounts_;
    std::vector<const void*> batchOffsets_;
};
