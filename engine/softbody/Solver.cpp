#include "engine/softbody/Solver.h"

#include "engine/base/Log.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftSheet.h"
#include "engine/softbody/detail/Substep.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr int kMostSubsteps = 1024;

// The name of the first value out of range, or null when all are usable.
const char* InvalidParameter(const SolverParameters& p) {
    if (!std::isfinite(p.gravity.x) || !std::isfinite(p.gravity.y) || !std::isfinite(p.gravity.z))
        return "gravity (must be finite)";
    if (!(p.damping >= 0.0f && p.damping <= 1.0f)) return "damping (must be in 0..1)";
    if (p.substeps < 1 || p.substeps > kMostSubsteps) return "substeps (must be in 1..1024)";
    if (!(p.maxSubstepLength > 0.0f && p.maxSubstepLength <= 0.1f))
        return "maxSubstepLength (must be above 0 and at most 0.1 s)";
    if (p.maxSubstepsPerStep < p.substeps || p.maxSubstepsPerStep > kMostSubsteps)
        return "maxSubstepsPerStep (must be in substeps..1024)";
    for (int axis = 0; axis < 3; ++axis)
        if (!(p.bounds.min[axis] <= p.bounds.max[axis]))
            return "bounds (min may not exceed max, and neither may be NaN)";
    return nullptr;
}

} // namespace

Solver::Solver(const SolverParameters& parameters) : pending_(parameters) {
    if (const char* bad = InvalidParameter(parameters)) {
        Log::Error(std::string("softbody: solver parameter ") + bad + "; using the defaults");
        pending_ = SolverParameters{};
    }
    active_ = pending_;
    particles_.keepRenderable = active_.keepRenderablePositions;
}

Solver::~Solver() = default;

bool Solver::UpdateParameters() {
    if (const char* bad = InvalidParameter(pending_)) {
        Log::Error(std::string("softbody: solver parameter ") + bad + "; the parameters stay as they were");
        pending_ = active_;
        return false;
    }
    if (pending_.keepRenderablePositions && !active_.keepRenderablePositions)
        particles_.renderable = particles_.positions;
    active_ = pending_;
    particles_.keepRenderable = active_.keepRenderablePositions;
    return true;
}

bool Solver::SetParameters(const SolverParameters& parameters) {
    pending_ = parameters;
    return UpdateParameters();
}

ActorId Solver::CreateBody(const SoftBodyDef& def) {
    return AddActor(SoftBody::Build(def));
}

ActorId Solver::CreateSheet(const SoftSheetDef& def) {
    return AddActor(SoftSheet::Build(def));
}

ActorId Solver::AddActor(std::unique_ptr<Actor> actor) {
    if (!actor) return {};
    auto free = std::find_if(actors_.begin(), actors_.end(), [](const ActorSlot& s) { return !s.actor; });
    if (free == actors_.end()) free = actors_.insert(actors_.end(), ActorSlot{});
    const ActorId id{static_cast<std::uint32_t>(free - actors_.begin()), free->generation};
    actor->id_ = id;
    actor->arrays_ = &particles_;
    actor->first_ = static_cast<int>(particles_.positions.size());
    particles_.Append(actor->initialPositions_, actor->initialInverseMasses_);
    free->actor = std::move(actor);
    return id;
}

void Solver::DestroyActor(ActorId id) {
    Actor* actor = GetActor(id);
    if (!actor) return;
    const int first = actor->first_;
    const int count = actor->ParticleCount();
    particles_.Erase(first, count);
    for (ActorSlot& slot : actors_)
        if (slot.actor && slot.actor->first_ > first) slot.actor->first_ -= count;
    for (HandleSlot& slot : handles_)
        if (slot.handle && slot.handle->BoundActor() == id) slot.handle->SetActor({});
    ActorSlot& slot = actors_[id.slot];
    slot.actor.reset();
    ++slot.generation;
}

Actor* Solver::GetActor(ActorId id) {
    return const_cast<Actor*>(static_cast<const Solver*>(this)->GetActor(id));
}

const Actor* Solver::GetActor(ActorId id) const {
    if (id.IsNull() || id.slot >= actors_.size()) return nullptr;
    const ActorSlot& slot = actors_[id.slot];
    return slot.generation == id.generation ? slot.actor.get() : nullptr;
}

SoftBody* Solver::GetBody(ActorId id) {
    Actor* actor = GetActor(id);
    return actor && actor->Kind() == ActorKind::Body ? static_cast<SoftBody*>(actor) : nullptr;
}

SoftSheet* Solver::GetSheet(ActorId id) {
    Actor* actor = GetActor(id);
    return actor && actor->Kind() == ActorKind::Sheet ? static_cast<SoftSheet*>(actor) : nullptr;
}

int Solver::ActorCount() const {
    return static_cast<int>(
        std::count_if(actors_.begin(), actors_.end(), [](const ActorSlot& s) { return s.actor != nullptr; }));
}

HandleId Solver::CreateHandle(ActorId actor) {
    auto free = std::find_if(handles_.begin(), handles_.end(), [](const HandleSlot& s) { return !s.handle; });
    if (free == handles_.end()) free = handles_.insert(handles_.end(), HandleSlot{});
    const HandleId id{static_cast<std::uint32_t>(free - handles_.begin()), free->generation};
    free->handle = std::make_unique<ParticleHandle>(*this, id);
    free->handle->SetActor(actor);
    return id;
}

void Solver::DestroyHandle(HandleId id) {
    if (!GetHandle(id)) return;
    HandleSlot& slot = handles_[id.slot];
    slot.handle.reset();
    ++slot.generation;
}

ParticleHandle* Solver::GetHandle(HandleId id) {
    if (id.IsNull() || id.slot >= handles_.size()) return nullptr;
    HandleSlot& slot = handles_[id.slot];
    return slot.generation == id.generation ? slot.handle.get() : nullptr;
}

void Solver::Step(float deltaTime) {
    lastSubsteps_ = 0;
    lastSimulatedTime_ = 0.0f;
    if (deltaTime == 0.0f) return;
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) {
        Log::Error("softbody: Step needs a finite frame time of 0 or more; the step is skipped");
        return;
    }
    const double wanted = std::ceil(static_cast<double>(deltaTime) / active_.maxSubstepLength);
    const int substeps =
        static_cast<int>(std::clamp<double>(wanted, active_.substeps, active_.maxSubstepsPerStep));
    const float substepLength = std::min(deltaTime / substeps, active_.maxSubstepLength);

    for (ActorSlot& slot : actors_)
        if (slot.actor && slot.actor->Enabled()) StepActor(*slot.actor, substeps, substepLength);
    for (HandleSlot& slot : handles_)
        if (slot.handle) slot.handle->EndStep();
    if (active_.keepRenderablePositions) particles_.renderable = particles_.positions;
    lastSubsteps_ = substeps;
    lastSimulatedTime_ = substeps * substepLength;
}

void Solver::GatherHandles(const Actor& actor) {
    actorHandles_.clear();
    for (HandleSlot& slot : handles_)
        if (slot.handle && slot.handle->enabled_ && slot.handle->actor_ == actor.Id() &&
            !slot.handle->held_.empty())
            actorHandles_.push_back(slot.handle.get());
    frames_.resize(actorHandles_.size());
    framesBefore_.resize(actorHandles_.size());
}

bool Solver::MarkGripJumps(const Actor& actor, const Vector3* x) {
    bool any = false;
    const int count = actor.ParticleCount();
    nearJump_.assign(static_cast<std::size_t>(count), 0);
    for (std::size_t h = 0; h < actorHandles_.size(); ++h) {
        const ParticleHandle::Frame end = actorHandles_[h]->FrameAt(1.0f);
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            if (!held.gripping) continue;
            any = true;
            // What a jump drags along within the step lies about as far from it as the jump is long,
            // and a couple of neighbours further.
            const float reach = glm::distance(end.Apply(held.offset), held.gripStart) + 2.0f * actor.spacing_;
            const float reachSquared = reach * reach;
            for (int i = 0; i < count; ++i) {
                const Vector3 d = x[i] - held.gripStart;
                if (glm::dot(d, d) < reachSquared) nearJump_[static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    return any;
}

void Solver::StepActor(Actor& actor, int substeps, float substepLength) {
    const int count = actor.ParticleCount();
    Vector3* x = particles_.positions.data() + actor.first_;
    Vector3* previous = particles_.previous.data() + actor.first_;
    Vector3* v = particles_.velocities.data() + actor.first_;
    float* w = particles_.solveInverseMasses.data() + actor.first_;
    std::copy_n(particles_.inverseMasses.data() + actor.first_, count, w);

    GatherHandles(actor);
    // The handles move held particles; the actor's constraints must not.
    for (const ParticleHandle* handle : actorHandles_)
        for (const ParticleHandle::Held& held : handle->held_)
            w[held.index] = 0.0f;
    const bool gripping = MarkGripJumps(actor, x);

    const detail::Substep substep{substepLength};
    const StageValues values{count,
                             active_.gravity * substepLength,
                             1.0f - substep.ShareOfRate(active_.damping),
                             substepLength,
                             1.0f / substepLength,
                             actor.restSpeed_ * actor.restSpeed_};
    for (int s = 0; s < substeps; ++s) {
        const float t = static_cast<float>(s + 1) / static_cast<float>(substeps);
        for (std::size_t h = 0; h < actorHandles_.size(); ++h) {
            framesBefore_[h] =
                actorHandles_[h]->FrameAt(static_cast<float>(s) / static_cast<float>(substeps));
            frames_[h] = actorHandles_[h]->FrameAt(t);
        }
        Integrate(values, x, previous, v, w);
        PinHeld(x, t);
        actor.SolveConstraints(substep, x, w);
        PinHeld(x, t);
        const float fastestPoint = MoveHeldAtPointSpeed(values, v);
        UpdateVelocities(values, x, previous, v, w, gripping ? nearJump_.data() : nullptr, fastestPoint);
        MoveHeldAtPointSpeed(values, v);
        KeepInBounds(values, x, v, w);
        actor.EndSubstep(substep, x);
    }
    actor.EndStep(substepLength * static_cast<float>(substeps), x, v, w);
    for (ParticleHandle* handle : actorHandles_)
        for (ParticleHandle::Held& held : handle->held_)
            held.gripping = false;
}

void Solver::Integrate(const StageValues& s, Vector3* x, Vector3* previous, Vector3* v, const float* w) {
    for (int i = 0; i < s.count; ++i) {
        previous[i] = x[i];
        if (w[i] > 0.0f) {
            v[i].x = (v[i].x + s.gravityStep.x) * s.keep;
            v[i].y = (v[i].y + s.gravityStep.y) * s.keep;
            v[i].z = (v[i].z + s.gravityStep.z) * s.keep;
            x[i].x += v[i].x * s.length;
            x[i].y += v[i].y * s.length;
            x[i].z += v[i].z * s.length;
        }
    }
}

void Solver::PinHeld(Vector3* x, float t) const {
    for (std::size_t h = 0; h < actorHandles_.size(); ++h)
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            const Vector3 point = frames_[h].Apply(held.offset);
            x[held.index] = held.gripping ? held.gripStart + (point - held.gripStart) * t : point;
        }
}

float Solver::MoveHeldAtPointSpeed(const StageValues& s, Vector3* v) const {
    float fastest = 0.0f;
    for (std::size_t h = 0; h < actorHandles_.size(); ++h)
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            const Vector3 speed =
                (frames_[h].Apply(held.offset) - framesBefore_[h].Apply(held.offset)) * s.inverseLength;
            v[held.index] = speed;
            fastest = std::max(fastest, glm::length(speed));
        }
    return fastest;
}

void Solver::UpdateVelocities(const StageValues& s, const Vector3* x, const Vector3* previous, Vector3* v,
                              const float* w, const std::uint8_t* nearJump, float handleSpeed) {
    // A moving particle keeps its integrated velocity plus what the constraints added; deriving it
    // from the whole position change instead would round small velocities to whole steps of the
    // positions' precision, which damping could then never wear down (a slow, endless drift).
    for (int i = 0; i < s.count; ++i) {
        Vector3& vi = v[i];
        if (w[i] > 0.0f) {
            const float before = glm::length(vi);
            vi.x += (x[i].x - (previous[i].x + vi.x * s.length)) * s.inverseLength;
            vi.y += (x[i].y - (previous[i].y + vi.y * s.length)) * s.inverseLength;
            vi.z += (x[i].z - (previous[i].z + vi.z * s.length)) * s.inverseLength;
            const float after = glm::dot(vi, vi);
            if (after < s.restSpeedSquared) {
                vi = Vector3(0.0f);
            } else if (nearJump && nearJump[i]) {
                // While a grip jumps onto its point the slime round it follows in place: the jump adds
                // no more speed than the handles have, or a tap would throw the slime.
                const float limit = before + handleSpeed;
                if (after > limit * limit) vi *= limit / std::sqrt(after);
            }
        } else {
            vi.x = (x[i].x - previous[i].x) * s.inverseLength;
            vi.y = (x[i].y - previous[i].y) * s.inverseLength;
            vi.z = (x[i].z - previous[i].z) * s.inverseLength;
        }
    }
}

void Solver::KeepInBounds(const StageValues& s, Vector3* x, Vector3* v, const float* w) const {
    const BoundsBox& b = active_.bounds;
    for (int i = 0; i < s.count; ++i) {
        if (w[i] <= 0.0f) continue;
        const Vector3 inside = glm::clamp(x[i], b.min, b.max);
        if (inside == x[i]) continue;
        // Slime sticks to glass: a particle that reaches a wall stops there. Stopping only its speed into
        // the wall would let a thrown slime skate along the edge and rebound round the view for seconds.
        x[i] = inside;
        v[i] = Vector3(0.0f);
    }
}

} // namespace engine
