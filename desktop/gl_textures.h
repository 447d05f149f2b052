#pragma once

#include <map>
#include <string>

#include "desktop/gl.h"

// Textures from PNG files of the content folder by path without extension, uploaded once
// with mipmaps and repeating edges. A missing or damaged file is logged once and drawn white.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    GLuint Get(const std::string& contentPath);
    // A white pixel, uploaded as every texture is.
    GLuint White();

private:
    std::map<std::string, GLuint> textures_;
    GLuint white_ = 0;
};
