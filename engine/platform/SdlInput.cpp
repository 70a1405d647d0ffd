/*
 * Maps one SDL event at a time to calls on Input, or to an Outcome that the caller must act on;
 * window and quit events change nothing here. Mouse and touch positions arrive in different units
 * and are both brought to drawable pixels with y pointing up. Touches share a process-wide table
 * from SDL finger ids to small engine ids: a finger down adds an entry, moves look it up, and a
 * finger up removes it.
 */
#include "engine/platform/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/render/WindowSurface.h"

#include <map>

namespace engine {

namespace {

// Finger ids of real touches start above the mouse's two, lowest free first.
constexpr int kFirstTouchFinger = 2;
// Holds only the fingers that are down now. It is shared by all windows and has no lock, so
// Translate belongs on one thread.
std::map<SDL_FingerID, int>& TouchFingers() {
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}

// Gives the engine id of an SDL finger. An unknown finger gets a new id when `create` is set, else
// -1.
int FingerFor(SDL_FingerID id, bool create) {
    auto& fingers = TouchFingers();
    if (auto it = fingers.find(id); it != fingers.end()) return it->second;
    if (!create) return -1;
    int candidate = kFirstTouchFinger;
    // Tries ids upward until none of the held fingers has it. With 2 and 4 in use, 2 is taken, 3
    // is free, and the break leaves before the increment, so 3 is returned.
    for (bool taken = true; taken; ++candidate) {
        taken = false;
        for (const auto& [sdl, finger] : fingers) taken = taken || finger == candidate;
        if (!taken) break;
    }
    fingers[id] = candidate;
    return candidate;
}

// SDL reports the mouse in window points, which differ from pixels on high-density displays. With
// a 400x300 window and an 800x600 drawable, point (100, 50) scales to (200, 100) and flips to
// (200, 500).
Vector2 FromWindowPoint(const WindowSurface& window, int x, int y) {
    const Vector2Int points = window.WindowSize();
    const Vector2Int pixels = window.DrawableSize();
    // A window of zero size falls back to scale 1 instead of dividing by zero.
    const float sx = points.x > 0 ? static_cast<float>(pixels.x) / points.x : 1.0f;
    const float sy = points.y > 0 ? static_cast<float>(pixels.y) / points.y : 1.0f;
    return {x * sx, pixels.y - y * sy};
}

// SDL gives touches as fractions of the window, so no point scale is needed: (0.5, 0.25) on
// 800x600 becomes (400, 450).
Vector2 FromNormalised(const WindowSurface& window, float x, float y) {
    const Vector2Int pixels = window.DrawableSize();
    return {x * pixels.x, pixels.y - y * pixels.y};
}

Key KeyOf(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_a: return Key::A;
    case SDLK_k: return Key::K;
    case SDLK_x: return Key::X;
    default: return Key::None;
    }
}

// SDL numbers the middle button 2 and the right one 3; the engine's order is left, right, middle,
// so the two cannot be converted by subtracting 1.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

SdlInput::Outcome SdlInput::Translate(const SDL_Event& e, const WindowSurface& window, Input& input) {
    switch (e.type) {
    case SDL_QUIT: return Outcome::Quit;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Outcome::Paused;
        case SDL_WINDOWEVENT_RESTORED: return Outcome::Resumed;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Outcome::Resized;
        default: return Outcome::None;
        }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return Outcome::None; // the touch itself comes too
        input.FeedMouseButton(ButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                              FromWindowPoint(window, e.button.x, e.button.y));
        return Outcome::None;
    case SDL_MOUSEMOTION:
        // SDL also sends mouse events made up from touches. Without this test a touch would move
        // the mouse pointer as well as its own finger.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return Outcome::None;
        input.FeedMouseMove(FromWindowPoint(window, e.motion.x, e.motion.y));
        return Outcome::None;
    case SDL_FINGERDOWN:
        // The only place that creates an id; moves and lifts of a finger whose start was not seen
        // are dropped.
        input.FeedTouchDown(FingerFor(e.tfinger.fingerId, true), FromNormalised(window, e.tfinger.x, e.tfinger.y),
                            e.tfinger.pressure);
        return Outcome::None;
    case SDL_FINGERMOTION:
        if (int f = FingerFor(e.tfinger.fingerId, false); f >= 0)
            input.FeedTouchMove(f, FromNormalised(window, e.tfinger.x, e.tfinger.y), e.tfinger.pressure);
        return Outcome::None;
    case SDL_FINGERUP:
        if (int f = FingerFor(e.tfinger.fingerId, false); f >= 0) {
            input.FeedTouchUp(f, FromNormalised(window, e.tfinger.x, e.tfinger.y));
            // Erased only after the lift was fed under the same id. From here on the next finger
            // down may reuse it.
            TouchFingers().erase(e.tfinger.fingerId);
        }
        return Outcome::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is dropped, so holding a key counts as one press. Typed text comes
        // separately through SDL_TEXTINPUT.
        if (!e.key.repeat) input.FeedKey(KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        return Outcome::None;
    case SDL_TEXTINPUT: input.FeedText(e.text.text); return Outcome::None;
    default: return Outcome::None;
    }
}

float SdlInput::DisplayDpi(SDL_Window* window) {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A negative index means SDL found no display for the window, and a nonzero result means it
    // has no DPI for it. The diagonal value is the one used.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
    return ddpi;
}

} // namespace engine
