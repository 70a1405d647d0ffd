/*
 * Moves a content rect under a view rect by drag, wheel, velocity or normalized position, working
 * from two bounding boxes in the view's local space. CalculateOffset is the shared edge rule: it
 * returns the correction that brings the content back, and the movement type decides how it is
 * applied. During a drag the handlers set the position while LateUpdate measures the velocity;
 * after release LateUpdate uses that velocity to coast or spring back. It ends with
 * NotifyIfChanged, which stores the state that the next frame's measurement and change test
 * compare against.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/Motion.h"

#include <cmath>

namespace engine {

namespace {
// Below this speed (canvas units per second) the content counts as stopped.
constexpr float kStopSpeed = 1.0f;
// An elastic return this close to the edge snaps onto it.
constexpr float kSnapDistance = 0.01f;
} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    // Forgets the last state, so the next check records the new content without firing
    // onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    hasPrev_ = false;
}

RectTransform& ScrollRect::viewRect() const {
    if (viewport_) return *viewport_;
    return *RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewRect().rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (!content_) return {};
    const Transform& view = viewRect().transform();
    // Going through world corners takes in the content's own scale and rotation; the result is the
    // box around it in view space.
    const auto corners = content_->GetWorldCorners();
    Bounds b{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& c : corners) {
        const Vector2 p(view.InverseTransformPoint(c));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view counts as view-sized, around its pivot: a short list stays put at
    // the edge its pivot is on.
    const Vector2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        // A 200-high list with pivot y 1 in a 500-high view has an excess of 300: min drops by 300
        // and max stays, so the top edge holds.
        const float excess = viewSize[axis] - b.size()[axis];
        if (excess <= 0) continue;
        b.min[axis] -= excess * content_->pivot()[axis];
        b.max[axis] = b.min[axis] + viewSize[axis];
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movement_ == MovementType::Unrestricted || !content_) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const Vector2 min = content.min + delta, max = content.max + delta;
    if (horizontal_) {
        // With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the
        // left and gives -20. ContentBounds is at least view-sized, so a gap can open on one side
        // only.
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical_) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    // Callers check content_ first. A disabled axis keeps its current value, whatever was asked
    // for.
    const Vector2 now = content_->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position != now) content_->SetAnchoredPosition(position);
}

bool ScrollRect::LocalPointInView(Vector2 screen, Vector2* local) const {
    return viewRect().ScreenToLocal(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    velocity_ = Vector2(0.0f);
}

bool ScrollRect::TakesDrag(Vector2 direction) const {
    return std::abs(direction.x) >= std::abs(direction.y) ? horizontal_ : vertical_;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    if (!LocalPointInView(eventData.position, &pointerStartLocal_)) return;
    // OnDrag works from the total distance since this point, so movement held back at an edge is
    // made up as the pointer returns.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!LocalPointInView(eventData.position, &local)) return;
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // CalculateOffset expects a delta from the content's current place, not from where the drag
    // started.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Puts the content back on the edge, where Clamped leaves it. Elastic then subtracts a
    // rubber-band share of the correction, so the content hangs past the edge again.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= detail::RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // velocity_ is kept: what LateUpdate measured during the drag becomes the fling.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // Enabling the view again must not resume an old drag or fling; OnDrag does nothing until a
    // new OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    // Unscaled time keeps the view moving when the time scale is 0. A zero step is skipped because
    // dt is a divisor below.
    const float dt = world().time().unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
        const Vector2 start = content_->anchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis == 0 ? horizontal_ : vertical_)) {
                velocity_[axis] = 0;
                continue;
            }
            // The spring works whether or not inertia is on, and starts from the current velocity,
            // so a fling runs into it without a jump.
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float target = position[axis] + offset[axis];
                position[axis] = detail::SmoothDamp(position[axis], target, speed, elasticity_, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                // Snapping needs both a stopped speed and a tiny gap, so the content does not jump
                // while it is still moving.
                if (speed == 0 && std::abs(target - position[axis]) < kSnapDistance) position[axis] = target;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of the frame rate: at 0.135, 1000
                // units/s falls to about 367 after half a second and 135 after one.
                velocity_[axis] *= std::pow(deceleration_, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - start);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
        // Must come before NotifyIfChanged, which overwrites prevPosition_. The blend evens out
        // jumpy pointer input: at 60 frames per second each frame takes a sixth of the difference,
        // and from 0.1 s upwards the measured value is used whole.
        const Vector2 measured = (content_->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    const Bounds view = ViewBounds(), content = ContentBounds();
    const Vector2 position = content_->anchoredPosition();
    const bool changed = hasPrev_ && (view.min != prevViewBounds_.min || view.max != prevViewBounds_.max ||
                                      content.min != prevContentBounds_.min ||
                                      content.max != prevContentBounds_.max || position != prevPosition_);
    // Stored before the event fires, so a listener that moves the content is seen as a change in
    // the next frame.
    prevViewBounds_ = view;
    prevContentBounds_ = content;
    prevPosition_ = position;
    hasPrev_ = true;
    if (changed) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedAxis(int axis) const {
    if (!content_) return 0.0f;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // With nothing hidden the division is avoided, and the answer is one of the two ends.
    if (hidden <= 0.0001f) return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // Content 1000 long in a 400-long view hides 600; with its lower edge 150 below the view's,
    // the result is 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    if (!content_) return;
    const Bounds view = ViewBounds(), content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // The inverse of NormalizedAxis: with 600 hidden, value 1 puts the content's min 600 below the
    // view's. Values outside 0 to 1 are not clamped, and the horizontal and vertical switches are
    // not consulted.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = content_->anchoredPosition();
    const float move = wantedMin - content.min[axis];
    if (std::abs(move) <= 0.001f) return;
    position[axis] += move;
    content_->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedAxis(position, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedAxis(position, 1);
}

void ScrollRect::Scroll(Vector2 scrollDelta) {
    if (!content_ || !isActiveAndEnabled()) return;
    Vector2 delta = scrollDelta;
    delta.y = -delta.y;
    // A view that scrolls one way only takes the wheel in that direction.
    if (vertical_ && !horizontal_) {
        // The stronger axis drives the view: a sideways scroll of (5, 1) moves a vertical-only
        // view by 5 times the sensitivity.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    const Vector2 start = content_->anchoredPosition();
    Vector2 position = start + delta * scrollSensitivity_;
    // Elastic content may land past an edge here; LateUpdate springs it back once no drag is
    // running.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
}

} // namespace engine
