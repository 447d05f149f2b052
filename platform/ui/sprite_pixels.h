#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/png_image.h"

namespace engine {

// The pixels of sprite textures for upload, decoded from the content folder's PNG files by the
// path sprites name them with ("Icons/coin", no extension). Decoded once and shared. A missing
// or unreadable file is logged once and gives the missing-picture check, never null.
class SpritePixels {
public:
    static std::shared_ptr<const RgbaPixels> Load(std::string_view texturePath);
    // True for the check that stands in for an unreadable file.
    static bool IsMissingPicture(const std::shared_ptr<const RgbaPixels>& pixels);
    static void ClearCache();
    // Pictures made at run time (an advert's icon), under a path of their own that no content
    // file has; Unregister drops one.
    static void Register(const std::string& texturePath, RgbaPixels pixels);
    static void Unregister(std::string_view texturePath);
};

}  // namespace engine
