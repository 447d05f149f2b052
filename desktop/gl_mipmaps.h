#pragma once

#include <cstdint>
#include <vector>

// A texture's smaller levels made on the CPU. The software renderer makes mipmaps by drawing
// each level through its whole pipeline and waiting for it, some tens of milliseconds a texture,
// all of them in the first frame that shows it; halving a few small textures here costs well
// under one.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

// The next level of an RGBA8 image: half the size (an odd size rounded down, never below 1),
// each texel the mean of the 2x2 it covers, rounded to nearest; along a side of 1 it is the mean
// of two.
MipLevel HalfSize(int width, int height, const uint8_t* rgba);

// Uploads an RGBA8 image to the bound 2D texture with all its levels down to 1x1.
void UploadWithMipmaps(int width, int height, const uint8_t* rgba);
