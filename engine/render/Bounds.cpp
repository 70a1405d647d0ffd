#include "engine/render/Bounds.h"

namespace engine {

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
           point.z <= hi.z;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // The world extents of a box are the absolute linear part applied to its extents.
    Vector3 c = Vector3(matrix * Vector4(center, 1.0f));
    Vector3 e{0.0f};
    for (int axis = 0; axis < 3; ++axis)
        e += glm::abs(Vector3(matrix[axis])) * extents[axis];
    Bounds result;
    result.center = c;
    result.extents = e;
    return result;
}

} // namespace engine
