#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector4.h"

namespace engine {

// A picture: a rectangle of a texture, with its pivot (0..1 of the rectangle) and the
// nine-slice border in pixels (left, bottom, right, top).
struct Sprite {
    std::string name;
    std::string texturePath;  // content path of the texture, without extension
    Vector2 textureSize;      // pixels
    Rect rect;                // pixels, from the texture's lower left
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;

    // The rectangle in texture coordinates (0..1).
    Rect uvRect() const;
    // Size in canvas units (pixel size at 100 pixels per unit).
    Vector2 size() const;

    static std::shared_ptr<const Sprite> Create(std::string texturePath, const Vector2& textureSize,
                                                const Rect& rect,
                                                const Vector2& pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100.0f,
                                                const Vector4& border = {});
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites from PNG files of the content folder by path without extension ("Icons/coin"):
// the whole picture, pivot in the centre. Loaded once and shared; a missing or damaged file
// gives null with a log line.
class Sprites {
public:
    static SpritePtr Load(std::string_view path);
    // A sprite made at run time (its pixels registered with SpritePixels), loaded by `path`
    // from now on as if it were a content file.
    static void Register(const std::string& path, SpritePtr sprite);
    static void ClearCache();
};

struct PngSize {
    int width = 0;
    int height = 0;
};
// Width and height from a PNG file's header; nullopt when it is not a readable PNG.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
