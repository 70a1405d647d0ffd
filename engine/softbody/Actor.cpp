/*
 * Gives one actor access to its slice of the particle arrays: local index i lives at first_ + i.
 * The Solver sets arrays_ and first_ when the actor joins it, so the accessors must not be used
 * before that. Single-particle reads and writes check the index and log a bad one, while the
 * initial positions and inverse masses stay in the actor for Reset.
 */
#include "engine/softbody/Actor.h"

#include "engine/base/Log.h"
#include "engine/softbody/detail/ParticleArrays.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace engine {

namespace {
// Rest speed as a share of the particle spacing per second.
constexpr float kRestSpeedPerSpacing = 1.0e-3f;
} // namespace

// The rest speed scales with the spacing: 0.1 gives 0.0001 units per second.
Actor::Actor(ActorKind kind, std::vector<Vector3> initialPositions, std::vector<float> initialInverseMasses,
             float spacing)
    : kind_(kind), initialPositions_(std::move(initialPositions)),
      initialInverseMasses_(std::move(initialInverseMasses)), spacing_(spacing),
      restSpeed_(kRestSpeedPerSpacing * spacing) {
    assert(initialPositions_.size() == initialInverseMasses_.size());
}

Actor::~Actor() = default;

std::span<const Vector3> Actor::Positions() const {
    // A view, not a copy: with first_ 100 and 20 particles it covers entries 100 to 119, and later
    // steps change what it shows.
    return {arrays_->positions.data() + first_, initialPositions_.size()};
}

bool Actor::ValidIndex(int index, const char* what) const {
    if (index >= 0 && index < ParticleCount()) return true;
    Log::Error(std::string("softbody: ") + what + ": particle " + std::to_string(index) + " is not in 0.." +
               std::to_string(ParticleCount() - 1));
    return false;
}

Vector3 Actor::Position(int index) const {
    if (!ValidIndex(index, "Position")) return Vector3(0.0f);
    return arrays_->positions[first_ + index];
}

Vector3 Actor::Velocity(int index) const {
    if (!ValidIndex(index, "Velocity")) return Vector3(0.0f);
    const auto& a = *arrays_;
    return {a.vx[first_ + index], a.vy[first_ + index], a.vz[first_ + index]};
}

bool Actor::SetVelocity(int index, Vector3 velocity) {
    if (!ValidIndex(index, "SetVelocity")) return false;
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        Log::Error("softbody: SetVelocity: the velocity is not finite; particle " + std::to_string(index) +
                   " keeps its own");
        return false;
    }
    auto& a = *arrays_;
    a.vx[first_ + index] = velocity.x;
    a.vy[first_ + index] = velocity.y;
    a.vz[first_ + index] = velocity.z;
    return true;
}

float Actor::InverseMass(int index) const {
    // A bad index reads as 0, the same value a pinned particle has.
    if (!ValidIndex(index, "InverseMass")) return 0.0f;
    return arrays_->inverseMasses[first_ + index];
}

bool Actor::SetInverseMass(int index, float inverseMass) {
    if (!ValidIndex(index, "SetInverseMass")) return false;
    // NaN fails the comparison, so the negated form refuses it too; positive infinity is left to
    // isfinite.
    if (!(inverseMass >= 0.0f) || !std::isfinite(inverseMass)) {
        Log::Error("softbody: SetInverseMass: give 0 (pinned) or a positive finite value");
        return false;
    }
    arrays_->inverseMasses[first_ + index] = inverseMass;
    return true;
}

void Actor::Reset() {
    auto& a = *arrays_;
    a.Place(first_, initialPositions_);
    // The constructor's equal lengths keep this copy inside the actor's own slice.
    std::copy(initialInverseMasses_.begin(), initialInverseMasses_.end(), a.inverseMasses.begin() + first_);
    ResetShape();
}

void Actor::EndSubstep(const detail::Substep&, const detail::ParticleView&) {}

void Actor::EndStep(float, const detail::ParticleView&) {}

} // namespace engine
