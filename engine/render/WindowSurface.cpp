/*
 * Create brings up SDL video, checks that the driver can show something, then makes the window and
 * its GL context. Each step that fails undoes the earlier ones and returns null, so a
 * WindowSurface that exists holds both handles. The destructor releases them in reverse order, and
 * the remaining methods pass straight through to SDL.
 */
#include "engine/render/WindowSurface.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// Most of the usable display height, keeping the portrait aspect; a fixed size when SDL cannot tell.
Vector2Int FitPortrait(float aspect) {
    SDL_Rect usable{0, 0, 0, 0};
    // A usable height of 1000 gives 900, and the default aspect then gives a width of 415 after
    // truncation.
    int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? usable.h * 9 / 10 : 900;
    int width = std::max(1, static_cast<int>(height * aspect));
    return {width, height};
}

// SDL falls back to drivers that show nothing when there is no display; a window nobody can see is
// refused unless such a driver was asked for by name.
bool ShowsNothing(const char* driver) {
    // Any value in the variable counts as a deliberate choice, whichever driver SDL ends up with.
    if (std::getenv("SDL_VIDEODRIVER")) return false;
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

constexpr const char* kNoDisplayHint =
    "; run with --headless, or start from a desktop session (DISPLAY or WAYLAND_DISPLAY)";
} // namespace

std::unique_ptr<WindowSurface> WindowSurface::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("no window: ") + SDL_GetError() + kNoDisplayHint);
        return nullptr;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        // The driver name is read before the subsystem is shut down, because SDL reports no
        // current driver afterwards.
        Log::Error(std::string("no window: no display (SDL found only its \"") + SDL_GetCurrentVideoDriver() +
                   "\" video driver)" + kNoDisplayHint);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into its own targets
    // Both sides must be positive; 800 x 0 is fitted to the display like 0 x 0.
    Vector2Int size =
        options.size.x > 0 && options.size.y > 0 ? options.size : FitPortrait(options.portraitAspect);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("no window: ") + SDL_GetError() + "; run with --headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // SDL_GetError is read before the cleanup calls, which could replace the message.
        Log::Error(std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError() +
                   "; install Mesa's drivers (apt-get install libgl1-mesa-dri) or run with --headless");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval belongs to the current context, and SDL makes a new context current on
    // creation.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<WindowSurface>(new WindowSurface(window, context));
}

WindowSurface::~WindowSurface() {
    // The context goes before its window, and the video subsystem last, matching the
    // SDL_InitSubSystem call in Create.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowSurface::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0) return true;
    Log::Error(std::string("window OpenGL context: ") + SDL_GetError());
    return false;
}

Vector2Int WindowSurface::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

Vector2Int WindowSurface::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void WindowSurface::Present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
