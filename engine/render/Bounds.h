#pragma once
// An axis-aligned box given by its centre and half-size (extents): the bounds of a mesh in its own
// space, or of a renderer in world space. Plain value.

#include "engine/base/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, max - min};
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Grows the box so that it holds the point.
    void Encapsulate(const Vector3& point);
    bool Contains(const Vector3& point) const;
    // The box around this one after `matrix` (used to place mesh bounds in the world).
    Bounds Transformed(const Matrix4x4& matrix) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace engine
