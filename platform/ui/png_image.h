#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Eight-bit RGBA pixels (straight alpha), rows from the bottom up as textures keep them.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    uint8_t* At(int x, int y) {
        return pixels.data() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    }
    const uint8_t* At(int x, int y) const { return const_cast<RgbaPixels*>(this)->At(x, y); }
};

// Pictures larger than this on either side, or holding more pixels than kMaxPngPixels, are
// refused before any memory is taken for them.
inline constexpr int kMaxPngSide = 8192;
inline constexpr int64_t kMaxPngPixels = int64_t{4096} * 4096;
// Files larger than this are not read at all.
inline constexpr int64_t kMaxPngFileBytes = int64_t{64} << 20;

// Any PNG (palette, grey, 16-bit, interlaced) as RGBA; nullopt with the reason in `error` for
// bytes that are not a PNG, are cut short or damaged, or describe a picture that is too large.
std::optional<RgbaPixels> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
std::optional<RgbaPixels> ReadPngFile(const std::filesystem::path& file,
                                      std::string* error = nullptr);
// False with the reason in `error` when the picture is malformed or cannot be written.
bool WritePngFile(const std::filesystem::path& file, const RgbaPixels& image,
                  std::string* error = nullptr);

// What a picture that cannot be read shows instead: a magenta and white check, impossible to
// mistake for art.
RgbaPixels MissingPicturePixels();

}  // namespace engine
