/*
 * Drives the soft body solver through its public calls and checks how damping scales with time,
 * how parameters are taken or refused, how a frame is cut into substeps, and how particles,
 * handles, actors and walls behave. A test builds a Solver, creates a sheet or a body, fetches the
 * actor or handle by the id it got back, and then calls Step with a frame time. Parameters exist
 * as a draft that callers edit and an active set that Step uses. Several expected numbers follow
 * from the solver's default parameters, so changing a default can break a test that never names
 * it.
 */
#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"
#include "engine/softbody/SoftSheet.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::softbodytest;

// Without gravity, damping is the one parameter these tests vary that changes speed. The fields
// not set here, such as substeps and bounds, keep their defaults.
SolverParameters Weightless(float damping) {
    SolverParameters p;
    p.gravity = Vector3(0.0f);
    p.damping = damping;
    return p;
}

// Six by six gives 36 particles with indices 0 to 35, and later tests depend on it: 36 is the
// first refused index, and frame % 36 walks over the whole sheet. It spans one unit around its
// position, so particle 0 starts at (-0.5, -0.5, 0).
SoftSheetDef SmallSheet() {
    SoftSheetDef def;
    def.columns = 6;
    def.rows = 6;
    def.size = Vector2(1.0f, 1.0f);
    return def;
}

// One velocity for the whole actor moves it without stretching it, so the speed read afterwards
// shows damping and not the sheet's own springiness.
void Push(Actor& actor, Vector3 velocity) {
    for (int i = 0; i < actor.ParticleCount(); ++i)
        actor.SetVelocity(i, velocity);
}

// damping is the share of speed lost in a second, so keptAfterOneSecond is 1 - damping whatever
// frameTime is: 0.9 keeps 0.1.
struct DampingCase {
    const char* name;
    float damping;
    float frameTime;
    float keptAfterOneSecond;
};

// The cases register under Shares/SolverDamping, which is why the plain TEST below can use the
// suite name SolverDamping without mixing two fixture classes in one suite.
class SolverDamping : public ::testing::TestWithParam<DampingCase> {};

TEST_P(SolverDamping, LosesTheGivenShareOfVelocityPerSecondAtAnyFrameRate) {
    Solver solver(Weightless(GetParam().damping));
    Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    Push(sheet, Vector3(2.0f, 0.0f, 0.0f));
    // Dividing by a rounded 1/60 need not give exactly 60, and a bare cast would turn 59.99 into
    // 59 frames, so the quotient is rounded first.
    const int frames = static_cast<int>(std::lround(1.0f / GetParam().frameTime));
    for (int f = 0; f < frames; ++f)
        solver.Step(GetParam().frameTime);

    const float kept = GetParam().keptAfterOneSecond;
    // The tolerance is one percent of the expected speed, with a floor for the case that expects
    // zero. Half damping must land within 0.01 of 1.0; 0.9999999 leaves about 2.4e-7 of the 2.0,
    // inside the floor of 2e-6.
    for (int i = 0; i < sheet.ParticleCount(); ++i)
        ASSERT_NEAR(sheet.Velocity(i).x, 2.0f * kept, 2.0f * std::max(kept * 0.01f, 1e-6f))
            << "particle " << i;
}

// Equal shares are tried at different frame rates because a loss taken per step instead of per
// second could be right at 60 Hz and wrong at 15. The names become part of the test names, so they
// must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Shares, SolverDamping,
                         ::testing::Values(DampingCase{"NoneAt60Hz", 0.0f, 1.0f / 60.0f, 1.0f},
                                           DampingCase{"HalfAt60Hz", 0.5f, 1.0f / 60.0f, 0.5f},
                                           DampingCase{"HalfAt15Hz", 0.5f, 1.0f / 15.0f, 0.5f},
                                           DampingCase{"LivelyAt60Hz", 0.9f, 1.0f / 60.0f, 0.1f},
                                           DampingCase{"LivelyAt30Hz", 0.9f, 1.0f / 30.0f, 0.1f},
                                           DampingCase{"DryAt60Hz", 0.9999999f, 1.0f / 60.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverDamping, NearlyFullDampingStopsTheSlimeWithinAFewFrames) {
    Solver solver(Weightless(0.9999999f));
    Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    Push(sheet, Vector3(0.0f, 3.0f, 0.0f));
    for (int f = 0; f < 10; ++f)
        solver.Step(1.0f / 60.0f);
    // Ten frames are a sixth of a second. About 1.2e-7 is kept per second, and its sixth root is
    // about 0.07, so roughly 0.21 of the 3.0 remains, under the limit of 0.3.
    EXPECT_LT(std::fabs(sheet.Velocity(0).y), 3.0f * 0.1f);
}

TEST(SolverParameters, TakeEffectOnlyWhenUpdated) {
    Solver solver(Weightless(0.0f));
    const Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    // This edits the draft alone. The step that follows still runs with zero gravity, so the sheet
    // must not move at all, which is why the positions are compared exactly.
    solver.Parameters().gravity = Vector3(0.0f, -10.0f, 0.0f);
    solver.Step(0.1f);
    EXPECT_EQ(sheet.Position(0), sheet.InitialPositions()[0]);

    EXPECT_TRUE(solver.UpdateParameters());
    EXPECT_EQ(solver.ActiveParameters().gravity, Vector3(0.0f, -10.0f, 0.0f));
    solver.Step(0.1f);
    // Falling freely at 10 for 0.1 seconds covers at least 0.5 * 10 * 0.01 = 0.05, so 0.04 leaves
    // room for the integration method yet still fails if gravity was not taken over.
    EXPECT_LT(sheet.Position(0).y, sheet.InitialPositions()[0].y - 0.04f);
}

// label names the test and has to be unique, while name is the text expected in the log line and
// repeats, as with the three damping cases.
struct BadParameter {
    const char* label;
    const char* name;
    // Makes a single field invalid in an otherwise valid draft, so a refusal can only come from
    // that field. Lambdas without captures convert to this plain function pointer.
    void (*spoil)(SolverParameters&);
};

class SolverBadParameter : public ::testing::TestWithParam<BadParameter> {};

TEST_P(SolverBadParameter, IsRefusedWithALineNamingItAndTheOldValuesStay) {
    Solver solver(Weightless(0.3f));
    GetParam().spoil(solver.Parameters());
    LogCapture log;
    EXPECT_FALSE(solver.UpdateParameters());
    EXPECT_TRUE(log.Contains(GetParam().name));
    EXPECT_EQ(solver.ActiveParameters().damping, 0.3f);
    EXPECT_EQ(solver.ActiveParameters().gravity, Vector3(0.0f));
    // A refusal also puts the draft back to the active values. In the damping cases the draft held
    // 1.01, -0.1 or NaN a moment ago; if that stayed, the next update of an unrelated field would
    // be refused too.
    EXPECT_EQ(solver.Parameters().damping, 0.3f);
}

// NaN needs its own cases because each ordered comparison with it is false: a check written as
// "below 0 or above 1" would let it through. The limit of 2 substeps per step is invalid only
// against the default of 4 substeps, so that case tests two fields against each other.
INSTANTIATE_TEST_SUITE_P(
    EveryParameter, SolverBadParameter,
    ::testing::Values(
        BadParameter{"InfiniteGravity", "gravity", [](SolverParameters& p) { p.gravity.y = INFINITY; }},
        BadParameter{"DampingAboveOne", "damping", [](SolverParameters& p) { p.damping = 1.01f; }},
        BadParameter{"NegativeDamping", "damping", [](SolverParameters& p) { p.damping = -0.1f; }},
        BadParameter{"NanDamping", "damping", [](SolverParameters& p) { p.damping = NAN; }},
        BadParameter{"NoSubsteps", "substeps", [](SolverParameters& p) { p.substeps = 0; }},
        BadParameter{"ZeroSubstepLength", "maxSubstepLength",
                     [](SolverParameters& p) { p.maxSubstepLength = 0.0f; }},
        BadParameter{"SubstepLimitBelowSubsteps", "maxSubstepsPerStep",
                     [](SolverParameters& p) { p.maxSubstepsPerStep = 2; }},
        BadParameter{"BoundsInsideOut", "bounds",
                     [](SolverParameters& p) { p.bounds.min.y = 1.0f, p.bounds.max.y = 0.0f; }},
        BadParameter{"NanBounds", "bounds", [](SolverParameters& p) { p.bounds.max.z = NAN; }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SolverParameters, SetReplacesEveryValueAtOnceSoNothingOfTheLastSlimeStays) {
    Solver solver;
    solver.Parameters().damping = 0.99f;
    solver.Parameters().gravity = Vector3(3.0f, 0.0f, 0.0f);
    solver.Parameters().substeps = 8;
    solver.Parameters().bounds.max = Vector3(1.0f);
    ASSERT_TRUE(solver.UpdateParameters());

    // A fresh struct carries the defaults in the fields left alone, so gravity, substeps and
    // bounds must return to them. Merging only the changed damping into the active set would leave
    // the sideways gravity and the 8 substeps behind.
    SolverParameters fresh;
    fresh.damping = 0.9f;
    EXPECT_TRUE(solver.SetParameters(fresh));
    const SolverParameters& active = solver.ActiveParameters();
    EXPECT_EQ(active.damping, 0.9f);
    EXPECT_EQ(active.gravity, SolverParameters{}.gravity);
    EXPECT_EQ(active.substeps, SolverParameters{}.substeps);
    EXPECT_EQ(active.bounds.max, SolverParameters{}.bounds.max);
    // SetParameters writes the draft as well as the active set. With a stale draft, a later
    // UpdateParameters would bring 0.99 back.
    EXPECT_EQ(solver.Parameters().damping, 0.9f);

    fresh.damping = 2.0f;
    LogCapture log;
    EXPECT_FALSE(solver.SetParameters(fresh));
    EXPECT_TRUE(log.Contains("damping"));
    EXPECT_EQ(solver.ActiveParameters().damping, 0.9f);
}

// Zero is a silent no-op, while a negative or NaN frame time logs one line per call, hence the
// count of 2. The default gravity is in force here, so an unmoved particle shows that no time was
// simulated.
TEST(SolverStep, IgnoresABadFrameTimeWithALogLine) {
    Solver solver;
    const Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    LogCapture log;
    solver.Step(0.0f);
    EXPECT_TRUE(log.Lines().empty());
    solver.Step(-0.1f);
    solver.Step(NAN);
    EXPECT_EQ(log.Count("frame time"), 2);
    EXPECT_EQ(sheet.Position(0), sheet.InitialPositions()[0]);
}

struct FrameCase {
    const char* name;
    float frameTime;
    int substeps;
    float simulated;
};

class SolverSubsteps : public ::testing::TestWithParam<FrameCase> {};

// The expected counts fit at least 4 substeps, at most 1/120 second each, and at most 32 per step.
// A 1/60 frame needs just 2 but gets 4; 1/15 gives 8; 0.2 gives 24. A whole second would need 120,
// so it stops at 32, simulates 32/120, about 0.27 seconds, and drops the rest.
TEST_P(SolverSubsteps, SplitALongFrameIntoBoundedSubstepsAndDropTimeOnlyPastTheLimit) {
    Solver solver;
    solver.CreateSheet(SmallSheet());
    solver.Step(GetParam().frameTime);
    EXPECT_EQ(solver.LastSubstepCount(), GetParam().substeps);
    EXPECT_NEAR(solver.LastSimulatedTime(), GetParam().simulated, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SolverSubsteps,
                         ::testing::Values(FrameCase{"Sixtieth", 1.0f / 60.0f, 4, 1.0f / 60.0f},
                                           FrameCase{"ShortFrame", 1.0f / 240.0f, 4, 1.0f / 240.0f},
                                           FrameCase{"Fifteenth", 1.0f / 15.0f, 8, 1.0f / 15.0f},
                                           FrameCase{"FifthOfASecond", 0.2f, 24, 0.2f},
                                           FrameCase{"WholeSecond", 1.0f, 32, 32.0f / 120.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolverStep, SurvivesOneSecondFramesWithAFlungHandle) {
    Solver solver(Weightless(0.5f));
    const TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 6);
    SoftBodyDef def;
    def.vertices = sphere.vertices;
    def.triangles = sphere.triangles;
    def.particleSpacing = 0.3f;
    def.plasticCreep = 0.5f;
    const ActorId id = solver.CreateBody(def);
    Actor& body = *solver.GetActor(id);
    Stir(body, 20.0f);
    ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(id));
    // The handle is put on particle 0 before taking it, so the two coincide and the first pull
    // comes from the jump in the loop, not from an offset left at the start.
    handle.SetTransform(body.Position(0), glm::identity<Quaternion>());
    handle.AddParticle(0, body.Position(0), 0.0f);
    for (int frame = 0; frame < 20; ++frame) {
        // The target jumps ten units between x = -5 and x = 5 on alternate frames and turns by one
        // radian each time. The limit of 10 below leaves the body room around a target 5 units
        // out, but catches a solver that gains energy.
        handle.SetTransform(Vector3(frame % 2 ? 5.0f : -5.0f, 0.0f, 0.0f),
                            glm::angleAxis(frame * 1.0f, Vector3(0, 1, 0)));
        solver.Step(1.0f);
        ASSERT_TRUE(AllFinite(body.Positions())) << "frame " << frame;
        ASSERT_LT(LargestDistanceFrom(body.Positions(), Vector3(0.0f)), 10.0f) << "frame " << frame;
    }
}

// Both solvers get the same calls in the same order, mixing a body, a sheet, a handle and uneven
// frame times, so that state left uninitialised or an order that varies between runs has many
// chances to show.
TEST(SolverStep, GivesTheSameParticlesForTheSameInputs) {
    auto run = [](Solver& solver) {
        const TriangleMesh box = TriangleMesh::RoundedBox(Vector3(1.0f, 0.5f, 0.5f), 0.2f, 4);
        SoftBodyDef def;
        def.vertices = box.vertices;
        def.triangles = box.triangles;
        def.particleSpacing = 0.25f;
        def.plasticCreep = 0.8f;
        const ActorId body = solver.CreateBody(def);
        const ActorId sheet = solver.CreateSheet(SmallSheet());
        Stir(*solver.GetActor(body), 1.0f);
        ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(body));
        handle.SetTransform(Vector3(1.0f, 0.0f, 0.0f), glm::identity<Quaternion>());
        for (int i = 0; i < solver.GetActor(body)->ParticleCount(); i += 7)
            handle.AddParticle(i, solver.GetActor(body)->Position(i), 0.0f);
        for (int frame = 0; frame < 120; ++frame) {
            // Frame 0 repeats the transform set before the particles were added, so the drag
            // starts without a jump. By frame 119 the handle has moved 1.19 units and turned 2.38
            // radians.
            handle.SetTransform(Vector3(1.0f + frame * 0.01f, 0.0f, 0.0f),
                                glm::angleAxis(frame * 0.02f, Vector3(0, 0, 1)));
            solver.GetActor(sheet)->SetVelocity(frame % 36, Vector3(0.0f, 0.0f, 1.0f));
            // Frames 0, 3, 6 and so on last 1/20 second and the others 1/60, so the number of
            // substeps changes along the way, 6 against 4 with the default limits.
            solver.Step(frame % 3 ? 1.0f / 60.0f : 1.0f / 20.0f);
        }
        return std::vector<Vector3>(solver.GetActor(body)->Positions().begin(),
                                    solver.GetActor(body)->Positions().end());
    };
    Solver first, second;
    const std::vector<Vector3> a = run(first);
    const std::vector<Vector3> b = run(second);
    ASSERT_EQ(a.size(), b.size());
    // Bytes are compared, not values within a tolerance, since the promise is identical results.
    // The sizes are asserted equal first because memcmp would otherwise read past the shorter
    // array.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vector3)), 0);
    // Two bodies that never moved would also be equal, so this makes sure something happened. The
    // literal id is the one the first solver gave its first actor, so the body has to be created
    // before the sheet.
    EXPECT_GT(LargestMove(a, first.GetActor(ActorId{0, 1})->InitialPositions()), 0.1f);
}

TEST(SolverParticles, APinnedParticleStaysPutWhateverPullsOnIt) {
    SolverParameters p;
    p.damping = 0.2f;
    Solver solver(p);
    const TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 6);
    SoftBodyDef def;
    def.vertices = sphere.vertices;
    def.triangles = sphere.triangles;
    def.particleSpacing = 0.3f;
    def.plasticCreep = 1.0f;
    const ActorId id = solver.CreateBody(def);
    Actor& body = *solver.GetActor(id);
    const int pinned = body.ParticleCount() / 2;
    // An inverse mass of zero means infinite mass: no force or correction can move the particle.
    ASSERT_TRUE(body.SetInverseMass(pinned, 0.0f));
    const Vector3 where = body.Position(pinned);
    ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(id));
    handle.SetTransform(Vector3(0.0f), glm::identity<Quaternion>());
    handle.AddParticle(0, body.Position(0), 0.0f);
    for (int frame = 0; frame < 120; ++frame) {
        handle.SetTransform(Vector3(0.0f, frame * 0.02f, 0.0f), glm::identity<Quaternion>());
        // The velocity is set again every frame; if it were followed, the pin would drift 0.05
        // units a frame. Together with gravity and the rising handle this covers three ways to
        // move it, and the position is still compared exactly.
        body.SetVelocity(pinned, Vector3(3.0f, 0.0f, 0.0f));
        solver.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(body.Position(pinned), where);
    // The rest of it was pulled and hangs around the pin.
    EXPECT_GT(LargestMove(body.Positions(), body.InitialPositions()), 1.0f);
}

// Four refused writes and one read out of range give the five log lines. The bad read returns a
// zero vector instead of failing, and the refused writes leave velocity 0 and inverse mass 1 as
// they were.
TEST(SolverParticles, RefusesBadIndicesAndValuesWithALogLine) {
    Solver solver;
    Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    LogCapture log;
    EXPECT_FALSE(sheet.SetVelocity(36, Vector3(1.0f)));
    EXPECT_FALSE(sheet.SetVelocity(-1, Vector3(1.0f)));
    EXPECT_FALSE(sheet.SetVelocity(0, Vector3(NAN, 0.0f, 0.0f)));
    EXPECT_FALSE(sheet.SetInverseMass(0, -1.0f));
    EXPECT_EQ(sheet.Position(99), Vector3(0.0f));
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(sheet.Velocity(0), Vector3(0.0f));
    EXPECT_EQ(sheet.InverseMass(0), 1.0f);
}

// The middle sheet of three is destroyed because that is where bookkeeping goes wrong: the
// particles and the handle of the last one must still be its own afterwards.
TEST(SolverActors, DestroyingOneLeavesTheOthersParticlesAndHandlesIntact) {
    Solver solver(Weightless(0.0f));
    SoftSheetDef def = SmallSheet();
    const ActorId a = solver.CreateSheet(def);
    def.position = Vector3(5.0f, 0.0f, 0.0f);
    const ActorId b = solver.CreateSheet(def);
    def.position = Vector3(10.0f, 0.0f, 0.0f);
    const ActorId c = solver.CreateSheet(def);
    solver.GetActor(c)->SetVelocity(3, Vector3(0.0f, 0.0f, 1.0f));
    const HandleId onB = solver.CreateHandle(b);
    const HandleId onC = solver.CreateHandle(c);
    solver.GetHandle(onB)->SetTransform(Vector3(5.0f, 0.0f, 0.0f), glm::identity<Quaternion>());
    solver.GetHandle(onB)->AddParticle(0, Vector3(5.0f, 0.0f, 0.0f), 0.0f);
    ParticleHandle& handleC = *solver.GetHandle(onC);
    handleC.SetTransform(Vector3(10.0f, 0.0f, 0.0f), glm::identity<Quaternion>());
    // The target is a world position, not an offset from the handle: with the handle at x = 10,
    // the particle is expected at (10, 0, 2) after the step, not at x = 20.
    handleC.AddParticle(35, Vector3(10.0f, 0.0f, 2.0f), 0.0f);

    solver.DestroyActor(b);
    EXPECT_EQ(solver.GetActor(b), nullptr);
    EXPECT_EQ(solver.ActorCount(), 2);
    EXPECT_EQ(solver.GetHandle(onB)->HeldCount(), 0);
    EXPECT_FALSE(solver.GetHandle(onB)->Active());
    const Actor& sheetC = *solver.GetActor(c);
    EXPECT_EQ(sheetC.Position(0), Vector3(10.0f - 0.5f, -0.5f, 0.0f));
    EXPECT_EQ(sheetC.Velocity(3), Vector3(0.0f, 0.0f, 1.0f));

    solver.Step(1.0f / 60.0f);
    EXPECT_NEAR(glm::distance(sheetC.Position(35), Vector3(10.0f, 0.0f, 2.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(solver.GetActor(a)->Position(0), Vector3(-0.5f, -0.5f, 0.0f));

    // A new actor may take the freed slot; the old id still names nothing.
    def.position = Vector3(20.0f, 0.0f, 0.0f);
    const ActorId d = solver.CreateSheet(def);
    // With the slot reused, the slot number alone cannot tell b from d. The rest of the id must
    // differ, or the stale id would reach the new sheet.
    EXPECT_EQ(d.slot, b.slot);
    EXPECT_EQ(solver.GetActor(b), nullptr);
    ASSERT_NE(solver.GetActor(d), nullptr);
    solver.Step(1.0f / 60.0f);
    EXPECT_EQ(solver.GetActor(d)->Position(0), Vector3(20.0f - 0.5f, -0.5f, 0.0f));
    // The held corner itself is 2 units from the centre, so 2.5 allows the sheet to hang around it
    // but not to be flung away by the neighbour's coming and going. sheetC was fetched before the
    // new sheet was created, so actor references must survive that too.
    EXPECT_LT(LargestDistanceFrom(sheetC.Positions(), Vector3(10.0f, 0.0f, 0.0f)), 2.5f);
    EXPECT_NEAR(glm::distance(sheetC.Position(35), Vector3(10.0f, 0.0f, 2.0f)), 0.0f, 1e-5f);
}

TEST(SolverRenderablePositions, AreWhatTheLastStepLeftAndFollowAResetAtOnce) {
    SolverParameters p;
    p.keepRenderablePositions = true;
    Solver solver(p);
    Actor& sheet = *solver.GetActor(solver.CreateSheet(SmallSheet()));
    solver.Step(0.1f);
    // The positions are copied because Reset overwrites them. No step runs between Reset and the
    // last check, so the renderable positions must change within Reset itself.
    const std::vector<Vector3> stepped(sheet.Positions().begin(), sheet.Positions().end());
    EXPECT_EQ(LargestMove(sheet.RenderablePositions(), stepped), 0.0f);
    EXPECT_GT(LargestMove(stepped, sheet.InitialPositions()), 0.01f);
    sheet.Reset();
    EXPECT_EQ(LargestMove(sheet.RenderablePositions(), sheet.InitialPositions()), 0.0f);
}

} // namespace

namespace {

// The walls of a portrait view 10 high, with depth limits in front of and behind the slime's plane.
BoundsBox ViewBounds() {
    return {Vector3(-2.3f, -5.0f, -1.5f), Vector3(2.3f, 5.0f, 2.0f)};
}

struct WallCase {
    const char* name;
    Vector3 velocity; // given to every particle at the start
    Vector3 gravity;  // the tilt
};

class SolverWalls : public ::testing::TestWithParam<WallCase> {};

// With damping alone, a throw at 30 would coast 30 / ln 20, about 10 units, well past the wall at
// 2.3, so it is the walls that stop it. Positions are checked after each of the 240 steps, since a
// body that leaves and comes back would pass a check made only at the end.
TEST_P(SolverWalls, KeepAFlungOrTiltedBodyInside) {
    SolverParameters p;
    p.gravity = GetParam().gravity;
    p.damping = 0.95f; // half the water of a recipe
    p.bounds = ViewBounds();
    Solver solver(p);
    MeshedBody body(solver, SlimeSlab(), SlimeDef(1.0f));
    Actor& slime = *solver.GetActor(body.id);
    for (int i = 0; i < slime.ParticleCount(); ++i)
        slime.SetVelocity(i, GetParam().velocity);
    for (int frame = 0; frame < 240; ++frame) {
        solver.Step(1.0f / 60.0f);
        for (int i = 0; i < slime.ParticleCount(); ++i)
            ASSERT_TRUE(p.bounds.Contains(slime.Position(i))) << "particle " << i << ", frame " << frame;
    }
    EXPECT_GT(LargestMove(slime.Positions(), slime.InitialPositions()), 0.2f); // it did go somewhere
    // A plastic slime keeps flowing while tilt presses it into a corner. Thrown, it stops at the walls:
    // thrown this hard it splats, and what is left of its motion after four seconds is the splat
    // settling, a hundredth of the throw.
    if (GetParam().gravity == Vector3(0.0f)) {
        EXPECT_LT(CentreSpeed(slime), 0.15f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Throws, SolverWalls,
    ::testing::Values(WallCase{"FlungRight", Vector3(30.0f, 0.0f, 0.0f), Vector3(0.0f)},
                      WallCase{"FlungDown", Vector3(0.0f, -25.0f, 0.0f), Vector3(0.0f)},
                      WallCase{"FlungAtTheCamera", Vector3(0.0f, 0.0f, -25.0f), Vector3(0.0f)},
                      WallCase{"FlungIntoTheScreen", Vector3(0.0f, 0.0f, 25.0f), Vector3(0.0f)},
                      WallCase{"FlungIntoACorner", Vector3(20.0f, 20.0f, 5.0f), Vector3(0.0f)},
                      WallCase{"TiltedLeft", Vector3(0.0f), Vector3(-5.0f, 0.0f, -0.1f)},
                      WallCase{"TiltedDownAndRight", Vector3(0.0f), Vector3(3.5f, -3.5f, -0.1f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverWalls, StopABodyFlickedByAFingerAndBringBackWhatTheFingerHeldOutside) {
    SolverParameters p;
    p.gravity = Vector3(0.0f);
    p.damping = 0.95f; // half the water of a recipe
    p.bounds = ViewBounds();
    Solver solver(p);
    MeshedBody body(solver, SlimeSlab(), SlimeDef(1.0f));
    Actor& slime = *solver.GetActor(body.id);
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(body.id));
    finger.SetTransform(Vector3(0.0f), glm::identity<Quaternion>());
    ASSERT_GT(GrabDisc(finger, slime, Vector2(0.0f), 0.5f, 1.2f), 3);
    // A fast drag to the top right corner, past the edge of the view, and let go there.
    for (int frame = 1; frame <= 8; ++frame) {
        // Eight steps of (0.4, 0.8) end at (3.2, 6.4), outside the corner at (2.3, 5). The bounds
        // are not checked during the drag because held particles follow the finger out; they are
        // checked from the first step after Clear.
        finger.SetTransform(Vector3(0.4f, 0.8f, 0.0f) * static_cast<float>(frame),
                            glm::identity<Quaternion>());
        solver.Step(1.0f / 60.0f);
    }
    finger.Clear();
    for (int frame = 0; frame < 180; ++frame) {
        solver.Step(1.0f / 60.0f);
        for (int i = 0; i < slime.ParticleCount(); ++i)
            ASSERT_TRUE(p.bounds.Contains(slime.Position(i))) << "particle " << i << ", frame " << frame;
    }
    EXPECT_LT(CentreSpeed(slime), 0.15f); // from more than 50 units a second
}

struct ReleaseCase {
    const char* name;
    float creep;
};

class SolverRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(SolverRelease, ABodyDraggedAndLetGoComesToRestWithinTwoSecondsAndKeepsItsVolume) {
    Solver solver(Weightless(0.95f)); // half the water of a recipe
    MeshedBody body(solver, SlimeSlab(), SlimeDef(GetParam().creep));
    Actor& slime = *solver.GetActor(body.id);
    const float volume = body.Volume(solver);
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(body.id));
    finger.SetTransform(Vector3(1.0f, 0.5f, 0.0f), glm::identity<Quaternion>());
    ASSERT_GT(GrabDisc(finger, slime, Vector2(1.0f, 0.5f), 0.5f, 1.2f), 3);
    // Half a second's drag at 3 units a second, a moment's hold, and the finger is lifted.
    for (int frame = 1; frame <= 40; ++frame) {
        // The finger stops at frame 30, having moved 1.5 across and 0.75 up, and holds for frames
        // 31 to 40, so the body is released from a standing finger and not in mid-drag.
        const float moved = static_cast<float>(std::min(frame, 30));
        finger.SetTransform(Vector3(1.0f + moved * 0.05f, 0.5f + moved * 0.025f, 0.0f),
                            glm::identity<Quaternion>());
        solver.Step(1.0f / 60.0f);
    }
    finger.Clear();
    for (int frame = 0; frame < 120; ++frame)
        solver.Step(1.0f / 60.0f);
    // The fastest particle is measured rather than the centre, so a body that stands still as a
    // whole but keeps trembling fails.
    EXPECT_LT(LargestSpeed(slime), 0.05f);
    EXPECT_NEAR(body.Volume(solver), volume, volume * 0.1f);
}

// The two ends of creep come to rest differently: one keeps the shape it was dragged into, the
// other has to swing back to its first shape without ringing on.
INSTANTIATE_TEST_SUITE_P(Slimes, SolverRelease,
                         ::testing::Values(ReleaseCase{"Plastic", 1.0f}, ReleaseCase{"Elastic", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
