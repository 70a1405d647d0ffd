/*
 * Update ages and drops points, and BuildStrip turns them into styled strip points, newest first.
 * The live head is kept apart from the dropped points, so the strip reaches the object between
 * drops.
 */
#include "engine/render/Trail.h"

#include <algorithm>

namespace engine {

void Trail::SetEmitting(bool on) {
    if (on && !emitting_) Clear();
    emitting_ = on;
    if (!on) hasHead_ = false;
}

void Trail::Clear() {
    points_.clear();
    hasHead_ = false;
}

void Trail::Update(float seconds, const Vector3& position) {
    seconds = std::max(0.0f, seconds);
    for (Point& p : points_)
        p.age += seconds;
    float life = std::max(0.0f, time);
    // Expired points go before the distance test, so a still object whose points have all died
    // gets a new one.
    std::erase_if(points_, [life](const Point& p) { return p.age >= life; });
    if (!emitting_) return;
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, 0.0f});
    head_ = position;
    hasHead_ = true;
}

StripPoint Trail::Styled(const Vector3& position, float age) const {
    // With time 5, age 2.5 gives t = 0.5, halfway between start and end.
    float t = time > 0 ? age / time : 1.0f;
    return {position, math::Lerp(startWidth, endWidth, t), math::Lerp(startColor, endColor, t)};
}

void Trail::BuildStrip(std::vector<StripPoint>& out) const {
    // A head lying exactly on the newest point is skipped, which avoids a zero-length segment.
    if (hasHead_ && (points_.empty() || points_.back().position != head_)) out.push_back(Styled(head_, 0.0f));
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        out.push_back(Styled(it->position, it->age));
}

} // namespace engine
