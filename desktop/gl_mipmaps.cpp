/*
 * Builds a texture's mip chain on the CPU, halving each level from the one before and uploading it
 * before the next is made.
 */
#include "desktop/gl_mipmaps.h"

#include <algorithm>

#include "desktop/gl.h"

MipLevel HalfSize(int width, int height, const uint8_t* rgba) {
    MipLevel half;
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.rgba.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4u);
    // The clamp matters only along a side of 1, where the second sample repeats texel 0; otherwise
    // 2 * x + 1 stays inside.
    auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(
            rgba[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                  static_cast<size_t>(std::min(x, width - 1))) *
                     4u +
                 static_cast<size_t>(c)]);
    };
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int x0 = 2 * x, y0 = 2 * y;
                // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7, and 9 / 4 gives 2.
                const unsigned sum =
                    at(x0, y0, c) + at(x0 + 1, y0, c) + at(x0, y0 + 1, c) + at(x0 + 1, y0 + 1, c);
                *out++ = static_cast<uint8_t>((sum + 2u) / 4u);
            }
    return half;
}

void UploadWithMipmaps(int width, int height, const uint8_t* rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    MipLevel level;
    int w = width, h = height;
    const uint8_t* source = rgba;
    // An 8x2 image gets 4x1, 2x1 and 1x1 as levels 1 to 3; a 1x1 image skips the loop.
    for (int n = 1; w > 1 || h > 1; ++n) {
        level = HalfSize(w, h, source);
        w = level.width;
        h = level.height;
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        // The next HalfSize finishes reading this buffer before its result replaces level.
        source = level.rgba.data();
    }
}
