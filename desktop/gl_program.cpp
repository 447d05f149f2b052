#include "desktop/gl_program.h"

#include <vector>

#include "platform/core/log.h"

namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    engine::Log::Error(std::string("[Renderer] shader ") + name +
                       " does not compile: " + text.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        engine::Log::Error(std::string("[Renderer] shader ") + name + " does not link: " + text);
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

const char* const GlShaders::kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Lambert lighting from up to four directional lights over the ambient, in world space.
const char* const GlShaders::kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform bool uUseTexture;
uniform bool uVertexColors;
uniform bool uUnlit;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uUseTexture) base *= texture(uTexture, vUv);
    if (uVertexColors) base *= vColor;
    if (uUnlit) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    fragColor = vec4(base.rgb * light, base.a);
}
)";

const char* const GlShaders::kStripVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kStripFragment = R"(#version 330 core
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
    fragColor = c;
}
)";

// One triangle over the whole viewport; the sky colour by the height of the view ray.
const char* const GlShaders::kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const GlShaders::kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = clamp(direction.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizonColor, uSkyColor, sqrt(up)), 1.0);
}
)";
