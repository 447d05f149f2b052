#include "desktop/gl_program.h"

// Shared by every shader that draws into the scene: linear distance fog from the camera.
#define MC_FOG_GLSL                                                      \
    "uniform vec3 uCameraPosition;\n"                                    \
    "uniform vec3 uFogColor;\n"                                          \
    "uniform vec2 uFog; // start, 1 / (end - start); 0 for no fog\n"     \
    "vec3 Fogged(vec3 colour, vec3 world) {\n"                           \
    "    if (uFog.y <= 0.0) return colour;\n"                            \
    "    float f = clamp((distance(world, uCameraPosition) - uFog.x) * " \
    "uFog.y, 0.0, 1.0);\n"                                               \
    "    return mix(colour, uFogColor, f);\n"                            \
    "}\n"

// The mesh shaders come without their version line: the renderer builds one program for each
// set of features a draw needs (FOG, TEXTURE, and LOCAL_LIGHTS: how many point and spot lights),
// as the software renderer pays for every instruction once per pixel, for both sides of a branch
// on a uniform, and for a loop whose bound is a uniform as often as its arrays are long. The
// ambient and the directional lights are summed per vertex (the meshes are low-poly with flat
// faces, so it looks the same and costs far less); point and spot lights are per pixel, as a
// headlamp's pool of light is smaller than the road's triangles.
const char* const GlShaders::kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform bool uUnlit;
uniform bool uVertexColors;
uniform vec3 uAmbient;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
#if defined(FOG) || defined(LOCAL_LIGHTS)
out vec3 vWorld;
#endif
#ifdef LOCAL_LIGHTS
out vec3 vNormal;
out vec3 vColor;  // the vertex colour alone, for the lights added per pixel
#endif
out vec4 vTint;  // the light times the vertex colour: one value to interpolate
#ifdef TEXTURE
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#if defined(FOG) || defined(LOCAL_LIGHTS)
    vWorld = world.xyz;
#endif
    vec3 n = normalize(uNormalMatrix * aNormal);
#ifdef LOCAL_LIGHTS
    vNormal = n;
#endif
    vec3 light = uAmbient;
    // Every slot, the unused ones black: a loop bound by a uniform costs more than all four.
    for (int i = 0; i < 4; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    vec4 colour = uVertexColors ? aColor : vec4(1.0);
#ifdef LOCAL_LIGHTS
    vColor = colour.rgb;
#endif
    vTint = vec4(uUnlit ? vec3(1.0) : light, 1.0) * colour;
#ifdef TEXTURE
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Unlit surfaces keep their full colour (lamps and signs glow at night); fog covers everything.
// Point and spot lights fall off with distance as the engine's lights do (1 / (1 + 25 (d/r)^2)),
// smoothly down to nothing at their range, and wrap a little round the surface, so a headlamp
// grazing the road still lights it.
const char* const GlShaders::kMeshFragment = R"(
#if defined(FOG) || defined(LOCAL_LIGHTS)
in vec3 vWorld;
#endif
#ifdef LOCAL_LIGHTS
in vec3 vNormal;
in vec3 vColor;
#endif
in vec4 vTint;
#ifdef TEXTURE
in vec2 vUv;
#endif
uniform vec4 uColor;
#ifdef TEXTURE
uniform sampler2D uTexture;
#endif
#ifdef FOG
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start)
#endif
#ifdef LOCAL_LIGHTS
uniform vec4 uLocalPosition[LOCAL_LIGHTS];   // xyz; w = 1 / range^2
// A spot's cone as dot(to the light, xyz) / distance + w: 1 inside, 0 outside it, its soft edge
// between (xyz the axis backwards over the edge's cosine width); a point's is 1 everywhere.
uniform vec4 uLocalDirection[LOCAL_LIGHTS];
uniform vec3 uLocalColor[LOCAL_LIGHTS];
// The light wraps round the surface by 0.35 of a right angle's cosine.
const float kFacing = 1.0 / 1.35;
const float kFacingWrap = 0.35 / 1.35;
#endif
out vec4 fragColor;
void main() {
    vec4 base = uColor;
#ifdef TEXTURE
    base *= texture(uTexture, vUv);
#endif
    vec3 light = vTint.rgb;
    base.a *= vTint.a;
#ifdef LOCAL_LIGHTS
    vec3 n = normalize(vNormal);
    vec3 local = vec3(0.0);
    for (int i = 0; i < LOCAL_LIGHTS; ++i) {
        vec3 toLight = uLocalPosition[i].xyz - vWorld;
        float d2 = max(dot(toLight, toLight), 1e-6);
        float reach = min(d2 * uLocalPosition[i].w, 1.0);
        // Bright near the light, a quarter of that a fifth of the way out, nothing at the range.
        float near = 1.0 - reach;
        float falloff = near * near / (1.0 + 25.0 * reach);
        float inverse = inversesqrt(d2);
        float cone = clamp(dot(toLight, uLocalDirection[i].xyz) * inverse + uLocalDirection[i].w,
                           0.0, 1.0);
        float facing = max(dot(n, toLight) * (inverse * kFacing) + kFacingWrap, 0.0);
        local += uLocalColor[i].rgb * (falloff * cone * facing);
    }
    light += local * vColor;
#endif
    vec3 colour = base.rgb * light;
#ifdef FOG
    colour = mix(colour, uFogColor,
                 clamp((distance(vWorld, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0));
#endif
    fragColor = vec4(colour, base.a);
}
)";

const char* const GlShaders::kStripVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kStripFragment = "#version 330 core\n" MC_FOG_GLSL R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform bool uUseTexture;
uniform bool uSoft;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor * uColor;
    if (uUseTexture) c *= texture(uTexture, vUv);
    if (uSoft) c.a *= smoothstep(1.0, 0.3, length(vUv * 2.0 - 1.0));
    if (c.a <= 0.002) discard;
    fragColor = vec4(Fogged(c.rgb, vWorld), c.a);
}
)";

// One triangle over the whole viewport at the far plane, drawn after the opaque meshes so
// only the pixels they left uncovered are shaded. The view ray's direction is affine across the
// screen for a perspective camera, so it is found per corner and only interpolated per pixel.
const char* const GlShaders::kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
noperspective out vec3 vDirection;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vDirection = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The sky colour by the height of the view ray; with fog the horizon fades into the fog colour.
const char* const GlShaders::kSkyFragment = R"(#version 330 core
noperspective in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uFogColor;
uniform float uFogHeight;  // sine of the height the fog reaches up the sky; 0 for no fog
out vec4 fragColor;
void main() {
    float up = max(vDirection.y * inversesqrt(dot(vDirection, vDirection)), 0.0);
    vec3 sky = mix(uHorizonColor, uSkyColor, sqrt(up));
    if (uFogHeight > 0.0) sky = mix(uFogColor, sky, smoothstep(0.0, uFogHeight, up));
    fragColor = vec4(sky, 1.0);
}
)";
