#pragma once

namespace engine {

struct DrawList;

// Puts a draw list on the screen; the desktop front end provides one over OpenGL.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine
