#pragma once
// An OpenGL 3.3 core context the renderer draws with: a headless one (HeadlessContext, EGL without a
// window) or a window's (WindowSurface, SDL2). The program owns it and keeps it alive longer than the
// GlRenderer that uses it. Contexts are current on the thread that made them.

#include "engine/base/Math.h"

namespace engine {

class GlContext {
public:
    virtual ~GlContext() = default;

    virtual bool MakeCurrent() = 0;
    // Size of what is shown in pixels: the window's drawable (high-dpi pixels), or the headless size.
    virtual Vector2Int DrawableSize() const = 0;
    // The framebuffer the finished frame goes to: 0 (the window's) or none for headless (-1).
    virtual int PresentFramebuffer() const = 0;
    // Shows the finished frame (swaps the window's buffers; nothing when headless).
    virtual void Present() = 0;
};

} // namespace engine
