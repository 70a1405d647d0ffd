#pragma once
// A trail behind a moving point: positions dropped as it moves, each living `time` seconds, drawn as a
// camera-facing strip whose width and colour go from start (the head) to end (the oldest point).
// A plain object; TrailComponent owns one and feeds it its object's position each frame.
//
//   emitting true    a point is dropped whenever the position has moved minVertexDistance from the
//                    last one; the head of the strip follows the position itself
//   emitting false   nothing is dropped and the head stays behind; the points age and vanish
//   turned back on   the old points are cleared first, so the strip never jumps from the end of one
//                    stroke to the start of the next
//   Clear()          every point removed at once

#include "engine/base/Math.h"
#include "engine/render/DrawData.h"

#include <vector>

namespace engine {

class Trail {
public:
    float time = 5.0f;       // seconds a point lives
    float startWidth = 1.0f; // world units at the head
    float endWidth = 0.0f;   // world units at the tail
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f; // world units between dropped points

    bool emitting() const { return emitting_; }
    void SetEmitting(bool on);
    void Clear();

    void Update(float seconds, const Vector3& position);
    // Dropped points still alive (the head not counted).
    int pointCount() const { return static_cast<int>(points_.size()); }
    // Strip points from the head (newest) to the tail, appended to `out`; fewer than two means nothing
    // to draw.
    void BuildStrip(std::vector<StripPoint>& out) const;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    StripPoint Styled(const Vector3& position, float age) const;

    std::vector<Point> points_; // oldest first
    Vector3 head_{0.0f};
    bool hasHead_ = false;
    bool emitting_ = true;
};

} // namespace engine
