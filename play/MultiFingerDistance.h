#pragma once
// MultiFingerDistance: turns the fingers into grabs on one soft-body slime. Each frame it pins the
// particles that come within `anchorRadius` (in x and y) of an enabled finger handle to that handle
// (except fixed ones, of inverse mass 0: a sheet's border stays where the slime was made),
// tears loose a particle dragged further than `StrechDistance` from its rest position, and, on a
// springy slime (FullScreen), pulls loose particles back towards rest with a velocity; a Shape slime
// keeps the shape it was pulled into and makes it the rest shape at each release. The recipe pushes
// (glue, water, borax) set the tear distance, the damping and tilt gravity, and the return speed.
// Sprinkle pieces ride on particles drawn at random.
//
// Sits on the slime's object beside its engine::ParticleActor; made with the slime instance and
// destroyed with it. The finger handles are the world model's (WModel::FingerHandler).
//   OnEnable     (and ForceInitializeforNetwork) takes the world model, the handles and the actor, and
//                empties the lists.
//   LateUpdate   the grab step (FrameStep), after every Update and after the finger handles
//                (MultipleHandlerinput) have followed this frame's touches: see kExecutionOrder.
// Grabbing starts one frame after InitializePlimmo(); until then the step pins and tears nothing.
// Positions are the world positions the solver reports; grab and tear distances use x and y only.

#include "core/PlimmoElement.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/softbody/SolverParameters.h"
#include "engine/time/Random.h"
#include "play/ParticleList.h"

#include <array>
#include <vector>

namespace engine {
class Actor;
class GameObject;
class ParticleActor;
class ParticleHandleComponent;
class Solver;
} // namespace engine

namespace plimmo {

class WModel;

class MultiFingerDistance : public PlimmoElement {
public:
    enum class SlimeType { FullScreen = 0, Shape = 1 };

    // After MultipleHandlerinput (which moves the handles) and before the sprinkle movers and the
    // finger sounds.
    static constexpr int kExecutionOrder = -100;
    // One sprinkle piece per this many particles.
    static constexpr int kParticlesPerSprinkle = 22;

    // ---- set on the template
    SlimeType ThisSlimeType = SlimeType::FullScreen;
    std::vector<engine::Ref<engine::ParticleHandleComponent>> Handler;
    // One entry per sprinkle kind; an empty template is a kind without one (its pieces are not made).
    std::vector<engine::Template> SprinkleTemplates;
    std::vector<engine::Color> SprinkleColor_Arr;
    // Per kind: a random colour for each piece instead of the kind's colour.
    std::vector<bool> MultiCol_Arr;
    float anchorRadius = 0.5f;
    float StrechDistance = 1.8f;
    // World z at which grabbed particles are pinned.
    float PushDistance = 1.2f;
    // Pin grabbed particles at PushDistance (a thin sheet is pressed in under the finger). A body's
    // template turns it off: its particles fill the slime's whole depth, and pinning all of them at one z
    // would squash the body flat under the finger and leave them there; a body is held at the depth of
    // each particle instead, and moves only across the screen.
    bool PushIn = true;
    float SpeedOfReturn = 1.0f;
    // Springy: set by the grab routine, true for a FullScreen slime.
    bool ShouldIComeBack = false;
    // The solver values this slime is made for. The world has one solver for whatever slime is shown,
    // so the build writes every one of them (TakeSolverSettings) before a record's recipe pushes.
    engine::SolverParameters SolverSettings;

    // ---- state
    engine::Ref<engine::ParticleActor> actor;
    std::vector<engine::Ref<engine::GameObject>> sprinklesHolder;
    // The handle objects whose transforms the fingers move, in the order of Handler.
    std::vector<engine::Ref<engine::GameObject>> anchor;
    // Rest position of each particle.
    std::vector<engine::Vector3> OriginalPos;
    // Particles pinned now.
    ParticleList AddedParts;
    // The particle each sprinkle piece rides on, in the order of sprinklesHolder.
    std::vector<int> tempList;
    bool HaveSprinkles = false;
    // Grabbing allowed (set by the grab routine).
    bool youhavefreedom = false;
    // Particles being pulled back (springy slimes); they stay until grabbed again or a reset.
    ParticleList ToReturn;
    float gravityMultiplier = 1.0f;
    // Scratch of the last pin point, tilt gravity, return velocity and return direction.
    engine::Vector3 wsPos{0.0f};
    engine::Vector3 NewGravity{0.0f};
    std::array<engine::Vector4, 1> velos{};
    engine::Vector3 direction{0.0f};

    int ExecutionOrder() const override { return kExecutionOrder; }

    // What OnEnable does; the match scene calls it after it has set the slime up.
    void ForceInitializeforNetwork();
    // Lets go of everything and disables the actor: the slime stops simulating and cannot be grabbed.
    void ForceEndit();
    // Writes SolverSettings to the solver and applies them: nothing of the slime shown before (its
    // recipe's damping, say) carries over. Called by the build, before the recipe pushes.
    void TakeSolverSettings();
    // Starts the grab routine: rest positions and sprinkles one frame later, then grabbing.
    void InitializePlimmo();
    // A finger was lifted: springy slimes pull every grabbed particle back, a Shape slime takes its
    // current shape as the rest shape. Only once grabbing is allowed.
    void ClearDistance();
    // Back to the initial shape, nothing grabbed or returning.
    void ResetCloth();

    // Recipe values 0..100.
    void PushWaterParameters(float W);
    void PushGlueParameters(float G);
    void PushBoraxParameters(float B);

    // toMin + (from - fromMin) / (fromMax - fromMin) * (toMax - toMin).
    static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);

    // The grab step of one frame (what LateUpdate runs).
    void FrameStep();

protected:
    void OnEnable() override;
    void LateUpdate() override { FrameStep(); }

private:
    engine::Routine GrabRoutine();
    void MakeSprinkles(engine::Actor& body);
    void GrabAndTear(engine::Actor& body);
    void MoveSprinkles(const engine::Actor& body);
    void PullBack(engine::Actor& body);
    void ApplyTilt(bool hasRoot);
    void ResetLists();
    void TakeRestPositions(const engine::Actor& body);
    engine::Actor* Body() const;
    engine::Solver* SolverOfActor() const;
    engine::Random& Dice();

    engine::Ref<WModel> model_;
    // Per frame: the usable handles with their anchor points, gathered before the particle loop.
    struct Grip {
        engine::ParticleHandleComponent* handle;
        engine::Vector2 point;
        bool enabled;
    };
    std::vector<Grip> grips_;
    // Draws when the world has no Random service.
    engine::Random ownRandom_;
};

} // namespace plimmo
