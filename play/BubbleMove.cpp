/*
 * Moves the object in a straight line at a speed independent of the frame rate; exact arrival at
 * the target starts its delayed destruction.
 */
#include "play/BubbleMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

namespace plimmo {

namespace {

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 delta = to - from;
    const float distance = glm::length(delta);
    // Returning the target itself prevents overshooting and lets the exact comparison in Update
    // succeed: with 0.3 left and a step of 0.5, the result equals the target.
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta / distance * maxStep;
}

} // namespace

void BubbleMove::Awake() {
    const engine::Vector3 start = transform().position();
    ToPos = {start.x, start.y, kTargetDepth};
}

void BubbleMove::Update() {
    const float step = world().time().deltaTime() * kSpeed;
    const engine::Vector3 next = MoveTowards(transform().position(), ToPos, step);
    transform().SetPosition(next);
    if (!Once && next == ToPos) {
        Once = true;
        StartRoutine(DestroyLater());
    }
}

engine::Routine BubbleMove::DestroyLater() {
    co_await engine::WaitSeconds{kLingerSeconds};
    gameObject().Destroy();
}

} // namespace plimmo
