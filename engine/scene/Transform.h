#pragma once
// The position, rotation and scale of one GameObject, relative to its parent (local) and derived in the
// world. Every GameObject owns exactly one Transform (GameObject::transform()); it lives and dies with its
// object and is never made on its own. The parent and the children are the object's (GameObject::SetParent).
//
// World values are computed from the parent chain on demand and cached; a change to a local value marks
// the subtree stale, so reading is cheap and writing a value many times per frame is cheap too.
// Rotations are unit quaternions; Euler angles are in degrees.

#include "engine/base/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr for a root object.
    Transform* parent() const;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Local rotation as Euler angles in degrees (applied Z, then X, then Y... as glm::eulerAngles reads).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // The world scale as far as a vector can say it (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // A point in this object's local space to world space (position, rotation and scale applied).
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // A direction: rotation only, length kept.
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // A vector: rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& v) const;

    // The object's local axes in world space: +X, +Y, +Z.
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }
    Vector3 forward() const { return TransformDirection({0, 0, 1}); }

    // Moves by a vector given in world space.
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }

    // Called by GameObject when the parent changed: the world values must be derived again.
    void MarkWorldStale() const;

private:
    GameObject& owner_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    // Invariant: a stale transform has only stale descendants, so marking can stop at a stale node.
    mutable bool worldStale_ = true;
    mutable Matrix4x4 localToWorld_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
};

} // namespace engine
