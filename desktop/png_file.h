#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Eight-bit RGBA pixels, rows from the bottom up as OpenGL keeps them.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    const uint8_t* At(int x, int y) const {
        return pixels.data() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    }
};

// Any PNG, converted to RGBA; nullopt with the reason in `error` when it cannot be read.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string* error = nullptr);
// False with the reason in `error` when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image,
              std::string* error = nullptr);
