#pragma once
// Input state of one frame: touches, the mouse, keys, tilt and the screen.
// Touch positions are kept on the screen: a coordinate beyond an edge reads as that edge, and one that is
// not a number keeps the finger where it was (the screen's centre for a new finger).
//
// The platform shell (or a test) owns one Input and registers it as a World service. Events arrive
// between frames through the Feed* calls; NewFrame(), run at the start of each frame, turns them into
// the state the frame reads. Positions are pixels with the origin at the bottom-left.
//
// Frame-by-frame, for a finger pressed in frame 1, moved in frame 2, held still in frame 3, lifted in 4:
//   frame 1: touch phase Began      frame 3: Stationary
//   frame 2: Moved (delta set)      frame 4: Ended (then the touch is gone in frame 5)
// A press and release between two frames still shows one frame of Began, then one of Ended.
//
// The held primary mouse button is touch 0 (and the "primary pointer"); the held secondary button is
// touch 1, so two fingers can be tried with a mouse.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <array>
#include <string>
#include <deque>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
};

enum class Key { None, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, A, K, X, Count };

class Input {
public:
    static constexpr int kMouseFingerBase = 0; // primary button = finger 0, secondary = finger 1

    // --- feeding (platform shell and tests) ---
    void FeedTouchDown(int fingerId, Vector2 position, float pressure = 1.0f);
    void FeedTouchMove(int fingerId, Vector2 position, float pressure = 1.0f);
    void FeedTouchUp(int fingerId, Vector2 position);
    void FeedTouchCancel(int fingerId);
    // button: 0 primary, 1 secondary, 2 middle.
    void FeedMouseButton(int button, bool down, Vector2 position);
    void FeedMouseMove(Vector2 position);
    void FeedKey(Key key, bool down);
    void FeedText(const std::string& utf8);
    void SetAcceleration(Vector3 a) { acceleration_ = a; }
    void SetScreen(int width, int height, float dpi);
    void SetSafeArea(Rect area) { safeArea_ = area; }

    // Turns the events fed since the last frame into this frame's state. Called once at frame start.
    void NewFrame();

    // --- reading (components) ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
    bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
    // Text typed this frame (UTF-8), for input fields.
    const std::string& inputString() const { return typed_; }

    Vector3 acceleration() const { return acceleration_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Dots per inch; a screen that reports 0 reads as 160.
    float dpi() const { return dpi_ > 0 ? dpi_ : 160.0f; }
    // The area free of notches and rounded corners; the whole screen unless set.
    Rect safeArea() const;

private:
    static constexpr int kButtons = 3;
    static size_t Index(Key k) { return static_cast<size_t>(k); }

    enum class EventKind { Down, Move, Up, Cancel };
    struct TouchEvent {
        EventKind kind;
        int fingerId;
        Vector2 position;
        float pressure;
    };
    struct Finger {
        int fingerId;
        Vector2 position;
        Vector2 reportedPosition; // where the last frame saw it
        float pressure;
        bool beganPending; // pressed since the last frame, not yet reported as Began
        bool ended;        // lifted or cancelled; reported once, then removed
        bool cancelled;
        bool moved;
    };

    Finger* FindFinger(int fingerId);
    void ApplyTouchEvent(const TouchEvent& raw);
    // `position` clamped to the screen; a coordinate that is not a number is taken from `fallback`.
    Vector2 OnScreen(Vector2 position, Vector2 fallback) const;

    std::deque<TouchEvent> pendingTouches_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;

    Vector2 mousePosition_{0, 0};
    std::array<bool, kButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, kButtons> mousePressedSince_{}, mouseReleasedSince_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keyHeld_{}, keyDown_{}, keyPressedSince_{};
    std::string typed_, typedSince_;

    Vector3 acceleration_{0, 0, 0};
    int screenWidth_ = 1125 / 3;
    int screenHeight_ = 2436 / 3;
    float dpi_ = 0;
    Rect safeArea_{};
};

} // namespace engine
