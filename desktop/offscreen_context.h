#pragma once

#include <memory>
#include <string>

#include "platform/ui/png_image.h"

// An OpenGL 3.3 core context without a window or display (EGL, surfaceless, e.g. Mesa's
// software renderer) drawing into a framebuffer of a fixed size: for rendering in tests.
class OffscreenContext {
public:
    // Null with the reason in `why` when no such context can be made here.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& why);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer as it is now.
    engine::RgbaPixels ReadPixels() const;

private:
    OffscreenContext() = default;
    struct Egl;
    std::unique_ptr<Egl> egl_;
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};
