/*
 * Converts between PNG data and bottom-up RGBA pixels through libpng's simplified API, and draws a
 * checkered placeholder. Reading a file checks its size, loads it whole and passes the bytes to
 * the decoder, which checks signature and dimensions before it allocates and decodes. Failures
 * come back as nullopt or false, with the reason written only if the caller gave an error string.
 */
#include "platform/ui/png_image.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::optional<RgbaPixels> DecodePng(std::span<const uint8_t> bytes, std::string* error) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test comes first so that memcmp cannot read past a short span; empty input ends
    // here too.
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        SetError(error, "not a PNG file");
        return std::nullopt;
    }
    png_image png;
    // libpng expects a zeroed control structure with its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        SetError(error, std::string("unreadable PNG: ") + png.message);
        return std::nullopt;
    }
    // Checked before the pixel buffer is sized, so a forged header cannot ask for gigabytes.
    const int64_t width = png.width;
    const int64_t height = png.height;
    // The sides are 64-bit, so the product cannot wrap. 8192 x 2048 is exactly 16777216 pixels and
    // passes; 8192 x 2049 is refused.
    if (width > kMaxPngSide || height > kMaxPngSide || width * height > kMaxPngPixels) {
        SetError(error, "PNG too large: " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels");
        // A successful begin leaves libpng holding read state, which must be released when leaving
        // before the finishing call.
        png_image_free(&png);
        return std::nullopt;
    }
    // Must be set before the size and stride macros below, which derive from it: at 4 bytes per
    // pixel, 2 x 3 pixels take 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    RgbaPixels image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A negative stride stores the top row last: bottom-up rows.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), stride, nullptr)) {
        SetError(error, std::string("damaged PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<RgbaPixels> ReadPngFile(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The error_code overload turns a missing file into an ordinary failure instead of an
    // exception.
    if (ec) {
        SetError(error, "cannot read " + file.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (size > static_cast<uintmax_t>(kMaxPngFileBytes)) {
        SetError(error, "file too large: " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A file that shrank since its size was taken fails the read here. An empty file reads zero
    // bytes successfully and is then refused by the signature check.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()))) {
        SetError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    return DecodePng(bytes, error);
}

bool WritePngFile(const std::filesystem::path& file, const RgbaPixels& image, std::string* error) {
    // The sides are tested first so the cast never sees a negative, and the cast widens the
    // product to size_t. A 2 x 2 picture needs exactly 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4u) {
        SetError(error, "picture size and pixel count disagree");
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Negative as in decoding: the last row in memory is written as the top row of the file.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), stride, nullptr)) {
        SetError(error, "cannot write " + file.string() + ": " + png.message);
        return false;
    }
    return true;
}

RgbaPixels MissingPicturePixels() {
    constexpr int kSize = 64;
    constexpr int kCell = 8;
    RgbaPixels image;
    image.width = kSize;
    image.height = kSize;
    image.pixels.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Integer division numbers the cells, and an even sum is magenta: (0, 0) gives 0, (8,
            // 0) gives 1 and is white, (8, 8) gives 2 and is magenta again.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = image.At(x, y);
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    return image;
}

}  // namespace engine
