/*
 * Makes an OpenGL context through EGL with no surface at all, and gives it a framebuffer with
 * colour and depth storage as its drawing target. Create builds everything in order and returns
 * null at the first failure, leaving the destructor to release whatever was already made. The
 * framebuffer stays bound afterwards, and both rendering and ReadPixels depend on that binding and
 * on the context being current.
 */
#include "desktop/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "desktop/gl.h"

struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height,
                                                           std::string& why) {
    // An extension entry point, so it has to be looked up at run time.
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        why = "EGL has no platform displays";
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> self(new OffscreenContext());
    self->egl_ = std::make_unique<Egl>();
    Egl& egl = *self->egl_;
    egl.display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (egl.display == EGL_NO_DISPLAY || !eglInitialize(egl.display, &major, &minor)) {
        why = "no surfaceless EGL display (Mesa's EGL is needed)";
        egl.display = EGL_NO_DISPLAY;
        return nullptr;
    }
    // EGL starts out bound to OpenGL ES, so desktop OpenGL must be selected before the context is
    // created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        why = "EGL cannot make desktop OpenGL contexts";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    egl.context =
        eglCreateContext(egl.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    // If only the second call fails, the destructor still destroys the context; the GL names are 0
    // then, so it skips their deletion.
    if (egl.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context)) {
        why = "no OpenGL 3.3 core context without a surface";
        return nullptr;
    }
    self->width_ = width;
    self->height_ = height;
    glGenFramebuffers(1, &self->framebuffer_);
    // Without a surface there is no default framebuffer to fall back on, so this one has to stay
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, self->framebuffer_);
    glGenRenderbuffers(1, &self->colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, self->colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, self->colour_);
    glGenRenderbuffers(1, &self->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, self->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, self->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        why = "the off-screen framebuffer is incomplete";
        return nullptr;
    }
    // A context first made current without a surface starts with an empty viewport, so nothing
    // would show until it is set.
    glViewport(0, 0, width, height);
    return self;
}

OffscreenContext::~OffscreenContext() {
    if (!egl_) return;
    if (egl_->context != EGL_NO_CONTEXT) {
        // GL objects need a current context to be deleted, so they go before the context is
        // released and destroyed.
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(egl_->display, egl_->context);
    }
    // The display stays initialised: it is the process's, and terminating it unloads the
    // driver with memory of its own still held.
}

engine::RgbaPixels OffscreenContext::ReadPixels() const {
    engine::RgbaPixels image;
    image.width = width_;
    image.height = height_;
    // Four bytes per pixel: 640 by 480 takes 1,228,800 bytes. The casts come first so that the
    // product is computed in size_t, not int.
    image.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4u);
    glFinish();
    // Tightly packed rows match the buffer size computed above. glReadPixels fills it from the
    // bottom row up.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}
