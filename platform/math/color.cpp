/*
 * Converts colours between RGB, HSV and byte channels, and gives checked access to a channel by
 * index. RGBToHSV picks the strongest channel and passes the three on in rotated order, so ToHSV
 * needs one formula for all hues. HSVToRGB settles grey and black itself and leaves the rest to
 * Hue, which splits the colour circle into six sectors.
 */
#include "platform/math/color.h"

namespace engine {

namespace {

// Hue from the strongest channel; `sector` is 0 for red, 2 for green, 4 for blue, and c1, c2
// are the two following channels in RGB order.
void ToHSV(float sector, float dominant, float c1, float c2, float& h, float& s, float& v) {
    v = dominant;
    // Leaving here keeps spread / v from dividing by zero when the other channels are negative.
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    const float smallest = c1 > c2 ? c2 : c1;
    const float spread = v - smallest;
    if (spread != 0.0f) {
        s = spread / v;
        // The quotient lies in -1..1, so the hue stays within one sector of the dominant channel.
        h = sector + (c1 - c2) / spread;
    } else {
        s = 0.0f;
        h = sector + (c1 - c2);
    }
    h /= 6.0f;
    // Only red with more blue than green gets here: (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    if (h < 0.0f) h += 1.0f;
}

// The colour of hue h (wrapping round), saturation s and value v.
Color Hue(float h, float s, float v) {
    // Hue 0.25 with s = v = 1 gives scaled 1.5, so sector 1, t 0.5 and the colour (0.5, 1, 0).
    const float scaled = h * 6.0f;
    const float whole = Mathf::Floor(scaled);
    const float t = scaled - whole;
    const float low = v * (1.0f - s);
    const float falling = v * (1.0f - s * t);
    const float rising = v * (1.0f - s * (1.0f - t));
    // The hue goes round: sector 6 is sector 0 again.
    const float wrapped = Mathf::Repeat(whole, 6.0f);
    // A NaN or infinite hue fails the range test and takes sector 0, so NaN never reaches the
    // cast.
    const int sector = wrapped >= 0.0f && wrapped < 6.0f ? static_cast<int>(wrapped) : 0;
    switch (sector) {
        case 0:
            return {v, rising, low};
        case 1:
            return {falling, v, low};
        case 2:
            return {low, v, rising};
        case 3:
            return {low, falling, v};
        case 4:
            return {rising, low, v};
        default:
            return {v, low, falling};
    }
}

}  // namespace

float Color::operator[](int index) const {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
    }
    throw std::out_of_range("Invalid Color index!");
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
    }
    throw std::out_of_range("Invalid Color index!");
}

// The strict comparisons send grey to the red branch, which gives it hue 0.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    if (rgb.b > rgb.g && rgb.b > rgb.r)
        ToHSV(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    else if (rgb.g > rgb.r)
        ToHSV(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    else
        ToHSV(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = black();
    if (s == 0.0f) {
        c = {v, v, v};
    } else if (v != 0.0f) {
        c = Hue(h, s, v);
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}
Color32 ToColor32(const Color& c) {
    const auto toByte = [](float channel) {
        // NaN counts as 0 rather than reaching the cast.
        const float clamped = channel > 0.0f ? Mathf::Min(channel, 1.0f) : 0.0f;
        // A channel of 0.5 is 127.5 here and becomes 128, the even neighbour.
        return static_cast<uint8_t>(Mathf::Round(clamped * 255.0f));
    };
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

}  // namespace engine
