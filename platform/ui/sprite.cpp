/*
 * Builds sprites from PNG headers and shares them through one process-wide cache keyed by content
 * path. Load looks in the cache first and reads the file only on a miss, while Register puts ready
 * sprites into the same map. Only the picture's size is read here, not its pixels. Failed loads
 * are not stored, so a later call tries again.
 */
#include "platform/ui/sprite.h"

#include <array>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace engine {

namespace {

std::mutex cacheMutex;
std::map<std::string, SpritePtr, std::less<>> cache;

// Each byte is widened before the shift, so a high first byte cannot run into the sign bit of an
// int. Bytes 0, 0, 1, 0 give 256.
uint32_t ReadBigEndian32(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

}  // namespace

Rect Sprite::uvRect() const {
    // An unset texture size would divide by zero, so the whole texture is used.
    if (textureSize.x <= 0.0f || textureSize.y <= 0.0f) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    return Rect(rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
                rect.height / textureSize.y);
}

Vector2 Sprite::size() const {
    // At 200 pixels per unit the factor is 0.5, so 64 pixels become 32 canvas units.
    const float unitsPerPixel = pixelsPerUnit > 0.0f ? 100.0f / pixelsPerUnit : 1.0f;
    return rect.size() * unitsPerPixel;
}

std::shared_ptr<const Sprite> Sprite::Create(std::string texturePath, const Vector2& textureSize,
                                             const Rect& rect, const Vector2& pivot,
                                             float pixelsPerUnit, const Vector4& border) {
    auto sprite = std::make_shared<Sprite>();
    // Copied before texturePath is moved from on the next line.
    sprite->name = texturePath;
    sprite->texturePath = std::move(texturePath);
    sprite->textureSize = textureSize;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Covers the 8-byte signature, chunk length, chunk type, width and height; nothing after them
    // is checked.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != kSignature[i]) return std::nullopt;
    // The first chunk must be the 13-byte image header.
    if (ReadBigEndian32(&header[8]) != 13 || header[12] != 'I' || header[13] != 'H' ||
        header[14] != 'D' || header[15] != 'R')
        return std::nullopt;
    const uint32_t width = ReadBigEndian32(&header[16]);
    const uint32_t height = ReadBigEndian32(&header[20]);
    // The upper limit keeps the casts to int in range.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

SpritePtr Sprites::Load(std::string_view path) {
    std::string key(path);
    // "Icons/coin.png" and "Icons/coin" thus share one entry.
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".png") == 0) key.resize(key.size() - 4);
    if (!Resources::IsSafePath(key)) {
        Log::Error("Sprite path refused: " + std::string(path));
        return nullptr;
    }
    {
        // The inner scope releases the lock before the file is read; cacheMutex is not recursive
        // and is locked again below.
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    const std::filesystem::path file = Resources::ContentFolder() / (key + ".png");
    const std::optional<PngSize> size = ReadPngSize(file);
    if (!size) {
        Log::Warning("Sprite not found or not a PNG: " + file.string());
        return nullptr;
    }
    const Vector2 pixels{static_cast<float>(size->width), static_cast<float>(size->height)};
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(key).filename().string();
    sprite->texturePath = key;
    sprite->textureSize = pixels;
    sprite->rect = Rect(Vector2::zero(), pixels);
    std::lock_guard lock(cacheMutex);
    // If another thread stored the same key meanwhile, emplace keeps that sprite and both callers
    // share it.
    return cache.emplace(key, std::move(sprite)).first->second;
}

// Replaces an existing entry. The path must come without ".png", because Load strips it before the
// lookup.
void Sprites::Register(const std::string& path, SpritePtr sprite) {
    std::lock_guard lock(cacheMutex);
    cache[path] = std::move(sprite);
}

// Sprites still held elsewhere stay alive through their shared pointers. Registered ones are
// dropped too and must be registered again.
void Sprites::ClearCache() {
    std::lock_guard lock(cacheMutex);
    cache.clear();
}

}  // namespace engine
