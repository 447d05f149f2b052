/*
 * Turns PNG files into GL textures on first request and afterwards answers from a map keyed by
 * content path. Failed loads are cached as well, under the shared white texture's id, so one id
 * can stand under several paths. A GL context must be current for uploads and for the destructor,
 * which deletes the textures.
 */
#include "desktop/gl_textures.h"

#include "desktop/gl_mipmaps.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/png_image.h"

namespace {

GLuint Upload(int width, int height, const uint8_t* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    UploadWithMipmaps(width, height, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

}  // namespace

GlTextures::~GlTextures() {
    // Failed paths all hold white_, so it is skipped here and deleted once below.
    for (auto& [path, id] : textures_)
        if (id != white_) glDeleteTextures(1, &id);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint GlTextures::White() {
    if (!white_) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        white_ = Upload(1, 1, pixel);
    }
    return white_;
}

GLuint GlTextures::Get(const std::string& contentPath) {
    if (auto found = textures_.find(contentPath); found != textures_.end()) return found->second;
    const bool safe = engine::Resources::IsSafePath(contentPath);
    const auto file = engine::Resources::ContentFolder() / (contentPath + ".png");
    // This text is logged when the path is refused, since ReadPngFile is then not called to
    // replace it.
    std::string error = "not a content path";
    const std::optional<engine::RgbaPixels> image =
        safe ? engine::ReadPngFile(file, &error) : std::nullopt;
    GLuint id = 0;
    if (image) {
        id = Upload(image->width, image->height, image->pixels.data());
    } else {
        engine::Log::Error("[Renderer] texture " + contentPath + ".png: " + error +
                           "; drawn white");
        id = White();
    }
    textures_.emplace(contentPath, id);
    return id;
}
