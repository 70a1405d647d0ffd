#pragma once
// The rotation part of a 3x3 deformation, found by refining a guess (the rotation of the last
// substep), so it costs one or two cheap iterations per call and never flips when the shape inverts.
// Plain float arithmetic: it runs once per cluster per substep.

#include "engine/base/Math.h"

namespace engine::detail {

// A 3x3 matrix by rows: m[r][c].
struct Matrix3 {
    float m[3][3];
};

inline Matrix3 RotationMatrix(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
             {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
             {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

// Turns `rotation` towards the rotation of `a` (sums of position times rest offset) and returns its
// matrix. Each iteration rotates by the axis-angle that best aligns the rotated axes with the columns
// of `a`; it stops once that angle is negligible.
inline Matrix3 ExtractRotation(const Matrix3& a, Quaternion& rotation, int maxIterations = 4) {
    Matrix3 r = RotationMatrix(rotation);
    for (int i = 0; i < maxIterations; ++i) {
        float tx = 0, ty = 0, tz = 0, alignment = 0;
        for (int k = 0; k < 3; ++k) {
            const float rx = r.m[0][k], ry = r.m[1][k], rz = r.m[2][k];
            const float ax = a.m[0][k], ay = a.m[1][k], az = a.m[2][k];
            tx += ry * az - rz * ay;
            ty += rz * ax - rx * az;
            tz += rx * ay - ry * ax;
            alignment += rx * ax + ry * ay + rz * az;
        }
        const float scale = 1.0f / (std::fabs(alignment) + 1.0e-9f);
        tx *= scale, ty *= scale, tz *= scale;
        const float angle = std::sqrt(tx * tx + ty * ty + tz * tz);
        if (angle < 1.0e-6f) break;
        const float s = std::sin(angle * 0.5f) / angle;
        // glm's constructor takes w first.
        const Quaternion turn = Quaternion(std::cos(angle * 0.5f), tx * s, ty * s, tz * s);
        rotation = glm::normalize(turn * rotation);
        r = RotationMatrix(rotation);
    }
    return r;
}

} // namespace engine::detail
