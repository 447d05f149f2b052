#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/gl.h"
#include "desktop/gl_program.h"
#include "platform/ui/canvas_draw_list.h"
#include "platform/ui/ui_batches.h"

// Draws the screen-space canvases over the 3D scene with OpenGL 3.3: batched textured quads
// in screen pixels (lower left origin), alpha blended, clipped by scissor, with sprite textures
// from the content's PNG files and the fonts' glyph atlases. Needs a current context for its
// whole life.
class GlUiRenderer {
public:
    // Null (with a log line) when the shaders cannot be built.
    static std::unique_ptr<GlUiRenderer> Create();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Builds and draws every active screen-space root canvas in order, each with its glyphs
    // rasterised at its own scale factor, into a framebuffer of the given size.
    void DrawCanvases(int width, int height);
    // Draws lists already built (BuildCanvasDrawLists); world-space lists are skipped.
    void Draw(const std::vector<engine::CanvasDrawList>& lists, int width, int height);

private:
    struct Texture {
        GLuint id = 0;
        bool alphaOnly = false;
        uint64_t version = 0;
    };

    GlUiRenderer() = default;
    bool Init();
    void DrawBatches(const engine::UIBatches& batches, int width, int height);
    const Texture& TextureFor(const std::string& key);
    const Texture& UploadSprite(const std::string& key);
    const Texture& UploadAtlas(const std::string& key);

    GlProgram program_;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    GLint alphaOnly_ = -1;
    GlProgram plainProgram_;  // for the white texture's batches
    GLint plainScreenSize_ = -1;
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    Texture white_;
    std::map<std::string, Texture> textures_;
};
