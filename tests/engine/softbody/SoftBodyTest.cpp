/*
 * Checks bodies filled with particles from a triangle mesh: how the lattice and the embedding are
 * laid out, which defs are refused, and how a body behaves when stirred, dropped, pulled, reset or
 * spun. A test fills a def, passes it to a Solver that keeps the body, and finds the body again
 * through its id. Time passes only through Step, so a test sets handles or velocities first and
 * measures afterwards. The def's triangles are a view of index storage, which has to outlive the
 * call that creates the body.
 */
#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using namespace engine;
using namespace engine::softbodytest;

// Without gravity the centre of a body has no reason to drift, so any change of place or shape
// comes from the test's own push. Damping is left to the caller because the spin test needs none
// at all.
SolverParameters Weightless(float damping) {
    SolverParameters p;
    p.gravity = Vector3(0.0f);
    p.damping = damping;
    return p;
}

// Everything not set here keeps the def's defaults, which lets the refusal cases spoil one field
// of an otherwise valid def.
SoftBodyDef Jelly(float spacing) {
    SoftBodyDef def;
    def.particleSpacing = spacing;
    def.stiffness = 0.5f;
    return def;
}

TEST(SoftBody, FillsASphereWithALatticeOfParticlesAndClosesTheCellsOfItsSurface) {
    Solver solver;
    const TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 12);
    SoftBodyDef def = Jelly(0.13f);
    def.vertices = sphere.vertices;
    def.triangles = sphere.triangles;
    // Placed away from the origin so that a fill that ignored the position would fail the centroid
    // check.
    def.position = Vector3(5.0f, -2.0f, 1.0f);
    const SoftBody* body = solver.GetBody(solver.CreateBody(def));
    ASSERT_NE(body, nullptr);

    // Each particle stands for one cube of the spacing: 4.19 / 0.002197 is about 1907 particles,
    // and the check below allows 5%, or about 95, either way.
    const float expected = 4.0f / 3.0f * std::numbers::pi_v<float> / (0.13f * 0.13f * 0.13f);
    int inside = 0;
    for (const Vector3& p : body->Positions()) {
        inside += glm::distance(p, def.position) < 1.0f;
        // The rest are corners of the cells the surface passes through.
        ASSERT_LT(glm::distance(p, def.position), 1.0f + 0.13f * std::sqrt(3.0f));
    }
    EXPECT_NEAR(inside, expected, expected * 0.05f);
    EXPECT_LT(glm::distance(Centroid(body->Positions()), def.position), 0.01f);
    // One cluster per second lattice cell along each axis (and part-filled ones along the surface),
    // each particle in one to eight of them.
    EXPECT_GT(body->ClusterCount(), body->ParticleCount() / 8);
    // Deep inside, one cluster for every second cell along three axes means one for 2 * 2 * 2 = 8
    // particles, the lower bound above. Part-filled clusters along the surface raise the share,
    // but not to a quarter.
    EXPECT_LT(body->ClusterCount(), body->ParticleCount() / 4);
    EXPECT_GE(body->ClusterMemberCount(), body->ParticleCount() * 2);
    EXPECT_LE(body->ClusterMemberCount(), body->ParticleCount() * 8);
}

TEST(SoftBody, EmbedsEveryVertexOfItsMeshInItsOwnCellSoTheBlendGivesTheVertexBack) {
    Solver solver;
    const TriangleMesh mesh = SlimeSlab();
    SoftBodyDef def = SlimeDef(1.0f);
    def.vertices = mesh.vertices;
    def.triangles = mesh.triangles;
    def.position = Vector3(1.0f, 2.0f, 0.5f);
    def.rotation = glm::angleAxis(0.4f, glm::normalize(Vector3(1.0f, 1.0f, 0.0f)));
    const SoftBody& body = *solver.GetBody(solver.CreateBody(def));
    // Embed is given vertices as they lie in the world, the same space as InitialPositions, so a
    // body with a position or rotation needs its mesh placed this way first.
    std::vector<Vector3> placed;
    for (const Vector3& v : mesh.vertices)
        placed.push_back(def.position + def.rotation * v);
    const std::vector<SoftBody::Embedding> embedding = body.Embed(placed);
    ASSERT_EQ(embedding.size(), placed.size());
    for (std::size_t v = 0; v < placed.size(); ++v) {
        Vector3 blend(0.0f);
        float total = 0.0f;
        // The sign of each weight is checked as well as the blend, because weights reaching
        // outside a cell can also add up to 1 and give the vertex back. Slightly negative values
        // are allowed for rounding on a cell's face.
        for (int k = 0; k < 8; ++k) {
            ASSERT_GE(embedding[v].weights[k], -1e-5f) << "vertex " << v << " is outside its cell";
            blend += body.InitialPositions()[embedding[v].particles[k]] * embedding[v].weights[k];
            total += embedding[v].weights[k];
        }
        ASSERT_NEAR(total, 1.0f, 1e-5f);
        ASSERT_LT(glm::distance(blend, placed[v]), 1e-4f) << "vertex " << v;
    }
}

TEST(SoftBody, FillsTheSameWhicheverWayTheTrianglesFace) {
    TriangleMesh outward = TriangleMesh::RoundedBox(Vector3(1.0f, 0.6f, 0.4f), 0.2f, 6);
    TriangleMesh inward = outward;
    // Swapping two corners, (a, b, c) to (a, c, b), reverses the winding and leaves the vertices
    // alone, so the def can keep outward's vertices for both bodies.
    for (std::size_t t = 0; t < inward.triangles.size(); t += 3)
        std::swap(inward.triangles[t + 1], inward.triangles[t + 2]);
    Solver solver;
    SoftBodyDef def = Jelly(0.1f);
    def.vertices = outward.vertices;
    def.triangles = outward.triangles;
    // This pointer is read again after the second CreateBody, so the test relies on the solver not
    // moving an actor when another is added.
    const Actor* a = solver.GetActor(solver.CreateBody(def));
    def.triangles = inward.triangles;
    const Actor* b = solver.GetActor(solver.CreateBody(def));
    ASSERT_TRUE(a && b);
    // Keeps the equality below from passing on two empty or nearly empty fills.
    EXPECT_GT(a->ParticleCount(), 300);
    EXPECT_EQ(a->ParticleCount(), b->ParticleCount());
}

TEST(SoftBody, ScaledAndTurnedDefPlacesTheBodyInTheWorld) {
    const TriangleMesh box = TriangleMesh::RoundedBox(Vector3(1.0f), 0.0f, 2);
    Solver solver;
    SoftBodyDef def = Jelly(0.3f);
    def.vertices = box.vertices;
    def.triangles = box.triangles;
    // The box is 2 wide, so scaling makes it 4 x 1 x 1, and the quarter turn about z leaves
    // extents of 1, 4 and 1. The margins of 0.6 below are two cells of 0.3, one for each end.
    def.scale = Vector3(2.0f, 0.5f, 0.5f);
    def.rotation = glm::angleAxis(glm::radians(90.0f), Vector3(0.0f, 0.0f, 1.0f));
    const Actor* body = solver.GetActor(solver.CreateBody(def));
    ASSERT_NE(body, nullptr);
    // Long along x before the turn, so long along y after it (the lattice reaches up to a cell past the
    // surface).
    EXPECT_NEAR(Extent(body->Positions(), 1), 4.0f, 0.6f);
    EXPECT_NEAR(Extent(body->Positions(), 0), 1.0f, 0.6f);
    EXPECT_LT(Extent(body->Positions(), 2), 1.6f);
    // Tells the order of the two steps apart: turning the cube first and scaling it second would
    // leave it long along x.
    EXPECT_GT(Extent(body->Positions(), 1), Extent(body->Positions(), 0) * 2.5f);
}

// The field is the text the log line must contain, and spoil breaks the def in place. A plain
// function pointer takes only lambdas that capture nothing.
struct BadDef {
    const char* field;
    void (*spoil)(SoftBodyDef&);
};

class SoftBodyDefCheck : public ::testing::TestWithParam<BadDef> {};

TEST_P(SoftBodyDefCheck, RefusesADefWithAFieldOutOfRangeAndNamesIt) {
    const TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 4);
    // The bad indices live in the test body because the def only views its triangles; a list built
    // inside a spoil lambda would be gone before CreateBody read it.
    std::vector<std::uint32_t> badTriangles = sphere.triangles;
    badTriangles[4] = 100000;
    SoftBodyDef def = Jelly(0.2f);
    def.vertices = sphere.vertices;
    def.triangles = sphere.triangles;
    GetParam().spoil(def);
    // Matched by the exact text in the table below. If the two strings drift apart, the def stays
    // valid, the body is created and the case fails.
    if (std::string(GetParam().field) == "triangles (an index") def.triangles = badTriangles;
    Solver solver;
    LogCapture log;
    EXPECT_TRUE(solver.CreateBody(def).IsNull());
    // A refusal must leave the solver as it was, without a half-made actor.
    EXPECT_EQ(solver.ActorCount(), 0);
    EXPECT_TRUE(log.Contains(GetParam().field)) << (log.Lines().empty() ? "no log" : log.Lines()[0].text);
}

// "particleSpacing (must" -> "particleSpacing_must".
std::string CaseName(const char* text) {
    // Test names in googletest may hold only letters, digits and underscores. Each run of other
    // characters becomes one underscore, and none is put at the start. The cast is needed because
    // isalnum is undefined for negative char values.
    std::string name;
    for (const char* c = text; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// Where one field can fail in several ways, its text runs on into the message, so the case shows
// which check fired: "particleSpacing (must" for a negative spacing, "particleSpacing is too
// small" for 1e-4. The texts must also stay distinct after CaseName, since they name the tests.
INSTANTIATE_TEST_SUITE_P(
    EveryField, SoftBodyDefCheck,
    ::testing::Values(BadDef{"vertices", [](SoftBodyDef& d) { d.vertices = {}; }},
                      BadDef{"triangles (need", [](SoftBodyDef& d) { d.triangles = d.triangles.first(7); }},
                      BadDef{"triangles (an index", [](SoftBodyDef&) {}},
                      BadDef{"scale", [](SoftBodyDef& d) { d.scale.y = 0.0f; }},
                      BadDef{"rotation", [](SoftBodyDef& d) { d.rotation = Quaternion(0, 0, 0, 0); }},
                      BadDef{"position", [](SoftBodyDef& d) { d.position.x = NAN; }},
                      BadDef{"particleSpacing (must", [](SoftBodyDef& d) { d.particleSpacing = -0.1f; }},
                      BadDef{"particleSpacing is too small",
                             [](SoftBodyDef& d) { d.particleSpacing = 1e-4f; }},
                      BadDef{"particleMass", [](SoftBodyDef& d) { d.particleMass = 0.0f; }},
                      BadDef{"stiffness", [](SoftBodyDef& d) { d.stiffness = 1.5f; }},
                      BadDef{"plasticYield", [](SoftBodyDef& d) { d.plasticYield = -1.0f; }},
                      BadDef{"plasticCreep", [](SoftBodyDef& d) { d.plasticCreep = 2.0f; }},
                      BadDef{"plasticLimit", [](SoftBodyDef& d) { d.plasticLimit = NAN; }},
                      BadDef{"plasticSettle", [](SoftBodyDef& d) { d.plasticSettle = -0.5f; }},
                      BadDef{"maxParticles", [](SoftBodyDef& d) { d.maxParticles = 100; }},
                      BadDef{"holds no particles", [](SoftBodyDef& d) { d.particleSpacing = 5.0f; }}),
    [](const auto& info) { return CaseName(info.param.field); });

struct LeftAlone {
    float frameTime;
    const char* name;
};

class SoftBodyLeftAlone : public ::testing::TestWithParam<LeftAlone> {};

TEST_P(SoftBodyLeftAlone, KeepsItsVolumeAndPlaceAndStaysWhole) {
    Solver solver(Weightless(0.5f));
    MeshedBody body(solver, TriangleMesh::Sphere(1.0f, 6), Jelly(0.34f));
    Actor& actor = *solver.GetActor(body.id);
    const float volume = body.Volume(solver);
    // Stir gives velocities whose mean is zero, so the centre should stay where it is measured
    // here.
    const Vector3 centre = Centroid(actor.Positions());
    Stir(actor, 2.0f);

    // Runs about 167 simulated seconds at a sixtieth and 667 at a fifteenth, long enough for slow
    // drift or growing jitter to show. Looking every 500 frames stops a body that blew up early.
    for (int frame = 0; frame < 10000; ++frame) {
        solver.Step(GetParam().frameTime);
        if (frame % 500 == 0) {
            ASSERT_TRUE(AllFinite(actor.Positions())) << "frame " << frame;
            // The lattice reaches a cell diagonal past the sphere.
            ASSERT_LT(LargestDistanceFrom(actor.Positions(), centre), 1.0f + 0.34f * std::sqrt(3.0f) + 0.3f)
                << "frame " << frame;
        }
    }
    EXPECT_NEAR(body.Volume(solver), volume, volume * 0.03f);
    EXPECT_LT(glm::distance(Centroid(actor.Positions()), centre), 0.01f);
    // Settled back into its shape (turned, maybe, by the spin the stirring gave it), not a frozen blob:
    // every distance between two particles is what it was.
    const auto now = actor.Positions();
    const auto rest = actor.InitialPositions();
    float worst = 0.0f;
    // Distances between pairs do not change when the body turns or shifts, which comparing
    // positions would mistake for damage. Starting b after a visits each pair once. The limit is
    // half a spacing, 0.17.
    for (std::size_t a = 0; a < now.size(); ++a)
        for (std::size_t b = a + 1; b < now.size(); ++b)
            worst =
                std::max(worst, std::fabs(glm::distance(now[a], now[b]) - glm::distance(rest[a], rest[b])));
    EXPECT_LT(worst, 0.34f * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SoftBodyLeftAlone,
                         ::testing::Values(LeftAlone{1.0f / 60.0f, "Sixtieth"},
                                           LeftAlone{1.0f / 15.0f, "Fifteenth"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftBody, FallsAsAWholeUnderGravityKeepingItsShape) {
    SolverParameters p;
    p.gravity = Vector3(0.0f, -9.81f, 0.0f);
    p.damping = 0.0f;
    Solver solver(p);
    MeshedBody body(solver, TriangleMesh::Sphere(1.0f, 6), Jelly(0.3f));
    const Actor& actor = *solver.GetActor(body.id);
    const Vector3 start = Centroid(actor.Positions());
    for (int frame = 0; frame < 60; ++frame)
        solver.Step(1.0f / 60.0f);

    // Taking this shared fall off each particle below leaves only the change of shape or any turn.
    const Vector3 fall = Centroid(actor.Positions()) - start;
    // After one second the fall is 4.905, give or take 0.049. Adding gravity to the velocity and
    // then moving once per 1/60 frame would give 4.987, 1.7% too far, so the margin also asks for
    // a finer integration than that.
    EXPECT_NEAR(fall.y, -0.5f * 9.81f, 0.5f * 9.81f * 0.01f);
    EXPECT_NEAR(fall.x, 0.0f, 1e-4f);
    for (int i = 0; i < actor.ParticleCount(); ++i)
        ASSERT_LT(glm::distance(actor.Position(i) - fall, actor.InitialPositions()[i]), 2e-3f)
            << "particle " << i;
}

// A 2 x 1 x 1 bar held at both ends; the right end is pulled 1 unit out over a second and held there
// for half a second, then both ends are let go.
struct PulledBar {
    // Declared before body because body is built inside it; the constructor then adds the handles,
    // which need the body's id.
    Solver solver{Weightless(0.9f)};
    MeshedBody body;
    HandleId left, right;
    float restLength = 0.0f;
    float restVolume = 0.0f;

    explicit PulledBar(float creep, float settle = 0.0f)
        : body(solver, TriangleMesh::RoundedBox(Vector3(1.0f, 0.5f, 0.5f), 0.2f, 6), Bar(creep, settle)) {
        Actor& actor = *solver.GetActor(body.id);
        // Measured on the particles, as Length() does, and before any pull. The lattice can reach
        // past the mesh, so the mesh's own length of 2 would be the wrong thing to compare with.
        restLength = Extent(actor.Positions(), 0);
        restVolume = body.Volume(solver);
        left = solver.CreateHandle(body.id);
        right = solver.CreateHandle(body.id);
        Left().SetTransform(Vector3(-1.0f, 0.0f, 0.0f), glm::identity<Quaternion>());
        Right().SetTransform(Vector3(1.0f, 0.0f, 0.0f), glm::identity<Quaternion>());
        // Holds the particles beyond 0.7 at either end, each at its present position, so attaching
        // them does not pull the bar by itself. The middle stays free to stretch.
        for (int i = 0; i < actor.ParticleCount(); ++i) {
            if (actor.Position(i).x < -0.7f) Left().AddParticle(i, actor.Position(i), 0.0f);
            if (actor.Position(i).x > 0.7f) Right().AddParticle(i, actor.Position(i), 0.0f);
        }
    }
    static SoftBodyDef Bar(float creep, float settle) {
        SoftBodyDef def = Jelly(0.2f);
        def.plasticCreep = creep;
        def.plasticSettle = settle;
        return def;
    }
    ParticleHandle& Left() { return *solver.GetHandle(left); }
    ParticleHandle& Right() { return *solver.GetHandle(right); }
    const Actor& Body() { return *solver.GetActor(body.id); }
    float Length() { return Extent(Body().Positions(), 0); }

    void PullAndRelease() {
        for (int frame = 1; frame <= 90; ++frame) {
            // Dividing by 60.0f keeps the fraction: frame 30 puts the handle at 1.5, and frames 60
            // to 90 all at 2. The left handle never moves, so the whole pull becomes stretch.
            Right().SetTransform(Vector3(1.0f + std::min(frame, 60) / 60.0f, 0.0f, 0.0f),
                                 glm::identity<Quaternion>());
            solver.Step(1.0f / 60.0f);
        }
        // Lets go of the particles but keeps the handles, so Left() and Right() still work
        // afterwards.
        Left().Clear();
        Right().Clear();
    }
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
            solver.Step(1.0f / 60.0f);
    }
};

TEST(SoftBodyPlasticity, AnElasticBodySpringsBackAfterAPull) {
    PulledBar bar(0.0f);
    bar.PullAndRelease();
    bar.Run(4.0f);
    // The ends were drawn 1 unit apart, so at least nine tenths of the stretch must be gone.
    EXPECT_NEAR(bar.Length(), bar.restLength, 0.1f);
    EXPECT_NEAR(bar.body.Volume(bar.solver), bar.restVolume, bar.restVolume * 0.03f);
}

// Settling (flow slowing once the body is let go) must neither stiffen the body while it is held nor
// undo the shape it was left in.
class SoftBodyPlasticFlow : public ::testing::TestWithParam<float> {};

TEST_P(SoftBodyPlasticFlow, KeepsThePulledShapeAndRoughlyItsVolume) {
    PulledBar bar(1.0f, GetParam());
    bar.PullAndRelease();
    bar.Run(1.0f);
    // Two readings, one and four seconds after release, tell a shape that is kept from one still
    // creeping back; a single late reading could catch a slow return halfway.
    const float settled = bar.Length();
    bar.Run(3.0f);
    EXPECT_GT(bar.Length(), bar.restLength + 0.7f);
    EXPECT_NEAR(bar.Length(), settled, 0.1f);
    EXPECT_NEAR(bar.body.Volume(bar.solver), bar.restVolume, bar.restVolume * 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Settle, SoftBodyPlasticFlow, ::testing::Values(0.0f, 0.25f),
                         [](const auto& info) { return info.param > 0.0f ? "Settling" : "Steady"; });

TEST(SoftBodyReset, RestoresTheInitialParticlesAndRestShapeAtOnce) {
    // Creep of 1 lets the pull change the rest shape itself. A purely elastic bar would come
    // through the last check even if Reset restored only the positions.
    PulledBar bar(1.0f);
    bar.PullAndRelease();
    Actor& body = *bar.solver.GetActor(bar.body.id);
    body.Reset();
    // Compared with exactly zero, so Reset must put back the stored positions themselves and not
    // steer towards them.
    EXPECT_EQ(LargestMove(body.Positions(), body.InitialPositions()), 0.0f);
    for (int i = 0; i < body.ParticleCount(); ++i)
        ASSERT_EQ(body.Velocity(i), Vector3(0.0f));
    // A rest shape still stretched would pull the body out again.
    bar.Run(1.0f);
    EXPECT_LT(LargestMove(body.Positions(), body.InitialPositions()), 1e-4f);
}

TEST(SoftBody, ReportsTheTurnOfASpinningBodyAsEachParticlesRotation) {
    Solver solver(Weightless(0.0f));
    SoftBodyDef def = Jelly(0.25f);
    // Full stiffness and no damping keep the bar turning as one piece at the speed it was given,
    // so the angle after a second is known.
    def.stiffness = 1.0f;
    MeshedBody body(solver, TriangleMesh::RoundedBox(Vector3(1.0f, 0.6f, 0.4f), 0.1f, 4), def);
    SoftBody& actor = *solver.GetBody(body.id);
    const Vector3 spin(0.0f, 0.0f, 1.0f); // one radian per second about z
    const Vector3 centre = Centroid(actor.Positions());
    // The cross product gives every particle the velocity of a rigid turn: one that sits 1 along x
    // from the centre moves at 1 along y. Measuring from the centre keeps the body from drifting.
    for (int i = 0; i < actor.ParticleCount(); ++i)
        actor.SetVelocity(i, glm::cross(spin, actor.Position(i) - centre));
    for (int frame = 0; frame < 60; ++frame)
        solver.Step(1.0f / 60.0f);

    // The caller sizes the output, one entry for each particle.
    std::vector<Quaternion> rotations(actor.ParticleCount());
    actor.ComputeParticleRotations(rotations);
    const Quaternion expected = glm::angleAxis(1.0f, spin);
    // A quaternion and its negative are the same turn, hence the absolute value. The dot product
    // is the cosine of half the angle between two turns, so cos(0.05) allows an error of 0.1
    // radians.
    for (int i = 0; i < actor.ParticleCount(); ++i)
        ASSERT_GT(std::fabs(glm::dot(rotations[i], expected)), std::cos(0.05f)) << "particle " << i;
}

} // namespace
