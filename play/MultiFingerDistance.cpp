/*
 * Runs one slime's grabbing against the solver. Set-up collects the model, the handles and the
 * actor; a routine then records the rest positions and opens grabbing; from there FrameStep pins
 * and tears, places the sprinkles, pulls loose particles back and sets the gravity, in that order.
 * The steps share two lists, AddedParts for pinned particles and ToReturn for loose ones on their
 * way home. A particle number indexes OriginalPos and the body's positions alike, so both must
 * describe the same body. The recipe pushes change solver values or limits that later steps read.
 */
#include "play/MultiFingerDistance.h"

#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/softbody/Actor.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/Solver.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace plimmo {

namespace {

constexpr const char* kModelTag = "ModelTag";
// The part of the damping range the water value spans: 0.9 at full water, 0.9999999 at none (the
// single-precision sum lands exactly there).
constexpr float kDampingSpan = 0.099999905f;
constexpr float kTiltScale = 5.0f;
constexpr float kTiltDepth = -0.02f;

engine::Vector2 Xy(const engine::Vector3& v) {
    return {v.x, v.y};
}

} // namespace

// ---- set-up

void MultiFingerDistance::OnEnable() {
    ForceInitializeforNetwork();
}

// The tag is searched only when there is no app root; a root without a model leads to the warning,
// not to the search. A repeated call rebuilds anchor from the current handles.
void MultiFingerDistance::ForceInitializeforNetwork() {
    WModel* model = nullptr;
    if (PlimmoApp* root = app())
        model = root->GetModel<WModel>();
    else if (engine::GameObject* tagged = world().FindWithTag(kModelTag))
        model = tagged->GetComponent<WModel>();
    model_ = model;
    if (model)
        Handler = model->FingerHandler;
    else
        engine::Log::Warning(
            "MultiFingerDistance on \"" + gameObject().name() +
            "\": no world model (app root or object tagged \"ModelTag\"); the handles set on "
            "the slime are kept");
    actor = gameObject().GetComponent<engine::ParticleActor>();
    // anchor stays index for index with Handler: an empty handle gets an empty entry instead of
    // being skipped, because GrabAndTear pairs Handler[i] with anchor[i]. For handles A, none, B a
    // skipped entry would leave B without an anchor.
    anchor.clear();
    for (const auto& handle : Handler)
        anchor.emplace_back(handle ? &handle->gameObject() : nullptr);
    ResetLists();
}

// With the handles dropped, a later FrameStep gathers no grips. ForceInitializeforNetwork can
// fetch them from the model again, but it does not enable the actor.
void MultiFingerDistance::ForceEndit() {
    ResetLists();
    anchor.clear();
    Handler.clear();
    if (actor) actor->SetEnabled(false);
}

// The reserved size doubles as a marker: FrameStep compares it with the body's particle count and
// comes back here when the two differ. Without a body it is 0, so the lists get their real size on
// the first frame that has one.
void MultiFingerDistance::ResetLists() {
    const engine::Actor* body = Body();
    const int count = body ? body->ParticleCount() : 0;
    AddedParts.Reserve(count);
    ToReturn.Reserve(count);
    grips_.clear();
    grips_.reserve(Handler.size());
}

// Replaces the whole parameter set. Called after PushWaterParameters it would wipe the damping and
// gravity written there; called after the grab routine has begun it would set
// keepRenderablePositions to whatever SolverSettings holds.
void MultiFingerDistance::TakeSolverSettings() {
    engine::Solver* solver = SolverOfActor();
    if (!solver) return;
    solver->Parameters() = SolverSettings;
    if (!solver->UpdateParameters())
        engine::Log::Warning("MultiFingerDistance on \"" + gameObject().name() +
                             "\": the solver refused the slime's settings; it keeps the ones it had");
}

// ---- the grab routine

void MultiFingerDistance::InitializePlimmo() {
    StartRoutine(GrabRoutine());
}

// Grabbing opens after the rest positions are taken, since the tear test measures against them.
// ShouldIComeBack is overwritten at the end, so a value set on the template does not outlast this
// routine.
engine::Routine MultiFingerDistance::GrabRoutine() {
    if (engine::Solver* solver = SolverOfActor()) {
        solver->Parameters().keepRenderablePositions = true;
        solver->UpdateParameters();
    }
    co_await engine::NextFrame{};
    engine::Actor* body = Body();
    if (body) TakeRestPositions(*body);
    HaveSprinkles = !SprinkleTemplates.empty();
    if (HaveSprinkles && body) MakeSprinkles(*body);
    youhavefreedom = true;
    ShouldIComeBack = ThisSlimeType == SlimeType::FullScreen;
}

// Takes a copy, so the rest shape stands still while the solver moves the body.
void MultiFingerDistance::TakeRestPositions(const engine::Actor& body) {
    const auto positions = body.Positions();
    OriginalPos.assign(positions.begin(), positions.end());
}

void MultiFingerDistance::MakeSprinkles(engine::Actor& body) {
    const int count = body.ParticleCount();
    // Whole division: 100 particles give 4 pieces, and fewer than 22 give none.
    const int pieces = count / kParticlesPerSprinkle;
    const int kinds = static_cast<int>(SprinkleTemplates.size());
    engine::Random& dice = Dice();
    std::vector<std::uint8_t> carrying(static_cast<std::size_t>(count), 0);
    sprinklesHolder.clear();
    tempList.clear();
    bool missingReported = false;
    for (int j = 0; j < pieces; ++j) {
        const int kind = dice.Range(0, kinds);
        const engine::Template& sprinkle = SprinkleTemplates[static_cast<std::size_t>(kind)];
        if (sprinkle.empty()) {
            if (!missingReported)
                engine::Log::Warning("MultiFingerDistance: sprinkle kind " + std::to_string(kind) +
                                     " has no template; its pieces are left out");
            missingReported = true;
            // A piece left out claims no particle and adds nothing to either list, so the slime
            // simply ends up with fewer pieces.
            continue;
        }
        const int turn = dice.Range(0, 360);
        engine::GameObject* piece = world().Instantiate(sprinkle, &gameObject());
        if (!piece) continue;
        piece->transform().SetRotation(engine::math::Euler(0.0f, 0.0f, static_cast<float>(turn)));
        const bool multiColour = static_cast<std::size_t>(kind) < MultiCol_Arr.size() && MultiCol_Arr[kind];
        auto* renderer = piece->GetComponentInChildren<engine::RendererComponent>(true);
        if (multiColour) {
            const engine::Color colour = dice.ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f);
            if (renderer) renderer->material()->SetColor(colour);
        } else if (renderer && static_cast<std::size_t>(kind) < SprinkleColor_Arr.size()) {
            renderer->material()->SetColor(SprinkleColor_Arr[static_cast<std::size_t>(kind)]);
        }
        int particle = dice.Range(0, count);
        // Draws again until a free particle turns up, so no two pieces ride on the same one. The
        // loop can end because there are far fewer pieces than particles, at most one in 22.
        while (carrying[static_cast<std::size_t>(particle)])
            particle = dice.Range(0, count);
        carrying[static_cast<std::size_t>(particle)] = 1;
        // Both lists grow together, after every step that can skip a piece; MoveSprinkles relies
        // on entry j of one belonging to entry j of the other.
        sprinklesHolder.emplace_back(piece);
        tempList.push_back(particle);
    }
}

// ---- the per-frame step

void MultiFingerDistance::FrameStep() {
    engine::Actor* body = Body();
    if (!body) return;
    // The actor's particles were made after the enable (its component woke later than this one).
    if (AddedParts.capacity() != body->ParticleCount()) ResetLists();
    // Runs before PullBack, so a particle torn loose now gets its return velocity in the same
    // frame, and one just grabbed has left ToReturn before velocities are written.
    if (youhavefreedom) GrabAndTear(*body);
    if (HaveSprinkles) MoveSprinkles(*body);
    if (ShouldIComeBack) PullBack(*body);
    PlimmoApp* root = app();
    const engine::Input* input = world().Service<engine::Input>();
    if (root && youhavefreedom && input && input->GetMouseButtonUp(0) && root->AudioManager)
        root->AudioManager->StopLooped();
    ApplyTilt(root != nullptr);
}

void MultiFingerDistance::GrabAndTear(engine::Actor& body) {
    grips_.clear();
    for (std::size_t i = 0; i < Handler.size(); ++i) {
        engine::ParticleHandleComponent* handle = Handler[i].get();
        engine::GameObject* anchorObject = i < anchor.size() ? anchor[i].get() : nullptr;
        // A handle bound to another slime holds that slime's particle numbers, not ours.
        if (!handle || !anchorObject || handle->actor() != actor) continue;
        grips_.push_back({handle, Xy(anchorObject->transform().position()), handle->enabled()});
    }
    const auto positions = body.Positions();
    // The shorter length bounds the loop: until rest positions are recorded it is 0 and no
    // particle is tested.
    const int count = static_cast<int>(std::min(positions.size(), OriginalPos.size()));
    const bool springy = ShouldIComeBack;
    // Squared distances against squared limits: the same answers without a square root per test. A
    // negative radius reaches nothing and a negative stretch tears everything, as plain distances would.
    const float reach2 = anchorRadius > 0.0f ? anchorRadius * anchorRadius : -1.0f;
    // With a StrechDistance of 1.8 the limit is 3.24: a particle (1.5, 1.0) away from rest gives
    // 3.25 and tears, one at (1.5, 0.9) gives 3.06 and holds.
    const float stretch2 = StrechDistance >= 0.0f ? StrechDistance * StrechDistance : -1.0f;
    for (int p = 0; p < count; ++p) {
        const engine::Vector3& position = positions[static_cast<std::size_t>(p)];
        const engine::Vector2 xy = Xy(position);
        const engine::Vector2 fromRest = xy - Xy(OriginalPos[static_cast<std::size_t>(p)]);
        const bool torn = glm::dot(fromRest, fromRest) > stretch2;
        // A particle of inverse mass 0 is part of the slime's fixed frame (a sheet's border): a finger
        // would carry it off, and nothing would bring it back. Asked only of a particle a finger reaches
        // (most are out of reach), as it stood before this particle's grips: held, it is not fixed.
        enum class Fixed { No, Yes, Unknown } fixed = AddedParts.Contains(p) ? Fixed::No : Fixed::Unknown;
        for (Grip& grip : grips_) {
            const engine::Vector2 toAnchor = xy - grip.point;
            if (glm::dot(toAnchor, toAnchor) < reach2 && grip.enabled && !AddedParts.Contains(p)) {
                if (fixed == Fixed::Unknown) fixed = body.InverseMass(p) <= 0.0f ? Fixed::Yes : Fixed::No;
                if (fixed == Fixed::No) {
                    // A pinned particle must not stay in ToReturn, or PullBack would keep giving
                    // it a velocity towards rest while the finger holds it.
                    if (springy) ToReturn.Remove(p);
                    AddedParts.Add(p);
                    // x and y stay the particle's own, so a grab does not pull it to the centre of
                    // the finger.
                    wsPos = engine::Vector3(position.x, position.y, PushIn ? PushDistance : position.z);
                    grip.handle->AddParticle(p, wsPos, body.InverseMass(p));
                }
            }
            // Tested after the grab and for every gathered grip, disabled ones too. A particle
            // that is in reach but overstretched may be added above and is taken off again here,
            // so it ends the pass pinned to none of them.
            if (torn) {
                grip.handle->RemoveParticle(p);
                AddedParts.Remove(p);
                if (springy) ToReturn.Add(p);
            }
        }
    }
}

void MultiFingerDistance::MoveSprinkles(const engine::Actor& body) {
    const auto positions = body.Positions();
    const std::size_t pieces = std::min(sprinklesHolder.size(), tempList.size());
    for (std::size_t j = 0; j < pieces; ++j) {
        engine::GameObject* piece = sprinklesHolder[j].get();
        const int particle = tempList[j];
        if (piece && particle >= 0 && static_cast<std::size_t>(particle) < positions.size())
            piece->transform().SetPosition(positions[static_cast<std::size_t>(particle)]);
    }
}

void MultiFingerDistance::PullBack(engine::Actor& body) {
    const auto positions = body.Positions();
    // Entries are not removed on arrival; near rest the offset, and with it the velocity, shrinks
    // towards zero.
    for (int p : ToReturn) {
        if (static_cast<std::size_t>(p) >= OriginalPos.size() ||
            static_cast<std::size_t>(p) >= positions.size())
            continue;
        direction = OriginalPos[static_cast<std::size_t>(p)] - positions[static_cast<std::size_t>(p)];
        // The speed grows with the distance: at SpeedOfReturn 2 a particle 1.5 from rest gets
        // speed 3, and at 0.5 from rest speed 1.
        const engine::Vector3 velocity = direction * SpeedOfReturn;
        velos[0] = engine::Vector4(velocity, 0.0f);
        body.SetVelocity(p, velocity);
    }
}

void MultiFingerDistance::ApplyTilt(bool hasRoot) {
    // Without an app root (the match scene) the gravity stays as the solver has it.
    if (!hasRoot) return;
    engine::Solver* solver = SolverOfActor();
    if (!solver) return;
    // Zero unless tilt is in use, so under an app root a slime without tilt has its gravity
    // cleared each frame.
    engine::Vector3 gravity(0.0f);
    const engine::Input* input = world().Service<engine::Input>();
    if (model_ && model_->UseAcceleration && input) {
        const engine::Vector3 a = input->acceleration();
        // An acceleration of (0.5, -1, 0) at gravityMultiplier 0.5 gives (1.25, -2.5, -0.05); the
        // device's own z is not used.
        gravity = engine::Vector3(a.x, a.y, kTiltDepth) * kTiltScale * gravityMultiplier;
        NewGravity = gravity;
    }
    solver->Parameters().gravity = gravity;
    solver->UpdateParameters();
}

// ---- release and reset

void MultiFingerDistance::ClearDistance() {
    if (!youhavefreedom) return;
    if (ShouldIComeBack) {
        for (int p : AddedParts)
            ToReturn.Add(p);
    } else if (const engine::Actor* body = Body()) {
        TakeRestPositions(*body);
    }
    AddedParts.Clear();
}

void MultiFingerDistance::ResetCloth() {
    engine::Actor* body = Body();
    if (!body) return;
    actor->Reset();
    // Read after the actor's reset, so the rest shape is the initial one and not the shape just
    // left.
    TakeRestPositions(*body);
    ToReturn.Clear();
    AddedParts.Clear();
}

// ---- the recipe

void MultiFingerDistance::PushWaterParameters(float W) {
    gravityMultiplier = W / 100.0f;
    engine::Solver* solver = SolverOfActor();
    if (!solver) return;
    solver->Parameters().gravity *= W / 100.0f;
    solver->Parameters().damping = 0.9f + std::abs(W - 100.0f) / 100.0f * kDampingSpan;
    solver->UpdateParameters();
}

void MultiFingerDistance::PushGlueParameters(float G) {
    // Runs from 0.05 at G = 0 to 4 at G = 100; 50 gives 2.025. More glue lets the slime stretch
    // further before it tears.
    StrechDistance = 0.05f + G / 100.0f * 3.95f;
}

void MultiFingerDistance::PushBoraxParameters(float B) {
    // Runs from 0.1 at B = 0 to 10 at B = 100; 50 gives 5.05. The lower end stays above zero, so a
    // springy slime still creeps back.
    SpeedOfReturn = 0.1f + B / 100.0f * 9.9f;
}

float MultiFingerDistance::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    // The result is not clamped to the target range, and fromMin and fromMax must differ.
    // Remap(50, 0, 100, 0.05, 4) gives 2.025.
    return toMin + (from - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

// ---- look-ups

engine::Actor* MultiFingerDistance::Body() const {
    return actor ? actor->actor() : nullptr;
}

engine::Solver* MultiFingerDistance::SolverOfActor() const {
    // The actor is asked for its solver only once it has a body, so callers test one pointer for
    // both cases.
    return Body() ? &actor->solver() : nullptr;
}

engine::Random& MultiFingerDistance::Dice() {
    engine::Random* shared = world().Service<engine::Random>();
    return shared ? *shared : ownRandom_;
}

} // namespace plimmo
