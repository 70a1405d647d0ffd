#pragma once
// A half-line: an origin and a unit direction, as cameras make them through screen points. Plain value.

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
