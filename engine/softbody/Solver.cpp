/*
 * Simulates soft bodies and sheets as particles in shared arrays, where each actor has one
 * contiguous range. Actors and handles live in reusable slots named by index and generation. A
 * step is cut into equal substeps: free particles move by their velocity, held ones are put on
 * their handles, constraints and tethers correct the positions, and the velocities take up those
 * corrections. Actors are stepped one after another through the same working members, which are
 * refilled for each. Parameters are edited in a pending copy and reach the simulation only after a
 * check.
 */
#include "engine/softbody/Solver.h"

#include "engine/base/Log.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/SoftSheet.h"
#include "engine/softbody/detail/Simd.h"
#include "engine/softbody/detail/Substep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr int kMostSubsteps = 1024;
// Tether lengths kept for this many grips (two fingers on a slime, a few slimes).
constexpr std::size_t kCachedTethers = 8;

// The name of the first value out of range, or null when all are usable.
const char* InvalidParameter(const SolverParameters& p) {
    if (!std::isfinite(p.gravity.x) || !std::isfinite(p.gravity.y) || !std::isfinite(p.gravity.z))
        return "gravity (must be finite)";
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(p.damping >= 0.0f && p.damping <= 1.0f)) return "damping (must be in 0..1)";
    if (p.substeps < 1 || p.substeps > kMostSubsteps) return "substeps (must be in 1..1024)";
    if (!(p.maxSubstepLength > 0.0f && p.maxSubstepLength <= 0.1f))
        return "maxSubstepLength (must be above 0 and at most 0.1 s)";
    // Step clamps its count between these two values, and std::clamp needs the lower limit not to
    // exceed the upper.
    if (p.maxSubstepsPerStep < p.substeps || p.maxSubstepsPerStep > kMostSubsteps)
        return "maxSubstepsPerStep (must be in substeps..1024)";
    // Infinite limits pass and leave that side open, since clamping to them changes no finite
    // position.
    for (int axis = 0; axis < 3; ++axis)
        if (!(p.bounds.min[axis] <= p.bounds.max[axis]))
            return "bounds (min may not exceed max, and neither may be NaN)";
    return nullptr;
}

} // namespace

// There is no earlier set to fall back on here, so one bad value replaces the whole set with the
// defaults.
Solver::Solver(const SolverParameters& parameters) : pending_(parameters) {
    if (const char* bad = InvalidParameter(parameters)) {
        Log::Error(std::string("softbody: solver parameter ") + bad + "; using the defaults");
        pending_ = SolverParameters{};
    }
    active_ = pending_;
}

Solver::~Solver() = default;

// Step reads active_ alone, so edits to pending_ have no effect until this succeeds. On refusal
// pending_ is overwritten with the active set: one bad field discards every edit made since the
// last success, and the next attempt starts from values that passed.
bool Solver::UpdateParameters() {
    if (const char* bad = InvalidParameter(pending_)) {
        Log::Error(std::string("softbody: solver parameter ") + bad + "; the parameters stay as they were");
        pending_ = active_;
        return false;
    }
    active_ = pending_;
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

// Takes ownership and gives the actor an id, its place in the shared arrays and the first empty
// slot. A null actor, which is what a refused def builds, yields a null id and changes nothing.
ActorId Solver::AddActor(std::unique_ptr<Actor> actor) {
    if (!actor) return {};
    auto free = std::find_if(actors_.begin(), actors_.end(), [](const ActorSlot& s) { return !s.actor; });
    if (free == actors_.end()) free = actors_.insert(actors_.end(), ActorSlot{});
    const ActorId id{static_cast<std::uint32_t>(free - actors_.begin()), free->generation};
    actor->id_ = id;
    actor->arrays_ = &particles_;
    // Read before Append: the new particles go at the end, so the old size is the index of the
    // first one.
    actor->first_ = static_cast<int>(particles_.positions.size());
    particles_.Append(actor->initialPositions_, actor->initialInverseMasses_);
    free->actor = std::move(actor);
    return id;
}

// Removes the actor's particles and closes the gap, so pointers and indices into the shared arrays
// from before the call no longer fit. An id that resolves to nothing is ignored.
void Solver::DestroyActor(ActorId id) {
    Actor* actor = GetActor(id);
    if (!actor) return;
    const int first = actor->first_;
    const int count = actor->ParticleCount();
    particles_.Erase(first, count);
    // Ranges behind the gap slide down. With ranges starting at 0, 100 and 150, destroying the
    // middle one of 50 particles moves the last start from 150 to 100.
    for (ActorSlot& slot : actors_)
        if (slot.actor && slot.actor->first_ > first) slot.actor->first_ -= count;
    // Handles outlive their actor: they are unbound here and keep their own ids.
    for (HandleSlot& slot : handles_)
        if (slot.handle && slot.handle->BoundActor() == id) slot.handle->SetActor({});
    ActorSlot& slot = actors_[id.slot];
    slot.actor.reset();
    // The raised generation outdates every copy of the old id. If slot 3 goes from generation 1 to
    // 2, an id of slot 3 and generation 1 finds nothing, even after a new actor moves in.
    ++slot.generation;
}

Actor* Solver::GetActor(ActorId id) {
    return const_cast<Actor*>(static_cast<const Solver*>(this)->GetActor(id));
}

// Null for a null id, a slot out of range or an outdated generation. The pointer should be fetched
// anew rather than kept, as DestroyActor frees the object.
const Actor* Solver::GetActor(ActorId id) const {
    if (id.IsNull() || id.slot >= actors_.size()) return nullptr;
    const ActorSlot& slot = actors_[id.slot];
    return slot.generation == id.generation ? slot.actor.get() : nullptr;
}

// The kind is tested before the cast, so the id of a sheet gives null here instead of a wrongly
// typed pointer.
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

// Reuses the first empty slot, which still carries the generation raised by DestroyHandle, so ids
// of the slot's former handle stay outdated.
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

// Advances every enabled actor by the frame time. Both results are cleared first, so a skipped
// step reports no substeps and no simulated time.
void Solver::Step(float deltaTime) {
    lastSubsteps_ = 0;
    lastSimulatedTime_ = 0.0f;
    if (deltaTime == 0.0f) return;
    // The negated test catches NaN along with negative times; zero has already returned without a
    // log line.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) {
        Log::Error("softbody: Step needs a finite frame time of 0 or more; the step is skipped");
        return;
    }
    // With a longest substep of 0.004 s, a frame of 0.01 s wants ceil(2.5) = 3 substeps. The clamp
    // is done in double before the cast, so a huge frame time cannot overflow the int.
    const double wanted = std::ceil(static_cast<double>(deltaTime) / active_.maxSubstepLength);
    const int substeps =
        static_cast<int>(std::clamp<double>(wanted, active_.substeps, active_.maxSubstepsPerStep));
    // When the count was capped, time is dropped rather than the substep lengthened. In the same
    // example with at most 2 substeps, 0.005 s is cut to 0.004 s, and only 0.008 s of the 0.01 s
    // is simulated.
    const float substepLength = std::min(deltaTime / substeps, active_.maxSubstepLength);

    for (ActorSlot& slot : actors_)
        if (slot.actor && slot.actor->Enabled()) StepActor(*slot.actor, substeps, substepLength);
    // Runs after all actors, because their substeps still read the handles' frames for this step.
    // Handles that are disabled or hold nothing are ended too.
    for (HandleSlot& slot : handles_)
        if (slot.handle) slot.handle->EndStep();
    lastSubsteps_ = substeps;
    lastSimulatedTime_ = substeps * substepLength;
}

// Collects the enabled handles that hold particles of this actor. frames_ and framesBefore_ run
// parallel to actorHandles_, so the same index means the same handle in all three.
void Solver::GatherHandles(const Actor& actor) {
    actorHandles_.clear();
    for (HandleSlot& slot : handles_)
        if (slot.handle && slot.handle->enabled_ && slot.handle->actor_ == actor.Id() &&
            !slot.handle->held_.empty())
            actorHandles_.push_back(slot.handle.get());
    frames_.resize(actorHandles_.size());
    framesBefore_.resize(actorHandles_.size());
}

// Flags the particles around each new grip and tells whether there is any. It must run before the
// first substep, while the particles are still where the step began.
bool Solver::MarkGripJumps(const Actor& actor, const detail::ParticleView& p) {
    bool any = false;
    nearJump_.assign(static_cast<std::size_t>(p.count), 0);
    for (std::size_t h = 0; h < actorHandles_.size(); ++h) {
        const ParticleHandle::Frame end = actorHandles_[h]->FrameAt(1.0f);
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            if (!held.gripping) continue;
            any = true;
            // What a jump drags along within the step lies about as far from it as the jump is long,
            // and a couple of neighbours further.
            const float reach = glm::distance(end.Apply(held.offset), held.gripStart) + 2.0f * actor.spacing_;
            // A jump of 0.5 with a spacing of 0.1 gives a reach of 0.7 around the grip's start.
            // Comparing squares spares a root per particle.
            const float reachSquared = reach * reach;
            for (int i = 0; i < p.count; ++i) {
                const Vector3 d = p.Position(i) - held.gripStart;
                if (glm::dot(d, d) < reachSquared) nearJump_[static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    return any;
}

void Solver::StepActor(Actor& actor, int substeps, float substepLength) {
    const int count = actor.ParticleCount();
    const int first = actor.first_;
    // A working copy for this step: held particles are set to 0 in it while inverseMasses keeps
    // the real value, so a particle that is let go is free again in the next step.
    float* w = particles_.solveInverseMasses.data() + first;
    std::copy_n(particles_.inverseMasses.data() + first, count, w);
    const detail::ParticleView p = particles_.View(first, count);
    float* previous[3] = {particles_.previousX.data() + first, particles_.previousY.data() + first,
                          particles_.previousZ.data() + first};

    GatherHandles(actor);
    actor.heldThisStep_ = !actorHandles_.empty();
    // The handles move held particles; the actor's constraints must not.
    for (const ParticleHandle* handle : actorHandles_)
        for (const ParticleHandle::Held& held : handle->held_)
            w[held.index] = 0.0f;
    const bool gripping = MarkGripJumps(actor, p);
    FindTetherAnchors(actor, p);

    const detail::Substep substep{substepLength};
    // Computed once, as all substeps are equally long. Gravity is already multiplied by the length
    // and is added straight to the velocity; the rest speed is squared to match the squared speed
    // it is compared with.
    const StageValues values{active_.gravity * substepLength, 1.0f - substep.ShareOfRate(active_.damping),
                             substepLength, 1.0f / substepLength, actor.restSpeed_ * actor.restSpeed_};
    // Each substep covers the handle's path from s / substeps to (s + 1) / substeps. With 4
    // substeps the first goes from 0 to 0.25 and the last ends exactly at 1.
    for (int s = 0; s < substeps; ++s) {
        const float t = static_cast<float>(s + 1) / static_cast<float>(substeps);
        for (std::size_t h = 0; h < actorHandles_.size(); ++h) {
            framesBefore_[h] =
                actorHandles_[h]->FrameAt(static_cast<float>(s) / static_cast<float>(substeps));
            frames_[h] = actorHandles_[h]->FrameAt(t);
        }
        Integrate(values, p, previous);
        // Held particles reach their new points before the constraints run, so their neighbours
        // are drawn to where the handle is now and not to where it was a substep ago.
        PinHeld(p, t);
        actor.SolveConstraints(substep, p);
        PullTowardsAnchors(p);
        // Pinned again so that held particles end on their points whatever the constraints did.
        PinHeld(p, t);
        // Called here for the fastest handle point, which limits the speeds near a jump.
        const float fastestPoint = MoveHeldAtPointSpeed(values, p);
        if (gripping)
            UpdateVelocitiesNearJumps(values, p, previous, nearJump_.data(), fastestPoint);
        else
            UpdateVelocities(values, p, previous);
        // The velocity update gave held particles the speed of their whole position change,
        // including the jump of a new grip. This puts the handle's own speed back.
        MoveHeldAtPointSpeed(values, p);
        KeepInBounds(p);
        actor.EndSubstep(substep, p);
    }
    actor.EndStep(substepLength * static_cast<float>(substeps), p);
    particles_.Publish(first, count);
    // The glide onto the handle's point lasts one step; from the next on, the particle follows the
    // point directly.
    for (ParticleHandle* handle : actorHandles_)
        for (ParticleHandle::Held& held : handle->held_)
            held.gripping = false;
}

namespace {

// The stages' loops take their arrays as parameters: only so does the compiler believe they do not
// overlap, and run several particles at a time. For the same reason they choose by masks of 0 or 1
// (m * a + (1 - m) * b is exactly a or b) rather than by branches.

PLIMMO_WIDE_LOOPS void IntegrateArrays(float* __restrict x, float* __restrict y, float* __restrict z,
                                       float* __restrict vx, float* __restrict vy, float* __restrict vz,
                                       float* __restrict px, float* __restrict py, float* __restrict pz,
                                       const float* __restrict w, int count, Vector3 gravityStep, float keep,
                                       float length) {
    for (int i = 0; i < count; ++i) {
        // Stored for fixed particles too, because their velocity is later taken from this
        // position.
        px[i] = x[i], py[i] = y[i], pz[i] = z[i];
        const float m = w[i] > 0.0f ? 1.0f : 0.0f;
        // Gravity is added before damping, and the position then moves by the new velocity, not
        // the old one.
        const float nx = (vx[i] + gravityStep.x) * keep;
        const float ny = (vy[i] + gravityStep.y) * keep;
        const float nz = (vz[i] + gravityStep.z) * keep;
        vx[i] = m * nx + (1.0f - m) * vx[i];
        vy[i] = m * ny + (1.0f - m) * vy[i];
        vz[i] = m * nz + (1.0f - m) * vz[i];
        x[i] += m * nx * length;
        y[i] += m * ny * length;
        z[i] += m * nz * length;
    }
}

// A moving particle keeps its integrated velocity plus what the constraints added; deriving it from
// the whole position change instead would round small velocities to whole steps of the positions'
// precision, which damping could then never wear down (a slow, endless drift). A fixed particle moves
// as it was put.
PLIMMO_WIDE_LOOPS void UpdateVelocityArrays(const float* __restrict x, const float* __restrict y,
                                            const float* __restrict z, float* __restrict vx,
                                            float* __restrict vy, float* __restrict vz,
                                            const float* __restrict px, const float* __restrict py,
                                            const float* __restrict pz, const float* __restrict w, int count,
                                            float length, float inverseLength, float restSpeedSquared) {
    for (int i = 0; i < count; ++i) {
        const float fx = (x[i] - px[i]) * inverseLength;
        const float fy = (y[i] - py[i]) * inverseLength;
        const float fz = (z[i] - pz[i]) * inverseLength;
        // The velocity must still be the integrated one, since the predicted position is rebuilt
        // from it. From 0 at speed 2 over 0.01 s the prediction is 0.02; if constraints leave the
        // particle at 0.015, the correction of -0.005 times 100 gives 1.5.
        const float mx = vx[i] + (x[i] - (px[i] + vx[i] * length)) * inverseLength;
        const float my = vy[i] + (y[i] - (py[i] + vy[i] * length)) * inverseLength;
        const float mz = vz[i] + (z[i] - (pz[i] + vz[i] * length)) * inverseLength;
        const float m = w[i] > 0.0f ? 1.0f : 0.0f;
        // A free particle slower than the rest speed is stopped, though its position stays
        // corrected. The mask is 0 for fixed particles, which take the plain position change
        // below.
        const float going = mx * mx + my * my + mz * mz < restSpeedSquared ? 0.0f : m;
        vx[i] = going * mx + (1.0f - m) * fx;
        vy[i] = going * my + (1.0f - m) * fy;
        vz[i] = going * mz + (1.0f - m) * fz;
    }
}

// Slime sticks to glass: a particle that reaches a wall stops there. Stopping only its speed into the
// wall would let a thrown slime skate along the edge and rebound round the view for seconds.
PLIMMO_WIDE_LOOPS void KeepArraysInBounds(float* __restrict x, float* __restrict y, float* __restrict z,
                                          float* __restrict vx, float* __restrict vy, float* __restrict vz,
                                          const float* __restrict w, int count, Vector3 low, Vector3 high) {
    for (int i = 0; i < count; ++i) {
        const float cx = std::min(std::max(x[i], low.x), high.x);
        const float cy = std::min(std::max(y[i], low.y), high.y);
        const float cz = std::min(std::max(z[i], low.z), high.z);
        const float outside = std::abs(cx - x[i]) + std::abs(cy - y[i]) + std::abs(cz - z[i]);
        // 1 only for a free particle that the clamp moved. Fixed and held ones may lie outside the
        // bounds, and a particle exactly on a wall keeps its velocity.
        const float h = (w[i] > 0.0f ? 1.0f : 0.0f) * (outside > 0.0f ? 1.0f : 0.0f);
        x[i] = h * cx + (1.0f - h) * x[i];
        y[i] = h * cy + (1.0f - h) * y[i];
        z[i] = h * cz + (1.0f - h) * z[i];
        vx[i] *= 1.0f - h;
        vy[i] *= 1.0f - h;
        vz[i] *= 1.0f - h;
    }
}

// Each free particle no further from the anchor than its longest times `slack`.
PLIMMO_WIDE_LOOPS void TetherArrays(float* __restrict x, float* __restrict y, float* __restrict z,
                                    const float* __restrict w, const float* __restrict longest, float slack,
                                    int count, Vector3 anchor) {
    for (int i = 0; i < count; ++i) {
        const float dx = x[i] - anchor.x, dy = y[i] - anchor.y, dz = z[i] - anchor.z;
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Tethers only pull inwards: a particle within its length has nothing over and stays put.
        // At distance 1.375 with a length of 1.1 and slack 1, 0.275 is over, the pull is 0.2, and
        // the particle lands at 1.1.
        const float over = length - longest[i] * slack;
        const float pull =
            (w[i] > 0.0f ? 1.0f : 0.0f) * (over > 0.0f ? over / std::max(length, 1.0e-12f) : 0.0f);
        x[i] -= dx * pull;
        y[i] -= dy * pull;
        z[i] -= dz * pull;
    }
}

} // namespace

void Solver::Integrate(const StageValues& s, const detail::ParticleView& p, float* const previous[3]) {
    IntegrateArrays(p.x, p.y, p.z, p.vx, p.vy, p.vz, previous[0], previous[1], previous[2], p.w, p.count,
                    s.gravityStep, s.keep, s.length);
}

// A new grip is led from where the particle was to the handle's point in equal shares. With the
// handle still, 0.8 away and 4 substeps, it is moved to 0.2, 0.4, 0.6 and then 0.8.
void Solver::PinHeld(const detail::ParticleView& p, float t) const {
    for (std::size_t h = 0; h < actorHandles_.size(); ++h)
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            const Vector3 point = frames_[h].Apply(held.offset);
            p.SetPosition(held.index, held.gripping ? held.gripStart + (point - held.gripStart) * t : point);
        }
}

// Takes the speed from the handle's two frames around the substep, so turning counts as well as
// moving, but the glide of a new grip does not. Returns the largest speed, or 0 when nothing is
// held.
float Solver::MoveHeldAtPointSpeed(const StageValues& s, const detail::ParticleView& p) const {
    float fastest = 0.0f;
    for (std::size_t h = 0; h < actorHandles_.size(); ++h)
        for (const ParticleHandle::Held& held : actorHandles_[h]->held_) {
            const Vector3 speed =
                (frames_[h].Apply(held.offset) - framesBefore_[h].Apply(held.offset)) * s.inverseLength;
            p.SetVelocity(held.index, speed);
            fastest = std::max(fastest, glm::length(speed));
        }
    return fastest;
}

void Solver::UpdateVelocities(const StageValues& s, const detail::ParticleView& p, float* const previous[3]) {
    UpdateVelocityArrays(p.x, p.y, p.z, p.vx, p.vy, p.vz, previous[0], previous[1], previous[2], p.w, p.count,
                         s.length, s.inverseLength, s.restSpeedSquared);
}

void Solver::UpdateVelocitiesNearJumps(const StageValues& s, const detail::ParticleView& p,
                                       float* const previous[3], const std::uint8_t* nearJump,
                                       float handleSpeed) {
    // Speeds after integration but before the constraints' share is added, so this must be read
    // ahead of UpdateVelocities.
    std::vector<float>& before = scratch_;
    before.resize(static_cast<std::size_t>(p.count));
    for (int i = 0; i < p.count; ++i)
        before[i] = glm::length(p.Velocity(i));
    UpdateVelocities(s, p, previous);
    // While a grip jumps onto its point the slime round it follows in place: the jump adds no more speed
    // than the handles have, or a tap would throw the slime.
    for (int i = 0; i < p.count; ++i) {
        if (!nearJump[i] || p.w[i] <= 0.0f) continue;
        const Vector3 v = p.Velocity(i);
        // A particle at speed 0.5 beside a handle moving at 1 may leave with at most 1.5. If the
        // constraints drove it to 6, it is scaled to 1.5 and keeps its direction. The strict
        // comparison below also keeps a speed of 0 out of the division.
        const float limit = before[i] + handleSpeed;
        const float speedSquared = glm::dot(v, v);
        if (speedSquared > limit * limit) p.SetVelocity(i, v * (limit / std::sqrt(speedSquared)));
    }
}

void Solver::KeepInBounds(const detail::ParticleView& p) const {
    KeepArraysInBounds(p.x, p.y, p.z, p.vx, p.vy, p.vz, p.w, p.count, active_.bounds.min, active_.bounds.max);
}

// Prepares the tethers for a whole step. For an actor without tethers the list stays empty, and
// PullTowardsAnchors then does nothing.
void Solver::FindTetherAnchors(const Actor& actor, const detail::ParticleView& p) {
    anchors_.clear();
    if (actor.tetherStretch_ <= 0.0f) return;
    const std::span<const Vector3> rest = actor.InitialPositions();
    for (const ParticleHandle* handle : actorHandles_) {
        // The grip's middle: the held particle nearest the handle.
        int anchor = -1;
        // GatherHandles lets through only handles that hold something, so there is a particle to
        // compare.
        float nearest = std::numeric_limits<float>::max();
        for (const ParticleHandle::Held& held : handle->held_) {
            const float d = glm::distance(p.Position(held.index), handle->Position());
            if (d < nearest) nearest = d, anchor = held.index;
        }
        // The key holds the actor's full id with its generation, so lengths measured for a
        // destroyed actor are not taken for a new one in the same slot.
        auto cached = std::find_if(tethers_.begin(), tethers_.end(), [&](const Tether& t) {
            return t.actor == actor.Id() && t.anchor == anchor;
        });
        if (cached == tethers_.end()) {
            // Lengths as made, measured once per grip: a finger keeps its middle particle while it holds.
            if (tethers_.size() >= kCachedTethers) tethers_.erase(tethers_.begin());
            Tether t{actor.Id(), anchor, std::vector<float>(rest.size())};
            // The stretch factor is already included: a particle made 2 away from the anchor gets
            // a length of 2.2 at a factor of 1.1.
            for (std::size_t i = 0; i < rest.size(); ++i)
                t.longest[i] = glm::distance(rest[i], rest[anchor]) * actor.tetherStretch_;
            tethers_.push_back(std::move(t));
            cached = tethers_.end() - 1;
        }
        anchors_.push_back(static_cast<std::size_t>(cached - tethers_.begin()));
    }
    // Grips pulled further apart than they were as made stretch the sheet between them: every tether
    // gives as much, or the grips would tear the sheet in two where their tethers meet.
    tetherSlack_ = 1.0f;
    for (std::size_t a = 0; a < anchors_.size(); ++a)
        for (std::size_t b = a + 1; b < anchors_.size(); ++b) {
            const int i = tethers_[anchors_[a]].anchor, j = tethers_[anchors_[b]].anchor;
            const float made = glm::distance(rest[i], rest[j]);
            // Two grips made 2 apart and now 3 apart give a slack of 1.5, which lets a tether of
            // 1.1 reach 1.65. Grips sharing one anchor have a made distance of 0 and are passed
            // over. The positions are those at the start of the step.
            if (made > 0.0f)
                tetherSlack_ = std::max(tetherSlack_, glm::distance(p.Position(i), p.Position(j)) / made);
        }
}

// Each grip's tethers are applied in turn, so a later one acts on what the earlier left. It runs
// before the velocity update, so the pull also changes the particles' speed. The anchors are held
// particles with inverse mass 0 and do not move.
void Solver::PullTowardsAnchors(const detail::ParticleView& p) const {
    for (std::size_t t : anchors_) {
        const Tether& tether = tethers_[t];
        TetherArrays(p.x, p.y, p.z, p.w, tether.longest.data(), tetherSlack_, p.count,
                     p.Position(tether.anchor));
    }
}

} // namespace engine
