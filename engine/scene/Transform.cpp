/*
 * Stores only local values as the truth and derives the world matrix and world rotation together,
 * from the parent chain, when something reads them. The world setters convert their argument into
 * the parent's space and end in a local setter, which marks the subtree stale. A refresh goes
 * through the parent first, so a fresh node has only fresh ancestors.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkWorldStale() const {
    if (worldStale_) return;
    worldStale_ = true;
    for (int i = 0; i < owner_.childCount(); ++i)
        owner_.GetChild(i).transform().MarkWorldStale();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkWorldStale();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // The other rotation setters end here too, so the stored quaternion stays unit length, which
    // the matrix conversion relies on.
    localRotation_ = glm::normalize(q);
    MarkWorldStale();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkWorldStale();
}

Vector3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion(glm::radians(degrees)));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldStale_) {
        // Scale acts first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the local point (1,0,0) lands at (7,0,0).
        Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4x4(1.0f), localScale_);
        const Transform* p = parent();
        localToWorld_ = p ? p->localToWorldMatrix() * local : local;
        worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        worldStale_ = false;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    // Needs an invertible matrix, so no axis may have scale 0 here or in an ancestor.
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Called only to refresh worldRotation_, which is cached along with the matrix.
    localToWorldMatrix();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* par = parent();
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the translation column drops out.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

} // namespace engine
