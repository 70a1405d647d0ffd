#pragma once
// The rotation that best fits a cluster's rest shape to its particles (least squares), found by
// refining a guess (the rotation of the last substep). Plain float arithmetic: it runs once per cluster
// per substep.
//
// The fit must be the exact least-squares one: only then does matching a spinning cluster leave its
// angular momentum alone. A step of the plain "rotate the axes towards the columns" iteration removes
// only part of the error (two thirds for a round cluster, less for a flat one), and whatever is left
// each substep brakes the spin. So each step is a Newton step for the rest shape's own spread, which
// ends the search at once from a close guess; far off (the shape turned inside out), the plain step
// leads.

#include "engine/base/Math.h"

#include <cmath>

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

// The Newton gain of a rest shape with spread (covariance) `c`: inverse(trace(c) I - c), slightly
// regularised so a cluster on a line, whose turn about that line is free, still gets a finite gain.
inline glm::mat3 RotationGain(const glm::mat3& c) {
    const float trace = c[0][0] + c[1][1] + c[2][2];
    return glm::inverse(glm::mat3(trace * 1.001f + 1e-12f) - c);
}

// Turns `rotation` to the best fit for `a` (sums of position times rest offset, by rows); `matrix` is the
// rotation's matrix, kept beside it (in and out). `gain` is RotationGain of the rest spread. One step:
// started from the rotation of the last substep, which is already close, a Newton step lands within rounding
// of the fit (the error squares each step), and the next substep refines it further. The turn is applied to
// first order and renormalised, which needs no sine or cosine: steps are small, and capped.
inline void ExtractRotation(const Matrix3& a, const glm::mat3& gain, Quaternion& rotation, Matrix3& matrix) {
    constexpr float kLargestStep = 0.5f; // radians
    const Matrix3& r = matrix;
    float tx = 0, ty = 0, tz = 0, alignment = 0;
    for (int k = 0; k < 3; ++k) {
        const float rx = r.m[0][k], ry = r.m[1][k], rz = r.m[2][k];
        const float ax = a.m[0][k], ay = a.m[1][k], az = a.m[2][k];
        tx += ry * az - rz * ay;
        ty += rz * ax - rx * az;
        tz += rx * ay - ry * ax;
        alignment += rx * ax + ry * ay + rz * az;
    }
    float wx, wy, wz;
    if (alignment > 0.0f) {
        // Into the rotated frame, through the gain, and back.
        const float bx = r.m[0][0] * tx + r.m[1][0] * ty + r.m[2][0] * tz;
        const float by = r.m[0][1] * tx + r.m[1][1] * ty + r.m[2][1] * tz;
        const float bz = r.m[0][2] * tx + r.m[1][2] * ty + r.m[2][2] * tz;
        const float gx = gain[0][0] * bx + gain[1][0] * by + gain[2][0] * bz;
        const float gy = gain[0][1] * bx + gain[1][1] * by + gain[2][1] * bz;
        const float gz = gain[0][2] * bx + gain[1][2] * by + gain[2][2] * bz;
        wx = r.m[0][0] * gx + r.m[0][1] * gy + r.m[0][2] * gz;
        wy = r.m[1][0] * gx + r.m[1][1] * gy + r.m[1][2] * gz;
        wz = r.m[2][0] * gx + r.m[2][1] * gy + r.m[2][2] * gz;
    } else {
        const float scale = 1.0f / (std::fabs(alignment) + 1.0e-9f);
        wx = tx * scale, wy = ty * scale, wz = tz * scale;
    }
    const float angleSquared = wx * wx + wy * wy + wz * wz;
    if (angleSquared < 1.0e-14f) return;
    if (angleSquared > kLargestStep * kLargestStep) {
        const float shorten = kLargestStep / std::sqrt(angleSquared);
        wx *= shorten, wy *= shorten, wz *= shorten;
    }
    // q + (0, w/2) q, as a quaternion product.
    const Quaternion q = rotation;
    const float hx = 0.5f * wx, hy = 0.5f * wy, hz = 0.5f * wz;
    Quaternion turned(q.w - hx * q.x - hy * q.y - hz * q.z, q.x + hx * q.w + hy * q.z - hz * q.y,
                      q.y - hx * q.z + hy * q.w + hz * q.x, q.z + hx * q.y - hy * q.x + hz * q.w);
    const float norm = turned.w * turned.w + turned.x * turned.x + turned.y * turned.y + turned.z * turned.z;
    const float inverse = 1.0f / std::sqrt(norm);
    rotation = Quaternion(turned.w * inverse, turned.x * inverse, turned.y * inverse, turned.z * inverse);
    matrix = RotationMatrix(rotation);
}

} // namespace engine::detail
