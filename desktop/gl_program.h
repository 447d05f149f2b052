#pragma once

#include <string>

#include "desktop/gl.h"

// A linked vertex and fragment shader pair. Compile and link failures are logged with the
// driver's message and leave the program invalid (0).
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 when the program has no such uniform (the setters then do nothing).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

// The shader sources of the renderer.
struct GlShaders {
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    static const char* const kStripVertex;
    static const char* const kStripFragment;
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
};
