/*
 * Draws UI batches as indexed triangles in screen pixels, uploading the textures they name on
 * first use. DrawCanvases and Draw both end in DrawBatches, which fetches textures through
 * TextureFor and picks one of two programs: the plain one for the white texture, the textured one
 * for sprites and glyph atlases. Sprites stay as first uploaded, while an atlas is uploaded again
 * when its version changes. The vertex array set up in Init remembers attribute layout and index
 * buffer, so Init has to succeed before anything is drawn.
 */
#include "desktop/gl_ui_renderer.h"

#include <cmath>
#include <cstddef>

#include "desktop/gl_mipmaps.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/sprite_pixels.h"

namespace {

// Pixels become clip coordinates: on an 800 wide screen x 0 gives -1, x 400 gives 0 and x 800
// gives 1. y is not flipped, so 0 is the bottom edge.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
noperspective out vec2 vUv;
noperspective out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour, so filtering never darkens transparent edges. The screen
// is flat, so its values need no correction for perspective.
const char* const kUiFragment = R"(#version 330 core
noperspective in vec2 vUv;
noperspective in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uAlphaOnly) texel = vec4(texel.r);
    fragColor = texel * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Plain colour, as a white texture gives, without the fetch the software renderer pays for on
// every pixel.
const char* const kUiPlainFragment = R"(#version 330 core
noperspective in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Leaves the new texture bound, which the callers rely on for their uploads and filter calls. No
// minifying filter is set here: GL's default expects mipmaps, so each caller must choose one that
// fits its levels.
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return id;
}

// Fills the texture that is bound now. Adding 127 before the division rounds to nearest: colour
// 201 at alpha 128 gives 25855 / 255 = 101, where plain division of 25728 would give 100.
void UploadRgba(const engine::RgbaPixels& image) {
    std::vector<uint8_t> premultiplied(image.pixels.size());
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            premultiplied[i + c] = static_cast<uint8_t>((image.pixels[i + c] * a + 127u) / 255u);
        premultiplied[i + 3] = static_cast<uint8_t>(a);
    }
    UploadWithMipmaps(image.width, image.height, premultiplied.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace

std::unique_ptr<GlUiRenderer> GlUiRenderer::Create() {
    std::unique_ptr<GlUiRenderer> renderer(new GlUiRenderer());
    if (!renderer->Init()) return nullptr;
    return renderer;
}

// Ids still zero are skipped, so a renderer whose Init failed early can be destroyed too. white_
// is never stored in textures_, so its id is deleted once.
GlUiRenderer::~GlUiRenderer() {
    for (auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
    if (white_.id) glDeleteTextures(1, &white_.id);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlUiRenderer::Init() {
    if (!program_.Build("ui", kUiVertex, kUiFragment) ||
        !plainProgram_.Build("ui plain", kUiVertex, kUiPlainFragment)) {
        engine::Log::Error("[Renderer] no UI shader; the UI cannot be drawn");
        return false;
    }
    screenSize_ = program_.Uniform("uScreenSize");
    texture_ = program_.Uniform("uTexture");
    alphaOnly_ = program_.Uniform("uAlphaOnly");
    plainScreenSize_ = plainProgram_.Uniform("uScreenSize");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    // Each attribute pointer below records the buffer bound to GL_ARRAY_BUFFER at that moment, and
    // the vertex array keeps the index buffer binding, so both are bound first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    using engine::UIBatchVertex;
    const auto stride = static_cast<GLsizei>(sizeof(UIBatchVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIBatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIBatchVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UIBatchVertex, r)));
    glBindVertexArray(0);

    white_.id = NewTexture();
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return true;
}

void GlUiRenderer::DrawCanvases(int width, int height) {
    for (const engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) {
        if (!canvas->isScreenSpace()) continue;
        // The scale has to be set and the generation read before the layout, which rasterises
        // glyphs. Each canvas is drawn before the next is laid out, so an atlas emptied by a later
        // canvas cannot spoil an earlier one.
        engine::FontLibrary::SetPixelScale(canvas->scaleFactor());
        const uint64_t generation = engine::FontLibrary::AtlasGeneration();
        engine::CanvasDrawList list = engine::BuildCanvasDrawList(*canvas);
        // An atlas emptied while this canvas was laid out voids the glyphs placed before that:
        // lay it out once more, now that the atlas has room.
        if (engine::FontLibrary::AtlasGeneration() != generation)
            list = engine::BuildCanvasDrawList(*canvas);
        engine::UIBatches batches;
        engine::AppendCanvasDrawList(list, batches);
        DrawBatches(batches, width, height);
    }
}

void GlUiRenderer::Draw(const std::vector<engine::CanvasDrawList>& lists, int width, int height) {
    DrawBatches(engine::BatchCanvasDrawLists(lists), width, height);
}

void GlUiRenderer::DrawBatches(const engine::UIBatches& batches, int width, int height) {
    if (batches.batches.empty() || width <= 0 || height <= 0) return;
    // Textures first: an atlas changes while the texts are built, never during the draws.
    for (const engine::UIBatch& batch : batches.batches) TextureFor(batch.texture);

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Source colours are already multiplied by alpha, so they are added whole: white at alpha 0.5
    // over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glUniform sets a value in the program in use, so each program is made current for its own
    // screen size. program_ comes last and matches the starting value of current.
    plainProgram_.Use();
    glUniform2f(plainScreenSize_, static_cast<float>(width), static_cast<float>(height));
    program_.Use();
    glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(texture_, 0);
    const GlProgram* current = &program_;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batches.vertices.size() * sizeof(engine::UIBatchVertex)),
                 batches.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batches.indices.size() * sizeof(uint32_t)),
                 batches.indices.data(), GL_STREAM_DRAW);
    for (const engine::UIBatch& batch : batches.batches) {
        if (batch.clipped) {
            const engine::Rect& c = batch.clipRect;
            // Rounded outwards to keep partly covered pixels: 10.3 to 20.6 becomes 10 to 21, a
            // width of 11.
            const auto x0 = static_cast<GLint>(std::floor(c.xMin()));
            const auto y0 = static_cast<GLint>(std::floor(c.yMin()));
            const auto x1 = static_cast<GLint>(std::ceil(c.xMax()));
            const auto y1 = static_cast<GLint>(std::ceil(c.yMax()));
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const Texture& texture = TextureFor(batch.texture);
        // Also takes batches of a font without an atlas, for which TextureFor returns white_.
        const GlProgram* program = texture.id == white_.id ? &plainProgram_ : &program_;
        if (program != current) {
            program->Use();
            current = program;
        }
        if (program == &program_) {
            glBindTexture(GL_TEXTURE_2D, texture.id);
            glUniform1i(alphaOnly_, texture.alphaOnly ? 1 : 0);
        }
        // The last argument is a byte offset into the index buffer: first index 6 is byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
    // glClear obeys the scissor box and the depth mask, so both are reset for whatever draws next.
    // Depth test and face culling stay disabled.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// The references returned stay valid while other textures are added, because a std::map does not
// move its elements.
const GlUiRenderer::Texture& GlUiRenderer::TextureFor(const std::string& key) {
    if (key.empty()) return white_;
    if (engine::IsFontTextureKey(key)) return UploadAtlas(key);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    return UploadSprite(key);
}

const GlUiRenderer::Texture& GlUiRenderer::UploadSprite(const std::string& key) {
    // The picture is loaded once per key; a missing one is kept under the key like any other and
    // not looked for again by this renderer.
    const std::shared_ptr<const engine::RgbaPixels> pixels = engine::SpritePixels::Load(key);
    Texture& texture = textures_[key];
    texture.id = NewTexture();
    UploadRgba(*pixels);
    if (engine::SpritePixels::IsMissingPicture(pixels)) {
        // The check stays sharp, so nobody takes it for art.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return texture;
}

const GlUiRenderer::Texture& GlUiRenderer::UploadAtlas(const std::string& key) {
    const std::shared_ptr<engine::TrueTypeFont> font = engine::FontLibrary::FindByTextureKey(key);
    // The fixed-metric font has no atlas: its boxes are drawn plain.
    if (!font) return white_;
    Texture& texture = textures_[key];
    const engine::GlyphAtlas& atlas = font->atlas();
    if (texture.id && texture.version == atlas.version()) return texture;
    if (!texture.id) {
        texture.id = NewTexture();
        texture.alphaOnly = true;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // Rows are packed bytes. With GL's default alignment of 4, a width of 510 would be read as 512
    // bytes a row and the glyphs would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.pixels().data());
    texture.version = atlas.version();
    return texture;
}
