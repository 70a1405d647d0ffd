/*
 * Checks grid sheets of particles: where the particles lie, which defs are refused, and how a
 * sheet behaves when pinned, hung, tethered or dragged by fingers. Each test creates a sheet in a
 * Solver, moves handles or clears inverse masses, calls Step frame by frame, and compares the
 * particles with InitialPositions, which keep the layout at creation. The last fixture plays
 * two-finger strokes on a large sheet, once with a pull back to rest and once without. Particles
 * are numbered row by row, and several tests depend on that.
 */
#include "engine/softbody/SoftSheet.h"

#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::softbodytest;

// Sixteen particles on a side make 15 gaps, so the cells are 3 / 15 = 0.2 wide. The loops below
// that count to 16 depend on this size.
SoftSheetDef Sheet16() {
    SoftSheetDef def;
    def.columns = 16;
    def.rows = 16;
    def.size = Vector2(3.0f, 3.0f);
    return def;
}

TEST(SoftSheet, LaysItsGridOutRowByRowCentredAndTurnedAsTheDefSays) {
    SoftSheetDef def;
    def.columns = 5;
    def.rows = 3;
    def.size = Vector2(4.0f, 2.0f);
    def.position = Vector3(1.0f, 2.0f, 3.0f);
    def.rotation = glm::angleAxis(glm::radians(90.0f), Vector3(1.0f, 0.0f, 0.0f)); // +y of the sheet to +z
    Solver solver;
    const SoftSheet& sheet = *solver.GetSheet(solver.CreateSheet(def));
    ASSERT_EQ(sheet.ParticleCount(), 15);
    // Row times columns plus column: 2 * 5 + 4 = 14, the last of the 15 particles.
    EXPECT_EQ(sheet.Index(4, 2), 14);
    auto near = [](Vector3 a, Vector3 b) { return glm::distance(a, b) < 1e-5f; };
    // The cells are 1 x 1, so the first corner starts at (-2, -1, 0). The turn takes it to (-2, 0,
    // -1), and the position then brings it to (-1, 2, 2).
    EXPECT_TRUE(near(sheet.Position(sheet.Index(0, 0)), Vector3(-1.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(near(sheet.Position(sheet.Index(4, 0)), Vector3(3.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(near(sheet.Position(sheet.Index(2, 1)), Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(near(sheet.Position(sheet.Index(0, 2)), Vector3(-1.0f, 2.0f, 4.0f)));
}

// One row for each way a sheet can come back: through its border being held, or through the pull
// to rest with the border free. The second is given less time and a tighter tolerance.
struct ReturnCase {
    const char* name;
    bool pinBorder;
    float restPull;
    float seconds;
    float tolerance;
};

class SoftSheetRelease : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(SoftSheetRelease, ASheetPulledAndLetGoReturnsNearRest) {
    SolverParameters p;
    p.gravity = Vector3(0.0f);
    p.damping = 0.9f;
    Solver solver(p);
    SoftSheetDef def = Sheet16();
    def.pinBorder = GetParam().pinBorder;
    def.restPull = GetParam().restPull;
    const ActorId id = solver.CreateSheet(def);
    const Actor& sheet = *solver.GetActor(id);
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(id));
    finger.SetTransform(Vector3(0.0f), glm::identity<Quaternion>());
    // With the sheet centred on the origin, the nearest particles sit at 0.1 and 0.3 along each
    // axis. A radius of 0.4 takes 12 of them and leaves out the four at (0.3, 0.3), which are 0.42
    // away.
    for (int i = 0; i < sheet.ParticleCount(); ++i)
        if (glm::length(sheet.Position(i)) < 0.4f) finger.AddParticle(i, sheet.Position(i), 0.0f);
    for (int frame = 1; frame <= 60; ++frame) {
        // Ends at (0.5, 0, 1), 1.12 from the start, so the check that some particle moved more
        // than 1 shows that the finger really carried the sheet along.
        finger.SetTransform(Vector3(0.5f, 0.0f, 1.0f) * (frame / 60.0f), glm::identity<Quaternion>());
        solver.Step(1.0f / 60.0f);
    }
    // Without this, a sheet that never followed the finger would pass the return check.
    ASSERT_GT(LargestMove(sheet.Positions(), sheet.InitialPositions()), 1.0f);
    finger.Clear();
    for (int frame = 0; frame < static_cast<int>(GetParam().seconds * 60.0f); ++frame)
        solver.Step(1.0f / 60.0f);
    EXPECT_LT(LargestMove(sheet.Positions(), sheet.InitialPositions()), GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoftSheetRelease,
                         ::testing::Values(ReturnCase{"PinnedBorder", true, 0.0f, 5.0f, 0.05f},
                                           ReturnCase{"RestPull", false, 0.02f, 2.0f, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftSheet, HangsFromAPinnedEdgeWithoutStretchingMuch) {
    // Gravity is left at the solver's default here, as it is what swings the sheet down from lying
    // flat.
    SolverParameters p;
    p.damping = 0.9f;
    Solver solver(p);
    SoftSheetDef def = Sheet16();
    def.stretchStiffness = 1.0f;
    def.rotation = glm::angleAxis(glm::radians(90.0f), Vector3(1.0f, 0.0f, 0.0f)); // lying flat, facing -y
    SoftSheet& sheet = *solver.GetSheet(solver.CreateSheet(def));
    // An inverse mass of zero acts as an infinite mass, so no force or constraint moves row 0 and
    // it serves as the hinge.
    for (int column = 0; column < 16; ++column)
        sheet.SetInverseMass(sheet.Index(column, 0), 0.0f);
    for (int frame = 0; frame < 240; ++frame)
        solver.Step(1.0f / 60.0f);

    // Exact equality is meant: a held particle must not be moved and put back with a rounding
    // error.
    for (int column = 0; column < 16; ++column)
        ASSERT_EQ(sheet.Position(sheet.Index(column, 0)), sheet.InitialPositions()[sheet.Index(column, 0)]);
    // The last row is 3 away from the hinge and started level with it. Hanging straight would put
    // it at -3, and it must get at least to -2.4.
    EXPECT_LT(sheet.Position(sheet.Index(8, 15)).y, -3.0f * 0.8f);
    const float cell = 3.0f / 15.0f;
    float longest = 0.0f;
    // Measures only the links from row to row, which carry the weight; each may grow from 0.2 to
    // 0.22.
    for (int row = 0; row + 1 < 16; ++row)
        for (int column = 0; column < 16; ++column)
            longest = std::max(longest, glm::distance(sheet.Position(sheet.Index(column, row)),
                                                      sheet.Position(sheet.Index(column, row + 1))));
    EXPECT_LT(longest, cell * 1.1f);
}

// A sheet hanging from one particle in the middle of its top edge, for two seconds.
float FarthestStretchFromTheGrip(float tetherStretch) {
    SolverParameters p;
    p.damping = 0.9f;
    Solver solver(p);
    SoftSheetDef def = Sheet16();
    def.columns = def.rows = 24;
    // Softer than in the hanging test above, so the sag is plain to see when the tethers are off.
    def.stretchStiffness = 0.5f;
    def.tetherStretch = tetherStretch;
    const ActorId id = solver.CreateSheet(def);
    const SoftSheet& sheet = *solver.GetSheet(id);
    // In the last row, just beside the middle, since 24 columns have no central one.
    const int grip = sheet.Index(12, 23);
    ParticleHandle& handle = *solver.GetHandle(solver.CreateHandle(id));
    handle.SetTransform(sheet.Position(grip), glm::identity<Quaternion>());
    handle.AddParticle(grip, sheet.Position(grip));
    // The largest ratio of present to rest distance from the grip, taken over all frames, so a
    // brief overshoot during the drop counts as well. The grip itself is skipped because its rest
    // distance is zero.
    float farthest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        solver.Step(1.0f / 60.0f);
        for (int i = 0; i < sheet.ParticleCount(); ++i)
            if (i != grip)
                farthest = std::max(
                    farthest, glm::distance(sheet.Position(i), sheet.Position(grip)) /
                                  glm::distance(sheet.InitialPositions()[i], sheet.InitialPositions()[grip]));
    }
    return farthest;
}

TEST(SoftSheet, TethersKeepASheetHangingFromAGripWithinTheirStretch) {
    // Shows that the tethers do the work: with 0 they are off and the same sheet must stretch by
    // more than a fifth, otherwise the next check would prove nothing.
    EXPECT_GT(FarthestStretchFromTheGrip(0.0f), 1.2f); // without them the soft sheet sags out
    EXPECT_LT(FarthestStretchFromTheGrip(1.05f), 1.05f + 1e-3f);
}

TEST(SoftSheet, PinnedBorderParticlesNeverMoveWhileTheRestSags) {
    SolverParameters p;
    // Pulls straight through the sheet's plane, so every free particle should sag in z.
    p.gravity = Vector3(0.0f, 0.0f, -9.81f);
    Solver solver(p);
    SoftSheetDef def = Sheet16();
    def.pinBorder = true;
    Actor& sheet = *solver.GetActor(solver.CreateSheet(def));
    for (int frame = 0; frame < 60; ++frame)
        solver.Step(1.0f / 60.0f);
    int moved = 0;
    for (int i = 0; i < sheet.ParticleCount(); ++i) {
        // Undoes the row-by-row numbering: particle 37 is row 2, column 5.
        const int row = i / 16, column = i % 16;
        const bool border = row == 0 || column == 0 || row == 15 || column == 15;
        if (border)
            ASSERT_EQ(sheet.Position(i), sheet.InitialPositions()[i]) << i;
        else
            moved += sheet.Position(i).z < -0.01f;
    }
    // All 196 inner particles must have sagged, so one pinned by mistake fails the test as surely
    // as a border particle that moved.
    EXPECT_EQ(moved, 14 * 14);
}

// Carries a name of its own because two cases share the field "columns" and test names must
// differ.
struct BadSheet {
    const char* name;
    const char* field;
    void (*spoil)(SoftSheetDef&);
};

class SoftSheetDefCheck : public ::testing::TestWithParam<BadSheet> {};

TEST_P(SoftSheetDefCheck, RefusesADefWithAFieldOutOfRangeAndNamesIt) {
    SoftSheetDef def = Sheet16();
    GetParam().spoil(def);
    Solver solver;
    // In place before CreateSheet, so that the refusal's log line is caught.
    LogCapture log;
    EXPECT_TRUE(solver.CreateSheet(def).IsNull());
    EXPECT_TRUE(log.Contains(GetParam().field));
}

// Some limits depend on more than one field: 5000 x 5000 is refused for its 25 million particles.
// A tetherStretch of 0.9 is refused although the tether test passes 0, which turns the tethers
// off.
INSTANTIATE_TEST_SUITE_P(
    EveryField, SoftSheetDefCheck,
    ::testing::Values(
        BadSheet{"OneColumn", "columns", [](SoftSheetDef& d) { d.columns = 1; }},
        BadSheet{"TooManyParticles", "columns", [](SoftSheetDef& d) { d.rows = 5000, d.columns = 5000; }},
        BadSheet{"NoHeight", "size", [](SoftSheetDef& d) { d.size.y = 0.0f; }},
        BadSheet{"InfinitePosition", "position", [](SoftSheetDef& d) { d.position.z = INFINITY; }},
        BadSheet{"ZeroRotation", "rotation", [](SoftSheetDef& d) { d.rotation = Quaternion(0, 0, 0, 0); }},
        BadSheet{"NegativeMass", "particleMass", [](SoftSheetDef& d) { d.particleMass = -1.0f; }},
        BadSheet{"NoStretchStiffness", "stretchStiffness",
                 [](SoftSheetDef& d) { d.stretchStiffness = 0.0f; }},
        BadSheet{"BendStiffnessAboveOne", "bendStiffness", [](SoftSheetDef& d) { d.bendStiffness = 1.5f; }},
        BadSheet{"NanRestPull", "restPull", [](SoftSheetDef& d) { d.restPull = NAN; }},
        BadSheet{"ShearStiffnessBelowZero", "shearStiffness",
                 [](SoftSheetDef& d) { d.shearStiffness = -0.1f; }},
        BadSheet{"TethersShorterThanTheSheet", "tetherStretch",
                 [](SoftSheetDef& d) { d.tetherStretch = 0.9f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftSheet, GridTrianglesCoverEveryCellFacingTheSheetsFront) {
    const std::vector<std::uint32_t> triangles = SoftSheet::GridTriangles(4, 3);
    // 4 x 3 particles enclose 3 x 2 cells of two triangles each, so 36 indices.
    ASSERT_EQ(triangles.size(), 3u * 2u * 6u);
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        auto at = [](std::uint32_t i) { return Vector3(i % 4, i / 4, 0.0f); };
        // Half of a unit cell has a cross product of length 1, and its sign follows the winding. A
        // z of exactly 1 therefore checks the size and the facing together, the front being +z.
        const Vector3 n =
            glm::cross(at(triangles[t + 1]) - at(triangles[t]), at(triangles[t + 2]) - at(triangles[t]));
        ASSERT_NEAR(n.z, 1.0f, 1e-6f) << "triangle " << t / 3;
    }
}

} // namespace

// Two fingers' strokes over a full-screen sheet: where each presses in and where it is lifted.
struct Gesture {
    const char* name;
    // Indexed by finger: finger 0 goes from from[0] to to[0].
    Vector2 from[2];
    Vector2 to[2];
};

// A full-screen sheet as the slime view makes it (28 x 56 particles over 5.4 x 11, its border pinned out
// of sight) under two fingers that press in, move over a second and let go.
class FullScreenSheet : public ::testing::TestWithParam<Gesture> {
protected:
    // The depth in z at which a finger holds what it grabbed. It is also the measure for whether
    // particles were left behind there.
    static constexpr float kPinDepth = 1.2f;
    Solver solver{Lively()};
    ActorId id;

    static SolverParameters Lively() {
        SolverParameters p;
        p.gravity = Vector3(0.0f);
        p.damping = 0.95f;
        return p;
    }
    // Has to run before Sheet() or Stroke(), since id names no sheet until then. A restPull of 0
    // gives a sheet that nothing draws back to its rest shape.
    void Make(float restPull) {
        SoftSheetDef def;
        def.columns = 28;
        def.rows = 56;
        def.size = Vector2(5.4f, 11.0f);
        def.stretchStiffness = 0.6f;
        def.bendStiffness = 0.05f;
        def.restPull = restPull;
        def.pinBorder = true;
        id = solver.CreateSheet(def);
    }
    SoftSheet& Sheet() { return *solver.GetSheet(id); }

    void Stroke() {
        const Gesture& g = GetParam();
        ParticleHandle* fingers[2];
        for (int f = 0; f < 2; ++f) {
            fingers[f] = solver.GetHandle(solver.CreateHandle(id));
            // The handle itself stays at z = 0. The depth comes from the targets GrabDisc gives
            // the particles, so moving the handle in x and y drags them along at kPinDepth.
            fingers[f]->SetTransform(Vector3(g.from[f], 0.0f), glm::identity<Quaternion>());
            ASSERT_GT(GrabDisc(*fingers[f], Sheet(), g.from[f], 0.5f, kPinDepth), 3);
        }
        // Both fingers move before the one Step of each frame, so the solver sees them together.
        // The last frame lands exactly on g.to.
        for (int frame = 1; frame <= 60; ++frame) {
            for (int f = 0; f < 2; ++f)
                fingers[f]->SetTransform(Vector3(glm::mix(g.from[f], g.to[f], frame / 60.0f), 0.0f),
                                         glm::identity<Quaternion>());
            solver.Step(1.0f / 60.0f);
        }
        for (ParticleHandle* finger : fingers)
            finger->Clear();
    }
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
            solver.Step(1.0f / 60.0f);
    }
};

TEST_P(FullScreenSheet, ASpringySheetReturnsToRestLeavingNothingAtThePinDepth) {
    Make(0.02f);
    Stroke();
    ASSERT_GT(LargestMove(Sheet().Positions(), Sheet().InitialPositions()), 1.0f);
    Run(2.0f);
    // The limit is 2% of the sheet's width, about 0.11.
    EXPECT_LT(LargestMove(Sheet().Positions(), Sheet().InitialPositions()), 0.02f * 5.4f);
    // Names the particle that stayed pressed in; half the pin depth is 0.6, far above what the
    // previous check lets through.
    for (int i = 0; i < Sheet().ParticleCount(); ++i)
        ASSERT_LT(Sheet().Position(i).z, kPinDepth * 0.5f) << "particle " << i;
}

TEST_P(FullScreenSheet, ASheetThatKeepsItsShapeKeepsItWithoutHoles) {
    Make(0.0f);
    Stroke();
    Run(2.0f);
    // A hole is a cell turned over or squeezed flat, so that the drawn sheet shows its back or nothing.
    const std::vector<std::uint32_t> triangles = SoftSheet::GridTriangles(28, 56);
    const auto now = Sheet().Positions();
    const auto rest = Sheet().InitialPositions();
    // The cross products point along each triangle's normal and have twice its area as length. A
    // turned-over triangle gives a negative dot product and a flattened one nearly zero; the limit
    // asks for a tenth of the rest area facing the old way. In rest that product is about 0.04
    // squared, or 0.0016.
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const Vector3 was = glm::cross(rest[b] - rest[a], rest[c] - rest[a]);
        const Vector3 is = glm::cross(now[b] - now[a], now[c] - now[a]);
        ASSERT_GT(glm::dot(is, was), 0.1f * glm::dot(was, was)) << "triangle " << t / 3;
    }
}

// All strokes end inside the border at 2.7 and 5.5. In Crossing the fingers pass about 0.62 apart,
// closer than their two grab radii of 0.5 added together, and Swipe drags one finger more than 7
// units.
INSTANTIATE_TEST_SUITE_P(
    Strokes, FullScreenSheet,
    ::testing::Values(Gesture{"Apart", {{-0.8f, -1.0f}, {0.8f, 1.0f}}, {{-2.0f, 0.5f}, {1.5f, -1.5f}}},
                      Gesture{"Pinch", {{-1.6f, 0.2f}, {1.6f, -0.2f}}, {{-0.3f, 0.0f}, {0.3f, 0.0f}}},
                      Gesture{"Crossing", {{-1.2f, -2.0f}, {1.2f, 2.0f}}, {{1.2f, 1.0f}, {-1.2f, -1.0f}}},
                      Gesture{"Swipe", {{-1.8f, -3.0f}, {-0.6f, -3.0f}}, {{1.8f, 3.5f}, {2.0f, 1.0f}}}),
    [](const auto& info) { return std::string(info.param.name); });
