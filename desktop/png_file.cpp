/*
 * Reads and writes PNG files through libpng's simplified interface, as 8-bit RGBA. Both directions
 * pass a negative stride, so rows are bottom-up in memory and top-down in the file, and an image
 * written and read back keeps its orientation.
 */
#include "desktop/png_file.h"

#include <png.h>

#include <cstring>

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    // libpng requires a zeroed structure with the version filled in before the first call.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        if (error) *error = png.message;
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // The size follows from the format, so RGBA must be set first: 2 by 2 pixels give 16 bytes.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A negative stride stores the top row last: bottom-up rows.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), stride, nullptr)) {
        if (error) *error = png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    // The size is compared first, so libpng is not called with a buffer that does not fit the
    // dimensions.
    if (image.pixels.size() != PNG_IMAGE_SIZE(png) ||
        !png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), stride, nullptr)) {
        if (error)
            *error = image.pixels.size() != PNG_IMAGE_SIZE(png) ? "wrong pixel count" : png.message;
        return false;
    }
    return true;
}
