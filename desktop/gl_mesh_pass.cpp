#include "desktop/gl_mesh_pass.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"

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

}  // namespace

GlMeshPass::~GlMeshPass() {
    if (warmUpVao_) glDeleteVertexArrays(1, &warmUpVao_);
}

bool GlMeshPass::Build() {
    // Between them they take every line of the shaders.
    return Ready({false, false, 0}) && Ready({true, true, 1});
}

GlMeshPass::Variant& GlMeshPass::VariantFor(const Features& features) {
    return variants_[features.fog ? 1 : 0][features.texture ? 1 : 0][features.lights];
}

GlMeshPass::Variant* GlMeshPass::Ready(const Features& features) {
    Variant& variant = VariantFor(features);
    if (!variant.built) {
        variant.built = true;
        BuildVariant(variant, features);
    }
    return variant.program.valid() ? &variant : nullptr;
}

bool GlMeshPass::BuildVariant(Variant& variant, const Features& features) {
    std::string defines = "#version 330 core\n";
    if (features.fog) defines += "#define FOG 1\n";
    if (features.texture) defines += "#define TEXTURE 1\n";
    if (features.lights > 0)
        defines += "#define LOCAL_LIGHTS " + std::to_string(features.lights) + "\n";
    const std::string vertex = defines + GlShaders::kMeshVertex;
    const std::string fragment = defines + GlShaders::kMeshFragment;
    if (!variant.program.Build("mesh", vertex.c_str(), fragment.c_str())) return false;
    const GlProgram& m = variant.program;
    variant.uniforms = {
        m.Uniform("uModel"),      m.Uniform("uNormalMatrix"),   m.Uniform("uViewProjection"),
        m.Uniform("uColor"),      m.Uniform("uVertexColors"),   m.Uniform("uUnlit"),
        m.Uniform("uTexture"),    m.Uniform("uAmbient"),        m.Uniform("uLightDirection"),
        m.Uniform("uLightColor"), m.Uniform("uLocalPosition"),  m.Uniform("uLocalDirection"),
        m.Uniform("uLocalColor"), m.Uniform("uCameraPosition"), m.Uniform("uFogColor"),
        m.Uniform("uFog")};
    return true;
}

void GlMeshPass::BeginView(const engine::DrawList& list, const engine::CameraView& view,
                           const Matrix4x4& viewProjection) {
    lights_.Choose(list.lights, view.position);
    list_ = &list;
    view_ = &view;
    viewProjection_ = viewProjection;
    frustum_ = engine::Frustum::FromClipMatrix(viewProjection);
    ++viewSerial_;
    WarmAhead();
}

// The software renderer compiles a program for each state it is drawn in when it is first drawn
// so: from its disk cache in about a millisecond, or anew in tens to hundreds of them. So a
// frame compiles the programs it draws, and before its view a few more the scene may yet need
// while they come from the cache (2 ms a frame; the likeliest first: fewer lamps before more,
// opaque before blended), so none stalls a frame later in the race. Once one takes long the
// cache is cold (a first start): the others are left until a draw needs them, rather than
// stalling frame after frame now.
void GlMeshPass::WarmAhead() {
    if (!warmAhead_) return;
    constexpr double kBudgetSeconds = 0.002;
    constexpr double kFromCacheSeconds = 0.010;
    using Clock = std::chrono::steady_clock;
    const int limit = std::clamp(
        std::min(lights_.localCount, engine::QualitySettings::current().localLightsPerMesh), 0,
        GlLightSet::kMaxLocalPerDraw);
    const Clock::time_point start = Clock::now();
    for (const bool blended : {false, true})
        for (int lights = 0; lights <= limit; ++lights)
            for (const bool fog : {false, true}) {
                if (fog && !list_->fog) continue;
                for (const bool texture : {false, true}) {
                    if (VariantFor({fog, texture, lights}).drawn[blended ? 1 : 0]) continue;
                    const Clock::time_point before = Clock::now();
                    if (!WarmUp({fog, texture, lights}, blended)) continue;
                    const Clock::time_point after = Clock::now();
                    if (std::chrono::duration<double>(after - before).count() > kFromCacheSeconds)
                        warmAhead_ = false;
                    if (!warmAhead_ ||
                        std::chrono::duration<double>(after - start).count() > kBudgetSeconds)
                        return;
                }
            }
}

// One draw in the pass's state of a triangle with all three corners at one point, which shades
// nothing, with a texture bound as the scene's are.
bool GlMeshPass::WarmUp(const Features& features, bool blended) {
    Variant* variant = Ready(features);
    if (!variant) return false;
    variant->drawn[blended ? 1 : 0] = true;
    if (!warmUpVao_) glGenVertexArrays(1, &warmUpVao_);
    glBindVertexArray(warmUpVao_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.White());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    variant->program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    current_ = nullptr;
    return true;
}

void GlMeshPass::SendView(Variant& variant) {
    const Uniforms& u = variant.uniforms;
    const engine::DrawList& list = *list_;
    const engine::CameraView& view = *view_;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection_.m00);
    glUniform3f(u.ambient, list.ambientLight.r, list.ambientLight.g, list.ambientLight.b);
    glUniform3fv(u.lightDirection, GlLightSet::kMaxDirectional, lights_.directionalDirection);
    glUniform3fv(u.lightColor, GlLightSet::kMaxDirectional, lights_.directionalColor);
    glUniform3f(u.cameraPosition, view.position.x, view.position.y, view.position.z);
    glUniform3f(u.fogColor, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    const float span = list.fogEndDistance - list.fogStartDistance;
    if (!list.fog)
        glUniform2f(u.fog, 0.0f, 0.0f);
    else  // an end at or before the start is a wall of fog at the start
        glUniform2f(u.fog, list.fogStartDistance, span > 1e-3f ? 1.0f / span : 1e3f);
    glUniform1i(u.texture, 0);
    variant.view = viewSerial_;
}

void GlMeshPass::SendMaterial(Variant& variant, const engine::Material& material) {
    const Uniforms& u = variant.uniforms;
    const engine::Material* last = variant.sent.material;
    if (last == &material) return;
    variant.sent.material = &material;
    // Exactly: the engine's colour comparison lets tiny differences pass.
    if (!last || std::memcmp(&last->color, &material.color, sizeof(engine::Color)) != 0)
        glUniform4f(u.color, material.color.r, material.color.g, material.color.b,
                    material.color.a);
    if (!last || last->vertexColors != material.vertexColors)
        glUniform1i(u.vertexColors, material.vertexColors ? 1 : 0);
    if (!last || last->unlit != material.unlit) glUniform1i(u.unlit, material.unlit ? 1 : 0);
}

bool GlMeshPass::FogReaches(const engine::Bounds& box) const {
    if (!list_->fog) return false;
    // The box's farthest corner, with a margin for the rounding of the shader's distances.
    const engine::Vector3 camera = view_->position;
    auto far = [](float eye, float centre, float extent) {
        const float d = std::abs(eye - centre) + extent;
        return d * d;
    };
    const float farthest = far(camera.x, box.center.x, box.extents.x) +
                           far(camera.y, box.center.y, box.extents.y) +
                           far(camera.z, box.center.z, box.extents.z);
    const float start = list_->fogStartDistance * 0.999f - 0.01f;
    return start <= 0.0f || farthest >= start * start;
}

bool GlMeshPass::Prepare(const MeshDraw& draw, bool fog, int count, const int* lights) {
    Variant* ready = Ready({fog, !draw.material->texture.empty(), count});
    if (!ready) return false;
    Variant& variant = *ready;
    variant.drawn[blended_ ? 1 : 0] = true;
    if (current_ != &variant) {
        variant.program.Use();
        current_ = &variant;
    }
    if (variant.view != viewSerial_) SendView(variant);
    Sent& sent = variant.sent;
    if (sent.pass != passSerial_) sent = {passSerial_, {}, false, nullptr, {-1}};
    const Uniforms& u = variant.uniforms;
    if (!sent.hasPose || std::memcmp(&sent.pose, &draw.localToWorld, sizeof(Matrix4x4)) != 0) {
        float normal[9];
        NormalMatrix(draw.localToWorld, normal);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, &draw.localToWorld.m00);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
        sent.pose = draw.localToWorld;
        sent.hasPose = true;
    }
    SendMaterial(variant, *draw.material);
    // The bound texture belongs to the context, not to a program.
    if (!draw.material->texture.empty()) {
        const GLuint texture = textures_.Get(draw.material->texture);
        if (texture != boundTexture_) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture_ = texture;
        }
    }
    if (count == 0 || std::equal(lights, lights + count, sent.lights)) return true;
    std::copy(lights, lights + count, sent.lights);
    float position[GlLightSet::kMaxLocalPerDraw * 4];
    float direction[GlLightSet::kMaxLocalPerDraw * 4];
    float colour[GlLightSet::kMaxLocalPerDraw * 3];
    for (int k = 0; k < count; ++k) {
        const int i = lights[k] * 4, c = lights[k] * 3;
        std::copy(lights_.localPosition + i, lights_.localPosition + i + 4, position + k * 4);
        std::copy(lights_.localDirection + i, lights_.localDirection + i + 4, direction + k * 4);
        std::copy(lights_.localColor + c, lights_.localColor + c + 3, colour + k * 3);
    }
    glUniform4fv(u.localPosition, count, position);
    glUniform4fv(u.localDirection, count, direction);
    glUniform3fv(u.localColor, count, colour);
    return true;
}

void GlMeshPass::Draw(const std::vector<const MeshDraw*>& draws, bool blended) {
    ++passSerial_;
    blended_ = blended;
    // Other passes change the program and the texture in between.
    current_ = nullptr;
    // An untextured draw keeps a texture bound like every other, so the software renderer
    // compiles one shader per program and state rather than two.
    glActiveTexture(GL_TEXTURE0);
    boundTexture_ = textures_.White();
    glBindTexture(GL_TEXTURE_2D, boundTexture_);
    for (const MeshDraw* draw : draws) {
        const GlMeshCache::Entry* gpu = meshes_.Get(draw->mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        // Blended triangles keep the mesh's own order; opaque chunks are drawn one by one.
        const bool chunked = !blended && !gpu->chunks.empty();
        if (chunked && !ChooseChunks(*gpu, *draw)) continue;
        // The lamps the whole mesh may take (the nearest eight touching it); each part of it is
        // then lit only by those of them whose light can reach it.
        int candidates[GlLightSet::kMaxLocalPerDraw];
        int candidateCount = 0;
        const engine::Bounds box =
            engine::TransformBounds(draw->mesh->bounds(), draw->localToWorld);
        if (lights_.localCount > 0 && !draw->material->unlit)
            candidateCount = lights_.Touching(box, candidates);
        int reaching[GlLightSet::kMaxLocalPerDraw];
        if (!chunked) {
            const int count = lights_.Reaching(box, candidates, candidateCount, reaching);
            if (!Prepare(*draw, FogReaches(box), count, reaching)) continue;
            glBindVertexArray(blended && !gpu->chunks.empty() ? meshes_.PlainVao(draw->mesh)
                                                              : gpu->vao);
            glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
            continue;
        }
        glBindVertexArray(gpu->vao);
        // Neighbouring chunks lit by the same lamps and fogged alike go in one call.
        int batchLights[GlLightSet::kMaxLocalPerDraw];
        int batchCount = -1;
        bool batchFog = false;
        for (const VisibleChunk& visible : visibleChunks_) {
            const int count = lights_.Reaching(visible.box, candidates, candidateCount, reaching);
            const bool fog = FogReaches(visible.box);
            if (count != batchCount || fog != batchFog ||
                !std::equal(reaching, reaching + count, batchLights)) {
                FlushChunks();
                if (!Prepare(*draw, fog, count, reaching)) break;
                batchCount = count;
                batchFog = fog;
                std::copy(reaching, reaching + count, batchLights);
            }
            batchCounts_.push_back(static_cast<GLsizei>(visible.chunk->indexCount));
            batchOffsets_.push_back(
                reinterpret_cast<const void*>(visible.chunk->firstIndex * sizeof(uint32_t)));
        }
        FlushChunks();
    }
    glBindVertexArray(0);
}

bool GlMeshPass::ChooseChunks(const GlMeshCache::Entry& gpu, const MeshDraw& draw) {
    visibleChunks_.clear();
    const engine::Vector3 camera = view_->position;
    for (const engine::MeshChunk& chunk : gpu.chunks) {
        const engine::Bounds box = engine::TransformBounds(chunk.bounds, draw.localToWorld);
        if (!frustum_.Intersects(box.center, box.extents)) continue;
        visibleChunks_.push_back({(box.center - camera).sqrMagnitude(), box, &chunk});
    }
    // Near to far, as the meshes are: what a near chunk hides is never shaded.
    std::sort(visibleChunks_.begin(), visibleChunks_.end(),
              [](const VisibleChunk& a, const VisibleChunk& b) {
                  return a.distance != b.distance ? a.distance < b.distance
                                                  : a.chunk->firstIndex < b.chunk->firstIndex;
              });
    return !visibleChunks_.empty();
}

void GlMeshPass::FlushChunks() {
    if (batchCounts_.empty()) return;
    glMultiDrawElements(GL_TRIANGLES, batchCounts_.data(), GL_UNSIGNED_INT, batchOffsets_.data(),
                        static_cast<GLsizei>(batchCounts_.size()));
    batchCounts_.clear();
    batchOffsets_.clear();
}
