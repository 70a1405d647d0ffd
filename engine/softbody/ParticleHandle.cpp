/*
 * Keeps the list of particles a handle holds, each as an offset in the handle's own frame, and
 * turns the handle's transform into a moving frame for the solver. placeOf_ mirrors held_: for
 * each held particle it gives its index into held_, and -1 for the others, so adding, removing and
 * asking are constant time. SetTransform moves the end of the step's motion, FrameAt blends from
 * the start to that end, and EndStep makes the end the next start.
 */
#include "engine/softbody/ParticleHandle.h"

#include "engine/base/Log.h"
#include "engine/softbody/Solver.h"

#include <string>

namespace engine {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
} // namespace

ParticleHandle::ParticleHandle(Solver& solver, HandleId id) : solver_(&solver), id_(id) {}

void ParticleHandle::SetActor(ActorId actor) {
    // Must come before placeOf_ is resized: Clear indexes it with the old actor's particle
    // numbers.
    Clear();
    actor_ = actor;
    const Actor* bound = solver_->GetActor(actor);
    // A null or stale id leaves the table empty, so AddParticle then refuses every index.
    placeOf_.assign(bound ? bound->ParticleCount() : 0, -1);
}

bool ParticleHandle::Active() const {
    if (!enabled_) return false;
    const Actor* bound = solver_->GetActor(actor_);
    return bound && bound->Enabled();
}

void ParticleHandle::SetTransform(Vector3 position, Quaternion rotation) {
    // A near-zero quaternion has no direction to normalise, so it is refused along with non-finite
    // values.
    if (!Finite(position) || !Finite(rotation) || glm::length(rotation) < 1e-6f) {
        Log::Error("softbody: handle transform is not finite; the handle stays where it was");
        return;
    }
    position_ = position;
    rotation_ = glm::normalize(rotation);
    // The first transform is also the start, so the handle does not sweep in from the world origin
    // during its first step.
    if (!hasTransform_) {
        startPosition_ = position_;
        startRotation_ = rotation_;
        hasTransform_ = true;
    }
}

bool ParticleHandle::AddParticle(int index, Vector3 worldPoint, float inverseMass) {
    // Written as a negated comparison so that NaN fails too.
    if (!(inverseMass >= 0.0f) || !std::isfinite(inverseMass)) {
        Log::Error("softbody: handle AddParticle: the inverse mass must be finite and not negative");
        return false;
    }
    return AddParticle(index, worldPoint);
}

bool ParticleHandle::AddParticle(int index, Vector3 worldPoint) {
    if (index < 0 || index >= static_cast<int>(placeOf_.size())) {
        Log::Error("softbody: handle AddParticle: particle " + std::to_string(index) +
                   " is not in the bound actor (" + std::to_string(placeOf_.size()) + " particles)");
        return false;
    }
    if (!Finite(worldPoint)) {
        Log::Error("softbody: handle AddParticle: the point must be finite");
        return false;
    }
    if (placeOf_[index] >= 0) return false;
    // A new grip starts the interpolation afresh, so the new point is exact from the first substep.
    startPosition_ = position_;
    startRotation_ = rotation_;
    placeOf_[index] = static_cast<int>(held_.size());
    const Actor* bound = solver_->GetActor(actor_);
    const Vector3 start = bound ? bound->Position(index) : worldPoint;
    // With the handle at (1, 0, 0) and unrotated, a point at (3, 0, 0) is stored as (2, 0, 0), and
    // Frame::Apply gives (3, 0, 0) back.
    held_.push_back({index, glm::inverse(rotation_) * (worldPoint - position_), start, true});
    return true;
}

bool ParticleHandle::RemoveParticle(int index) {
    if (!Holds(index)) return false;
    const int place = placeOf_[index];
    // The last entry fills the gap: removing 5 from 5, 8, 2 leaves 2, 8 and sets placeOf_[2] to 0.
    // The -1 is written last because, when the removed entry is itself the last, the line below
    // has just given it a place again.
    held_[place] = held_.back();
    placeOf_[held_[place].index] = place;
    held_.pop_back();
    placeOf_[index] = -1;
    return true;
}

void ParticleHandle::Clear() {
    for (const Held& h : held_)
        placeOf_[h.index] = -1;
    held_.clear();
}

bool ParticleHandle::Holds(int index) const {
    return index >= 0 && index < static_cast<int>(placeOf_.size()) && placeOf_[index] >= 0;
}

ParticleHandle::Frame ParticleHandle::FrameAt(float t) const {
    return {startPosition_ + (position_ - startPosition_) * t,
            glm::mat3_cast(glm::slerp(startRotation_, rotation_, t))};
}

void ParticleHandle::EndStep() {
    startPosition_ = position_;
    startRotation_ = rotation_;
}

} // namespace engine
