/*
 * Collects raw input as it arrives and turns it once a frame into a snapshot. The touch feeds
 * queue events, while mouse, key and text feeds gather in the "Since" fields; NewFrame applies the
 * queue to fingers_, builds touches_ from them, then moves the gathered fields into the per-frame
 * ones and empties them. Held states and the mouse position change at once, without waiting for
 * NewFrame. Mouse buttons 0 and 1 also feed the touch queue, so a mouse can drive touch code.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::FeedTouchDown(int fingerId, Vector2 position, float pressure) {
    pendingTouches_.push_back({EventKind::Down, fingerId, position, pressure});
}

void Input::FeedTouchMove(int fingerId, Vector2 position, float pressure) {
    pendingTouches_.push_back({EventKind::Move, fingerId, position, pressure});
}

void Input::FeedTouchUp(int fingerId, Vector2 position) {
    pendingTouches_.push_back({EventKind::Up, fingerId, position, 0.0f});
}

void Input::FeedTouchCancel(int fingerId) {
    pendingTouches_.push_back({EventKind::Cancel, fingerId, {0, 0}, 0.0f});
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    if (button < 0 || button >= kButtons) return;
    mousePosition_ = position;
    if (down) {
        // A press and a release between two frames set both flags, so the next frame shows the
        // button going down and up.
        mousePressedSince_[button] = true;
        mouseHeld_[button] = true;
    } else {
        mouseReleasedSince_[button] = true;
        mouseHeld_[button] = false;
    }
    if (button < 2) { // the two main buttons double as fingers 0 and 1
        if (down)
            FeedTouchDown(kMouseFingerBase + button, position);
        else
            FeedTouchUp(kMouseFingerBase + button, position);
    }
}

void Input::FeedMouseMove(Vector2 position) {
    mousePosition_ = position;
    for (int b = 0; b < 2; ++b)
        if (mouseHeld_[b]) FeedTouchMove(kMouseFingerBase + b, position);
}

void Input::FeedKey(Key key, bool down) {
    if (key == Key::None || key == Key::Count) return;
    // Only a change from up to down counts, so the repeats of a held key are not new presses.
    if (down && !keyHeld_[Index(key)]) keyPressedSince_[Index(key)] = true;
    keyHeld_[Index(key)] = down;
}

void Input::FeedText(const std::string& utf8) { typedSince_ += utf8; }

void Input::SetScreen(int width, int height, float dpi) {
    screenWidth_ = width;
    screenHeight_ = height;
    dpi_ = dpi;
}

Rect Input::safeArea() const {
    // An unset or empty safe area falls back to the whole screen.
    if (safeArea_.width > 0 && safeArea_.height > 0) return safeArea_;
    return {0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

bool Input::GetMouseButton(int button) const {
    // mouseDown_ is tested too, so a click that was over before the frame began still reads as
    // held for that frame.
    return button >= 0 && button < kButtons && (mouseHeld_[button] || mouseDown_[button]);
}

bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button < kButtons && mouseDown_[button]; }

bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < kButtons && mouseUp_[button]; }

Input::Finger* Input::FindFinger(int fingerId) {
    // Ended fingers are skipped, so an id pressed again in the frame of its release gets a new
    // entry beside the old one.
    for (auto& f : fingers_)
        if (f.fingerId == fingerId && !f.ended) return &f;
    return nullptr;
}

Vector2 Input::OnScreen(Vector2 position, Vector2 fallback) const {
    auto clamp = [](float v, float fallbackValue, int size) {
        // NaN is caught first because clamp would let it through. On a screen 800 wide, -5 becomes
        // 0 and 900 becomes 800. The max keeps the upper bound from falling below the lower one,
        // which clamp does not allow.
        return std::isnan(v) ? fallbackValue : std::clamp(v, 0.0f, static_cast<float>(std::max(size, 0)));
    };
    return {clamp(position.x, fallback.x, screenWidth_), clamp(position.y, fallback.y, screenHeight_)};
}

void Input::ApplyTouchEvent(const TouchEvent& raw) {
    Finger* f = FindFinger(raw.fingerId);
    // Pointers dragged off the window, or a driver's wild value, must not reach what follows touches
    // (a finger handle would throw the slime to where the touch claims to be).
    TouchEvent e = raw;
    // A coordinate that is not a number keeps the finger's last known place; a finger not seen
    // before gets the middle of the screen.
    e.position = OnScreen(raw.position, f ? f->position : Vector2(screenWidth_ * 0.5f, screenHeight_ * 0.5f));
    switch (e.kind) {
    case EventKind::Down:
        if (f) { // a second press without a release: treat as a move of the same finger
            f->position = e.position;
            f->moved = true;
            return;
        }
        fingers_.push_back({e.fingerId, e.position, e.position, e.pressure, true, false, false, false});
        return;
    case EventKind::Move:
        if (!f) return;
        // The flag stays set for the rest of the frame: a finger going from 10 to 20 and back to
        // 10 reports Moved with a zero delta.
        f->moved = f->moved || f->position != e.position;
        f->position = e.position;
        f->pressure = e.pressure;
        return;
    case EventKind::Up:
    case EventKind::Cancel:
        if (!f) return;
        // A cancel event carries a dummy position of 0,0, so the finger stays where it was last
        // seen.
        if (e.kind == EventKind::Up) f->position = e.position;
        f->ended = true;
        f->cancelled = e.kind == EventKind::Cancel;
        return;
    }
}

// The order matters: ended fingers are erased before new events are applied, or a finger ending
// now would vanish before its Ended or Canceled was reported.
void Input::NewFrame() {
    // Fingers reported as ended last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return f.ended && !f.beganPending; }),
                   fingers_.end());

    // A finger that began and ended between two frames must still show Began once: hold its end back.
    std::deque<TouchEvent> deferred;
    while (!pendingTouches_.empty()) {
        TouchEvent e = pendingTouches_.front();
        pendingTouches_.pop_front();
        Finger* f = FindFinger(e.fingerId);
        bool endsUnreportedFinger =
            (e.kind == EventKind::Up || e.kind == EventKind::Cancel) && f && f->beganPending;
        // Once one event is held back, the later ones wait too, which keeps their order. For down,
        // up, down of one id, the first frame shows Began and the next shows Ended and a new
        // Began; applied early, the second down would count as a move.
        if (endsUnreportedFinger || !deferred.empty()) {
            deferred.push_back(e);
            continue;
        }
        ApplyTouchEvent(e);
    }
    pendingTouches_ = std::move(deferred);

    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        t.pressure = f.pressure;
        // Began comes before the other phases and leaves the delta unset, even if the finger has
        // already moved; the touch then starts at the latest position.
        if (f.beganPending) {
            t.phase = TouchPhase::Began;
            f.beganPending = false;
        } else if (f.ended) {
            t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.position - f.reportedPosition;
        } else if (f.moved) {
            t.phase = TouchPhase::Moved;
            t.deltaPosition = f.position - f.reportedPosition;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        // The next delta is measured from here: reported at 10 and then found at 25 gives 15.
        f.reportedPosition = f.position;
        f.moved = false;
        touches_.push_back(t);
    }

    // Copying and then clearing makes a press or release show in one frame only; the held states
    // are left alone.
    mouseDown_ = mousePressedSince_;
    mouseUp_ = mouseReleasedSince_;
    mousePressedSince_ = {};
    mouseReleasedSince_ = {};
    keyDown_ = keyPressedSince_;
    keyPressedSince_ = {};
    typed_ = std::move(typedSince_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    typedSince_.clear();
}

} // namespace engine
