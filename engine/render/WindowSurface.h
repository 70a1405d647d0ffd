#pragma once
// A resizable, high-dpi aware SDL2 window with a GL 3.3 core context, portrait by default. The platform
// shell owns it, reads its events through SDL, and presents each finished frame here.
// Made with Create (nullptr when there is no display or no GL: one log line then says to run with
// --headless or which package to install); destroying it closes the window.

#include "engine/render/GlContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Plimmo";
    // Window size in screen points; 0 x 0 fits `portraitAspect` into most of the display's height.
    Vector2Int size{0, 0};
    float portraitAspect = 1125.0f / 2436.0f; // width / height
    bool vsync = true;
};

class WindowSurface : public GlContext {
public:
    static std::unique_ptr<WindowSurface> Create(const WindowOptions& options = {});
    ~WindowSurface() override;
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    bool MakeCurrent() override;
    // In pixels; larger than WindowSize() on high-dpi screens.
    Vector2Int DrawableSize() const override;
    // In screen points, as SDL reports mouse positions.
    Vector2Int WindowSize() const;
    int PresentFramebuffer() const override { return 0; }
    void Present() override;
    SDL_Window* window() const { return window_; }

private:
    WindowSurface(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

} // namespace engine
