/*
 * Gathers the scene's lights, meshes, lines and particle systems from the registry into a
 * DrawList, with one CameraView per camera. Each view gets its position and matrices first,
 * because culling, draw distances and the facing of line ribbons all depend on them. Meshes are
 * then split into opaque and transparent lists, and lines and particles are turned into
 * world-space triangles. Those strips share one vertex and one index array per view, and each
 * batch records its own range of indices.
 */
#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {

namespace {

const std::shared_ptr<const Material>& MissingMaterial() {
    // Built on the first call and shared by every later draw that lacks a material; it is filled
    // in before it becomes const.
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        m->color = Color::gray();
        return std::shared_ptr<const Material>(m);
    }();
    return material;
}

bool Sees(const Camera& camera, const Component& component) {
    // Masking with 31 keeps the shift within 0..31, so layer 33 would test bit 1. A mask of -1 has
    // every bit set and passes all layers.
    return (camera.cullingMask & (1 << (component.gameObject().layer() & 31))) != 0;
}

void AddMeshes(CameraView& view, const Camera& camera, const Frustum& frustum) {
    const float drawDistance = QualitySettings::current().drawDistance;
    for (const MeshRenderer* renderer : RenderRegistry::Get().meshRenderers) {
        if (!Sees(camera, *renderer)) continue;
        const MeshFilter* filter = renderer->meshFilter();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) continue;
        const Bounds& box = renderer->WorldBoundsOf(*filter->sharedMesh);
        if (!frustum.Intersects(box.center, box.extents)) continue;
        // Beyond the quality's draw distance: the box's nearest point is out of reach.
        const float reach = Vector3::Distance(view.position, box.center) - box.extents.magnitude();
        // `reach` treats the box as a sphere around its centre, so it never overstates the
        // distance to the box. A centre 120 away with extents (3, 4, 0) gives 120 - 5 = 115. It
        // goes negative when the camera is inside that sphere.
        if (reach > drawDistance) continue;
        const float layerCull =
            camera.layerCullDistances[static_cast<size_t>(renderer->gameObject().layer() & 31)];
        // This can only tighten the limit, since the mesh has already passed the draw distance
        // test.
        if (layerCull > 0.0f && reach > layerCull) continue;
        MeshDraw draw;
        draw.mesh = filter->sharedMesh;
        draw.localToWorld = renderer->transform().localToWorldMatrix();
        draw.distance = Vector3::Distance(view.position, box.center);
        draw.renderer = renderer;
        if (renderer->sharedMaterials.empty()) {
            draw.material = MissingMaterial();
            view.opaque.push_back(draw);
        }
        // Each material slot yields its own draw of the same mesh at the same distance; a null
        // slot takes the fallback. With no slots the loop does nothing, as the opaque draw was
        // added above.
        for (const MaterialPtr& material : renderer->sharedMaterials) {
            draw.material = material ? material : MissingMaterial();
            (draw.material->alphaBlend ? view.transparent : view.opaque).push_back(draw);
        }
    }
    // Blending needs the farther surfaces drawn first. The sort is stable so that the slots of one
    // mesh, which have equal distances, stay in material order.
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
}

void AddQuad(CameraView& view, uint32_t base) {
    // Expects four vertices laid out as two pairs, 0-1 and 2-3, on opposite edges. The triangles
    // share the edge 1-2 and wind the same way; base 4 gives 4, 5, 6 and 6, 5, 7.
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) view.stripIndices.push_back(base + i);
}

void AddLine(CameraView& view, const LineRenderer& line) {
    const auto& points = line.positions();
    const size_t count = points.size();
    // Also keeps the division by `corners - 1` below from being by zero.
    if (count < 2) return;
    const Matrix4x4& toWorld = line.transform().localToWorldMatrix();
    auto world = [&](size_t i) {
        const Vector3& p = points[i % count];
        return line.useWorldSpace ? p : toWorld.MultiplyPoint3x4(p);
    };
    StripBatch batch;
    batch.material = line.material;
    batch.firstIndex = static_cast<uint32_t>(view.stripIndices.size());
    const auto base = static_cast<uint32_t>(view.stripVertices.size());
    // A loop repeats its first point as an extra corner, which `world` wraps with the modulo. Four
    // points make five corners, with t at 0, 0.25, 0.5, 0.75 and 1, so t advances by corner and
    // not by length.
    const size_t corners = line.loop ? count + 1 : count;
    for (size_t i = 0; i < corners; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(corners - 1);
        const Vector3 p = world(i);
        // The direction at a corner runs between its neighbours, which smooths the bend. In a loop
        // the first and last corners both use the last point and point 1, so the two ends of the
        // ribbon meet at the same angle.
        const Vector3 before = i > 0 ? world(i - 1) : (line.loop ? world(count - 1) : p);
        const Vector3 after = i + 1 < corners ? world(i + 1) : (line.loop ? world(1) : p);
        const Vector3 along = after - before;
        Vector3 side = Vector3::Cross(along, view.position - p).normalized();
        // The cross product vanishes where the line points straight at the camera, so the world's
        // up axis stands in for the view direction.
        if (side == Vector3::zero()) side = Vector3::Cross(along, Vector3::up()).normalized();
        const float width = Mathf::Lerp(line.startWidth, line.endWidth, t);
        const Color32 colour = ToColor32(Color::Lerp(line.startColor, line.endColor, t));
        view.stripVertices.push_back({p - side * (width * 0.5f), {t, 0.0f}, colour});
        view.stripVertices.push_back({p + side * (width * 0.5f), {t, 1.0f}, colour});
        // Joins the previous corner's pair of vertices to this one; at corner 3 with base 10 the
        // quad starts at vertex 14.
        if (i > 0) AddQuad(view, base + static_cast<uint32_t>(i - 1) * 2u);
    }
    batch.indexCount = static_cast<uint32_t>(view.stripIndices.size()) - batch.firstIndex;
    view.strips.push_back(batch);
}

void AddParticles(CameraView& view, const ParticleSystem& system, const Vector3& right,
                  const Vector3& up) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    const bool local = system.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& toWorld = system.transform().localToWorldMatrix();
    StripBatch batch;
    batch.material = system.material;
    batch.soft = true;
    batch.firstIndex = static_cast<uint32_t>(view.stripIndices.size());
    for (const Particle& particle : particles) {
        // Only the centre goes through the object's matrix; `size` is applied along the camera's
        // axes, so the object's scale does not change it.
        const Vector3 p = local ? toWorld.MultiplyPoint3x4(particle.position) : particle.position;
        const Vector3 r = right * (particle.size * 0.5f);
        const Vector3 u = up * (particle.size * 0.5f);
        const Color32 colour = ToColor32(particle.color);
        const auto base = static_cast<uint32_t>(view.stripVertices.size());
        // Lower left, lower right, upper left, upper right: the order AddQuad expects.
        view.stripVertices.push_back({p - r - u, {0.0f, 0.0f}, colour});
        view.stripVertices.push_back({p + r - u, {1.0f, 0.0f}, colour});
        view.stripVertices.push_back({p - r + u, {0.0f, 1.0f}, colour});
        view.stripVertices.push_back({p + r + u, {1.0f, 1.0f}, colour});
        AddQuad(view, base);
    }
    batch.indexCount = static_cast<uint32_t>(view.stripIndices.size()) - batch.firstIndex;
    view.strips.push_back(batch);
}

}  // namespace

void DrawList::Clear() {
    lights.clear();
    // The views themselves stay, since destroying them would free their buffers. Their camera
    // pointers and matrices are stale until BuildDrawList overwrites them.
    for (CameraView& view : views) {
        view.opaque.clear();
        view.transparent.clear();
        view.stripVertices.clear();
        view.stripIndices.clear();
        view.strips.clear();
    }
}

void BuildDrawList(DrawList& list, int screenWidth, int screenHeight) {
    list.Clear();
    list.screenWidth = screenWidth;
    list.screenHeight = screenHeight;
    list.ambientLight = RenderSettings::ambientLight;
    list.skyColor = RenderSettings::skyColor;
    list.horizonColor = RenderSettings::horizonColor;
    list.fog = RenderSettings::fog;
    list.fogColor = RenderSettings::fogColor;
    list.fogStartDistance = RenderSettings::fogStartDistance;
    list.fogEndDistance = RenderSettings::fogEndDistance;

    const RenderRegistry& registry = RenderRegistry::Get();
    for (const Light* light : registry.lights) {
        const Transform& transform = light->transform();
        // Lights are listed once for all views, with no culling by camera or layer. The
        // initialiser follows the field order of LightDraw.
        list.lights.push_back({light->type, transform.forward().normalized(), transform.position(),
                               light->color * light->intensity, light->range, light->spotAngle});
    }

    const std::vector<Camera*> cameras = Camera::allCameras();
    // Sized once before the loop, so the `view` references stay valid while the views are filled.
    list.views.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        CameraView& view = list.views[i];
        // Taken once so that the position, matrices and rectangle agree; the camera's own
        // accessors build a new projection on each call.
        const CameraProjection projection = camera.projection();
        view.camera = &camera;
        view.position = projection.position;
        view.worldToCamera = projection.worldToCameraMatrix();
        view.projection = projection.projectionMatrix();
        view.pixelRect = projection.pixelRect;
        view.clearFlags = camera.clearFlags;
        view.backgroundColor = camera.backgroundColor;

        // Projection times view takes world points to clip space, so the planes come out in world
        // space, as the renderers' bounds are.
        const Frustum frustum = Frustum::FromClipMatrix(view.projection * view.worldToCamera);
        AddMeshes(view, camera, frustum);
        for (const LineRenderer* line : registry.lineRenderers)
            if (Sees(camera, *line)) AddLine(view, *line);
        const Vector3 right = projection.rotation * Vector3::right();
        const Vector3 up = projection.rotation * Vector3::up();
        for (const ParticleSystem* system : registry.particleSystems)
            if (Sees(camera, *system)) AddParticles(view, *system, right, up);
    }
}

}  // namespace engine
