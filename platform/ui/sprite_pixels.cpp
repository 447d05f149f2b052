/*
 * Supplies decoded texture pixels by path, from a cache that holds both pictures read from PNG
 * files and pictures registered at run time. A path that is refused or cannot be decoded is stored
 * with a shared placeholder, so callers get pixels either way. One mutex guards the map.
 */
#include "platform/ui/sprite_pixels.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace engine {

namespace {

std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const RgbaPixels>, std::less<>> cache;

const std::shared_ptr<const RgbaPixels>& MissingPicture() {
    // A single instance for the whole process, which lets IsMissingPicture compare pointers
    // instead of pixels.
    static const auto missing = std::make_shared<const RgbaPixels>(MissingPicturePixels());
    return missing;
}

}  // namespace

std::shared_ptr<const RgbaPixels> SpritePixels::Load(std::string_view texturePath) {
    // Held through decoding as well, so two threads never decode the same file twice; other
    // callers wait meanwhile.
    std::lock_guard lock(cacheMutex);
    if (auto it = cache.find(texturePath); it != cache.end()) return it->second;
    std::shared_ptr<const RgbaPixels> pixels;
    if (!Resources::IsSafePath(texturePath)) {
        Log::Error("[UI] sprite texture path refused: " + std::string(texturePath) +
                   "; drawn as the missing-picture check");
        pixels = MissingPicture();
    } else {
        const auto file = Resources::ContentFolder() / (std::string(texturePath) + ".png");
        std::string error;
        if (std::optional<RgbaPixels> decoded = ReadPngFile(file, &error)) {
            pixels = std::make_shared<const RgbaPixels>(std::move(*decoded));
        } else {
            Log::Error("[UI] sprite texture " + file.string() + ": " + error +
                       "; drawn as the missing-picture check");
            pixels = MissingPicture();
        }
    }
    // The placeholder is cached like a real picture, so a bad file is not retried until its entry
    // is removed.
    return cache.emplace(std::string(texturePath), std::move(pixels)).first->second;
}

bool SpritePixels::IsMissingPicture(const std::shared_ptr<const RgbaPixels>& pixels) {
    return pixels == MissingPicture();
}

void SpritePixels::Register(const std::string& texturePath, RgbaPixels pixels) {
    std::lock_guard lock(cacheMutex);
    // Replaces any entry under this path, a cached placeholder included; holders of the old pixels
    // keep them.
    cache[texturePath] = std::make_shared<const RgbaPixels>(std::move(pixels));
}

void SpritePixels::Unregister(std::string_view texturePath) {
    std::lock_guard lock(cacheMutex);
    if (auto it = cache.find(texturePath); it != cache.end()) cache.erase(it);
}

void SpritePixels::ClearCache() {
    std::lock_guard lock(cacheMutex);
    // Registered pictures go too and must be registered again by their owner.
    cache.clear();
}

}  // namespace engine
