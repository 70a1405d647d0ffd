#pragma once
// Turns SDL events into engine input: the mouse (buttons 1 and 3 as fingers 0 and 1), real touches
// with their own finger ids, keys (Escape is the back key), typed text, and the window's pause,
// resume, resize and close. Positions become drawable pixels with the origin at the bottom-left.

#include <SDL.h>

namespace engine {

class Input;
class WindowSurface;

class SdlInput {
public:
    enum class Outcome { None, Quit, Paused, Resumed, Resized };

    static Outcome Translate(const SDL_Event& e, const WindowSurface& window, Input& input);
    // The display's dots per inch, 0 when SDL cannot tell.
    static float DisplayDpi(SDL_Window* window);
};

} // namespace engine
