/*
 * Tests how a handle grips particles of a soft sheet or body, carries them with its transform and
 * lets them go. A grip stores the particle's target point relative to the handle; the next solver
 * step puts the particle there, and the constraints drag its neighbours along. The tests set the
 * transform first, add particles, then step, because the offset is taken from the transform in
 * force when the grip is made. Later tests use a slime to check that the jump onto the grip point
 * never becomes speed, while the handle's own motion does.
 */
#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"
#include "engine/softbody/SoftSheet.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

using namespace engine;
using namespace engine::softbodytest;

const Quaternion kNoTurn = glm::identity<Quaternion>();

// A loose sheet (no gravity, soft) whose particles a handle can carry about.
struct HandleFixture : ::testing::Test {
    Solver solver{Loose()};
    ActorId sheetId;
    HandleId handleId;

    // The handle starts at the origin without rotation, so in tests that leave it there a grip
    // point in world space is also its offset. The tests fetch sheet and handle by id at each use
    // instead of keeping pointers.
    HandleFixture() {
        SoftSheetDef def;
        def.columns = 8;
        def.rows = 8;
        def.size = Vector2(2.0f, 2.0f);
        def.stretchStiffness = 0.2f;
        def.shearStiffness = 0.0f;
        sheetId = solver.CreateSheet(def);
        handleId = solver.CreateHandle(sheetId);
        Handle().SetTransform(Vector3(0.0f), kNoTurn);
    }
    static SolverParameters Loose() {
        SolverParameters p;
        p.gravity = Vector3(0.0f);
        p.damping = 0.0f;
        return p;
    }
    Actor& Sheet() { return *solver.GetActor(sheetId); }
    ParticleHandle& Handle() { return *solver.GetHandle(handleId); }
};

TEST_F(HandleFixture, CarriesAHeldParticleAsItsTransformMovesAndTurns) {
    const int p = 27;
    const Vector3 start = Sheet().Position(p);
    const Vector3 point = start + Vector3(0.0f, 0.0f, 1.2f);
    Handle().SetTransform(Vector3(0.5f, 0.0f, 0.0f), kNoTurn);
    ASSERT_TRUE(Handle().AddParticle(p, point, 0.0f));

    const Vector3 moved(1.0f, 2.0f, -1.0f);
    const Quaternion turn = glm::angleAxis(glm::radians(90.0f), Vector3(0.0f, 0.0f, 1.0f));
    Handle().SetTransform(moved, turn);
    solver.Step(1.0f / 60.0f);
    // The offset is measured from where the handle was at the grip, (0.5, 0, 0), then turned and
    // added to the new place. An offset of (1, 0, 0), for example, turns a quarter about z into
    // (0, 1, 0) and lands at (1, 3, -1).
    const Vector3 expected = moved + turn * (point - Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_LT(glm::distance(Sheet().Position(p), expected), 1e-5f);
    EXPECT_GT(glm::distance(Sheet().Position(p + 1), Sheet().InitialPositions()[p + 1]),
              0.01f); // dragged along
}

TEST_F(HandleFixture, HoldingAParticleAgainChangesNothing) {
    const int p = 10;
    const Vector3 first = Sheet().Position(p) + Vector3(0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(Handle().AddParticle(p, first, 0.0f));
    // A refused second grip must not replace the stored point or inverse mass; the step below
    // shows the particle still going to the first point.
    EXPECT_FALSE(Handle().AddParticle(p, first + Vector3(3.0f, 0.0f, 0.0f), 0.5f));
    EXPECT_EQ(Handle().HeldCount(), 1);
    solver.Step(1.0f / 60.0f);
    EXPECT_LT(glm::distance(Sheet().Position(p), first), 1e-5f);
}

TEST_F(HandleFixture, ARemovedParticleIsNoLongerCarried) {
    ASSERT_TRUE(Handle().AddParticle(3, Sheet().Position(3), 0.0f));
    ASSERT_TRUE(Handle().AddParticle(4, Sheet().Position(4), 0.0f));
    EXPECT_TRUE(Handle().RemoveParticle(3));
    EXPECT_FALSE(Handle().RemoveParticle(3));
    // Particle 50 exists in the sheet of 64 but was never held, so removing it reports false just
    // like removing 3 twice.
    EXPECT_FALSE(Handle().RemoveParticle(50));
    Handle().SetTransform(Vector3(0.0f, 0.0f, 0.5f), kNoTurn);
    solver.Step(1.0f / 60.0f);
    EXPECT_NEAR(Sheet().Position(4).z, 0.5f, 1e-5f);
    // Particle 3 may still be pulled along by its neighbour 4, but it must lag clearly behind the
    // 0.5 that a held particle travels.
    EXPECT_LT(Sheet().Position(3).z, 0.4f);
}

TEST_F(HandleFixture, ClearLetsGoOfEverything) {
    for (int p = 0; p < 64; p += 3)
        ASSERT_TRUE(Handle().AddParticle(p, Sheet().Position(p), 0.0f));
    Handle().Clear();
    EXPECT_EQ(Handle().HeldCount(), 0);
    for (int p = 0; p < 64; ++p)
        ASSERT_FALSE(Handle().Holds(p));
    Handle().SetTransform(Vector3(0.0f, 0.0f, 3.0f), kNoTurn);
    solver.Step(1.0f / 60.0f);
    // Exactly zero is fair to ask: without gravity a sheet at rest has nothing to move it, so the
    // slightest leftover grip would show.
    EXPECT_EQ(LargestMove(Sheet().Positions(), Sheet().InitialPositions()), 0.0f);
    EXPECT_TRUE(Handle().AddParticle(0, Sheet().Position(0), 0.0f)); // held anew after a clear
}

// A std::set acts as the reference. Erase and insert report whether they changed anything, which
// is what RemoveParticle and AddParticle must return for the same index. About one round in three
// removes, so the list grows long enough for removals from its middle. The fixed seed repeats the
// same sequence at every run.
TEST_F(HandleFixture, KeepsItsListStraightThroughAnyMixOfAddsAndRemoves) {
    std::mt19937 random(7);
    std::set<int> model;
    for (int round = 0; round < 2000; ++round) {
        const int p = static_cast<int>(random() % 64);
        if (random() % 3 == 0) {
            EXPECT_EQ(Handle().RemoveParticle(p), model.erase(p) == 1);
        } else {
            EXPECT_EQ(Handle().AddParticle(p, Sheet().Position(p), 0.0f), model.insert(p).second);
        }
        if (round % 500 == 499) {
            Handle().Clear();
            model.clear();
        }
        ASSERT_EQ(Handle().HeldCount(), static_cast<int>(model.size()));
    }
    for (int p = 0; p < 64; ++p)
        EXPECT_EQ(Handle().Holds(p), model.count(p) == 1) << p;
    // The list and the per-particle lookup are two views of the same grips, so both are compared
    // with the set.
    for (const ParticleHandle::Held& held : Handle().HeldParticles())
        EXPECT_EQ(model.count(held.index), 1u);
}

TEST_F(HandleFixture, ADisabledHandleKeepsItsParticlesButPinsNone) {
    ASSERT_TRUE(Handle().AddParticle(20, Sheet().Position(20) + Vector3(0.0f, 0.0f, 1.0f), 0.0f));
    Handle().SetEnabled(false);
    EXPECT_FALSE(Handle().Active());
    solver.Step(1.0f / 60.0f);
    EXPECT_EQ(Sheet().Position(20), Sheet().InitialPositions()[20]);
    EXPECT_TRUE(Handle().Holds(20));

    Handle().SetEnabled(true);
    // Active needs both sides: an enabled handle on a disabled actor is inactive, and it comes
    // back with the actor without being gripped again.
    Sheet().SetEnabled(false);
    EXPECT_FALSE(Handle().Active());
    Sheet().SetEnabled(true);
    EXPECT_TRUE(Handle().Active());
    solver.Step(1.0f / 60.0f);
    EXPECT_NEAR(Sheet().Position(20).z, 1.0f, 1e-5f);
}

TEST_F(HandleFixture, AParticleLetGoWhileMovingKeepsTheHandlesSpeed) {
    const int p = 36;
    ASSERT_TRUE(Handle().AddParticle(p, Sheet().Position(p), 0.0f));
    for (int frame = 1; frame <= 10; ++frame) {
        Handle().SetTransform(Vector3(0.0f, 0.0f, frame * 0.05f), kNoTurn); // 3 units per second
        solver.Step(1.0f / 60.0f);
    }
    // 0.05 units in a sixtieth of a second is 3 units a second, the speed the particle must carry
    // when released.
    EXPECT_NEAR(Sheet().Velocity(p).z, 3.0f, 0.01f);
    Handle().Clear();
    const float before = Sheet().Position(p).z;
    solver.Step(1.0f / 60.0f);
    // At 3 units a second a free particle would cover 0.05 in this step; the bound of 0.02 leaves
    // room for the sheet pulling it back.
    EXPECT_GT(Sheet().Position(p).z, before + 0.02f);
}

TEST_F(HandleFixture, ANewGripDrawsItsParticleOntoThePointInOneStepWithoutGivingItTheJumpsSpeed) {
    solver.Step(1.0f / 60.0f);
    // No particle is held yet, so this move must not count as carrying. Taken as motion over one
    // step, 2 units would be 120 units a second.
    Handle().SetTransform(Vector3(2.0f, 0.0f, 0.0f), kNoTurn); // the finger lands somewhere else
    const int p = 40;
    const Vector3 start = Sheet().Position(p);
    const Vector3 point = start + Vector3(0.0f, 0.0f, 1.2f);
    ASSERT_TRUE(Handle().AddParticle(p, point));
    solver.Step(1.0f / 60.0f);
    EXPECT_LT(glm::distance(Sheet().Position(p), point), 1e-5f);
    // The handle stood still, so nothing has speed to leave with: the jump moved the sheet, it did not
    // throw it (at 72 units a second).
    for (int i = 0; i < Sheet().ParticleCount(); ++i)
        ASSERT_LT(glm::length(Sheet().Velocity(i)), 0.05f) << "particle " << i;
    EXPECT_GT(Sheet().Position(p + 1).z, 0.05f); // its neighbours came along
    solver.Step(1.0f / 60.0f);
    EXPECT_LT(glm::distance(Sheet().Position(p), point), 1e-5f);
    EXPECT_LT(glm::length(Sheet().Velocity(p)), 1e-4f);
}

TEST_F(HandleFixture, AHeldParticleThatFeelsTheBodyStillEndsEachStepOnItsPoint) {
    const int p = 9;
    const Vector3 point = Sheet().Position(p) + Vector3(0.0f, 0.0f, 2.0f);
    // With a nonzero inverse mass the sheet's constraints could push the particle during the step,
    // yet it must be back on its point when the step ends.
    ASSERT_TRUE(Handle().AddParticle(p, point, 1.0f));
    for (int frame = 0; frame < 30; ++frame) {
        solver.Step(1.0f / 60.0f);
        ASSERT_LT(glm::distance(Sheet().Position(p), point), 1e-5f) << "frame " << frame;
    }
}

TEST_F(HandleFixture, RefusesParticlesOutsideItsActorOrBadValuesWithALogLine) {
    LogCapture log;
    // Valid indices run from 0 to 63, so 64 is the first one past the end. Each of the four
    // refusals logs one line.
    EXPECT_FALSE(Handle().AddParticle(64, Vector3(0.0f), 0.0f));
    EXPECT_FALSE(Handle().AddParticle(-1, Vector3(0.0f), 0.0f));
    EXPECT_FALSE(Handle().AddParticle(1, Vector3(NAN), 0.0f));
    EXPECT_FALSE(Handle().AddParticle(1, Vector3(0.0f), -2.0f));
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(Handle().HeldCount(), 0);

    Handle().SetTransform(Vector3(NAN), kNoTurn);
    // A refused transform leaves the former one in force, here the origin set by the fixture.
    // Otherwise NaN would spread to every held particle.
    EXPECT_EQ(Handle().Position(), Vector3(0.0f));
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(HandleFixture, RebindingToAnotherActorLetsGoAndFollowsTheNewOne) {
    ASSERT_TRUE(Handle().AddParticle(5, Sheet().Position(5), 0.0f));
    SoftSheetDef small;
    small.columns = 2;
    small.rows = 2;
    const ActorId other = solver.CreateSheet(small);
    Handle().SetActor(other);
    EXPECT_EQ(Handle().BoundActor(), other);
    EXPECT_EQ(Handle().HeldCount(), 0);
    LogCapture log;
    // The 2 by 2 sheet has particles 0 to 3. Index 5 was fine for the old sheet and must now be
    // checked against the new one, where 3 is the last valid index.
    EXPECT_FALSE(Handle().AddParticle(5, Vector3(0.0f), 0.0f));
    EXPECT_TRUE(Handle().AddParticle(3, Vector3(0.0f, 0.0f, 1.0f), 0.0f));
    solver.Step(1.0f / 60.0f);
    EXPECT_NEAR(solver.GetActor(other)->Position(3).z, 1.0f, 1e-5f);
    EXPECT_EQ(Sheet().Position(5), Sheet().InitialPositions()[5]);
}

} // namespace

// A slime poked or dragged by a finger and let go, with the liveliest damping a recipe gives.
struct PokedSlime {
    Solver solver{Lively()};
    static SolverParameters Lively() {
        SolverParameters p;
        p.gravity = Vector3(0.0f);
        p.damping = 0.9f;
        return p;
    }
    static SoftSheetDef FullScreenSheet() {
        SoftSheetDef def;
        def.columns = 16;
        def.rows = 24;
        def.size = Vector2(3.0f, 4.6f);
        def.pinBorder = true;
        return def;
    }
    // Creep matters for a body alone; the sheet path returns before it is used.
    ActorId Make(bool body, float creep) {
        if (!body) return solver.CreateSheet(FullScreenSheet());
        mesh = SlimeSlab();
        SoftBodyDef def = SlimeDef(creep);
        def.vertices = mesh.vertices;
        def.triangles = mesh.triangles;
        return solver.CreateBody(def);
    }
    TriangleMesh mesh;
};

struct TapCase {
    const char* name;
    bool body;
    float creep;
};

class PokeTap : public ::testing::TestWithParam<TapCase>, protected PokedSlime {};

TEST_P(PokeTap, ATapPushesTheSlimeInAndLeavesItThereOrLetsItComeBackWithoutThrowingIt) {
    const ActorId id = Make(GetParam().body, GetParam().creep);
    Actor& slime = *solver.GetActor(id);
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(id));
    finger.SetTransform(Vector3(0.0f, 0.0f, -1.0f), kNoTurn);
    const float pinDepth = 1.2f;
    ASSERT_GT(GrabDisc(finger, slime, Vector2(0.0f), 0.5f, pinDepth), 3);
    // Taken before the first step, so it is the underside of the slime at rest and serves as the
    // lower bound's reference.
    float lowest = slime.Position(0).z;
    for (const Vector3& p : slime.Positions())
        lowest = std::min(lowest, p.z);

    // The finger holds for a single step. That is the hardest case for the release, as the whole
    // jump to the grip depth happens in the very step whose speed the particles leave with.
    solver.Step(1.0f / 60.0f); // down
    finger.Clear();            // up
    // It may spring back and wobble (by up to its thickness, 1.3), but nothing flies off, and within
    // two seconds it is still.
    for (int frame = 0; frame < 120; ++frame) {
        solver.Step(1.0f / 60.0f);
        for (int i = 0; i < slime.ParticleCount(); ++i) {
            // The bound is 1.2 + 1.3 = 2.5: the grip depth plus one thickness of wobble.
            ASSERT_LT(slime.Position(i).z, pinDepth + 1.3f) << "particle " << i << ", frame " << frame;
            ASSERT_GT(slime.Position(i).z, lowest - 1.3f) << "particle " << i << ", frame " << frame;
        }
    }
    EXPECT_LT(LargestSpeed(slime), 0.05f);
}

// The two creep values are the extremes: with 1 the dent may stay, with 0 the body may spring
// back. Both must come to rest.
INSTANTIATE_TEST_SUITE_P(Slimes, PokeTap,
                         ::testing::Values(TapCase{"PlasticBody", true, 1.0f},
                                           TapCase{"ElasticBody", true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class PokeDrag : public ::testing::TestWithParam<int>, protected PokedSlime {};

TEST_P(PokeDrag, ParticlesLetGoLeaveWithTheFingersVelocityNotTheGripsJump) {
    const ActorId id = Make(true, 1.0f);
    Actor& slime = *solver.GetActor(id);
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(id));
    finger.SetTransform(Vector3(0.0f), kNoTurn);
    ASSERT_GT(GrabDisc(finger, slime, Vector2(0.0f), 0.5f, 1.2f), 3);
    // A copy, because Clear empties the handle's list and the indices are needed afterwards.
    const std::vector<ParticleHandle::Held> held = finger.HeldParticles();
    const Vector3 velocity(2.0f, -1.0f, 0.5f);
    const int frames = GetParam();
    for (int frame = 1; frame <= frames; ++frame) {
        // The handle is at velocity times elapsed time, so every step moves it by a sixtieth of
        // the velocity, the first one included.
        finger.SetTransform(velocity * (frame / 60.0f), kNoTurn);
        solver.Step(1.0f / 60.0f);
    }
    finger.Clear();
    for (const ParticleHandle::Held& h : held)
        ASSERT_LT(glm::distance(slime.Velocity(h.index), velocity), 1e-3f) << "particle " << h.index;
}

// One frame puts the grip's jump and the drag in the same step; ten frames check that the speed
// also holds once the jump is past.
INSTANTIATE_TEST_SUITE_P(HeldFrames, PokeDrag, ::testing::Values(1, 10),
                         [](const auto& info) { return "For" + std::to_string(info.param) + "Frames"; });

TEST(PokedSlimes, HeldParticlesAreImmovableByTheirActorWhateverInverseMassTheyWereHeldWith) {
    // Each run builds its own solver and slime, so the inverse mass is the one difference between
    // the two.
    auto run = [](float inverseMass) {
        PokedSlime poke;
        const ActorId id = poke.Make(true, 1.0f);
        Actor& slime = *poke.solver.GetActor(id);
        ParticleHandle& finger = *poke.solver.GetHandle(poke.solver.CreateHandle(id));
        finger.SetTransform(Vector3(0.0f), kNoTurn);
        // Takes every particle within 0.5 of the z axis through the full thickness and holds it
        // where it is, so there is no jump at the grip.
        for (int i = 0; i < slime.ParticleCount(); ++i)
            if (glm::length(Vector2(slime.Position(i))) < 0.5f)
                finger.AddParticle(i, slime.Position(i), inverseMass);
        for (int frame = 1; frame <= 30; ++frame) {
            finger.SetTransform(Vector3(frame * 0.03f, 0.0f, 0.0f), kNoTurn);
            poke.solver.Step(1.0f / 60.0f);
        }
        return std::vector<Vector3>(slime.Positions().begin(), slime.Positions().end());
    };
    const std::vector<Vector3> light = run(1.0f);
    const std::vector<Vector3> immovable = run(0.0f);
    ASSERT_EQ(light.size(), immovable.size());
    // Compared bit by bit, which also relies on the solver giving the same result for the same
    // input. The sizes are asserted first because memcmp reads that many bytes from both arrays.
    EXPECT_EQ(std::memcmp(light.data(), immovable.data(), light.size() * sizeof(Vector3)), 0);
}
