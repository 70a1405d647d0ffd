/*
 * Checks that a triangle mesh bound to particles follows them. One fixture binds a sphere to a
 * plain cloud of points without a solver, so the expected surface can be worked out by formula.
 * The other takes a mesh embedded in a solver's body and feeds Deform either computed positions or
 * those left by Step. In both, a bind must succeed before Deform, and Positions and Normals are
 * then read in the order of the bound vertices. A separate test checks the closed shapes that
 * serve as meshes.
 */
#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace engine;
using namespace engine::softbodytest;

// A body-like cloud of particles inside a sphere mesh, the way a filled body binds its skin.
struct SkinFixture : ::testing::Test {
    TriangleMesh sphere = TriangleMesh::Sphere(1.0f, 6);
    std::vector<Vector3> particles;
    SkinnedMesh skin;

    SkinFixture() {
        // The grid reaches 0.9 along each axis and the length test cuts its corners off: (3, 1, 1)
        // * 0.3 lies 0.995 from the centre and stays, (3, 3, 3) * 0.3 lies 1.56 away and is
        // dropped.
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y)
                for (int z = -3; z <= 3; ++z)
                    if (Vector3 p = Vector3(x, y, z) * 0.3f; glm::length(p) < 1.0f) particles.push_back(p);
    }
    // Turns about the origin first and shifts afterwards. Particles and expected vertices both go
    // through here, so the two sides of a comparison use the same order.
    static std::vector<Vector3> Moved(const std::vector<Vector3>& points, Quaternion turn, Vector3 shift) {
        std::vector<Vector3> out;
        for (const Vector3& p : points)
            out.push_back(turn * p + shift);
        return out;
    }
};

TEST_F(SkinFixture, InTheRestPoseGivesTheMeshBack) {
    ASSERT_TRUE(skin.Bind(sphere.vertices, sphere.triangles, particles));
    ASSERT_TRUE(skin.Deform(particles));
    EXPECT_LT(LargestMove(skin.Positions(), sphere.vertices), 1e-5f);
}

TEST_F(SkinFixture, FollowsARigidMoveExactlyWhenGivenTheParticlesTurn) {
    ASSERT_TRUE(skin.Bind(sphere.vertices, sphere.triangles, particles, 4));
    const Quaternion turn = glm::angleAxis(1.2f, glm::normalize(Vector3(1.0f, 2.0f, 0.5f)));
    const Vector3 shift(3.0f, -1.0f, 2.0f);
    // One rotation for each particle; a list of another length is refused, as the mismatch test
    // shows.
    const std::vector<Quaternion> rotations(particles.size(), turn);
    ASSERT_TRUE(skin.Deform(Moved(particles, turn, shift), rotations));
    EXPECT_LT(LargestMove(skin.Positions(), Moved(sphere.vertices, turn, shift)), 1e-4f);

    // Without the turn, offsets keep their world direction: close, but not exact.
    ASSERT_TRUE(skin.Deform(Moved(particles, turn, shift)));
    const float error = LargestMove(skin.Positions(), Moved(sphere.vertices, turn, shift));
    // The lower bound proves that the rotations matter: if Deform ignored them, both calls would
    // give the same surface and this error would be below 1e-4 too.
    EXPECT_GT(error, 1e-3f);
    EXPECT_LT(error, 0.5f);
}

TEST_F(SkinFixture, RecomputesNormalsThatFaceOutOfTheDeformedShape) {
    ASSERT_TRUE(skin.Bind(sphere.vertices, sphere.triangles, particles));
    std::vector<Vector3> squashed = particles;
    for (Vector3& p : squashed)
        p.y *= 0.5f;
    ASSERT_TRUE(skin.Deform(squashed));
    // The squashed sphere is still centred on the origin, so a vertex's own direction points
    // outward. Its normal leans away from that direction on a flattened shape, hence a bound of
    // 0.3 and not nearly 1.
    for (std::size_t v = 0; v < skin.Positions().size(); ++v) {
        const Vector3 p = skin.Positions()[v];
        const Vector3 n = skin.Normals()[v];
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
        ASSERT_GT(glm::dot(n, glm::normalize(p)), 0.3f) << "vertex " << v;
    }
    // The flattened top faces up more steeply than the sphere's did.
    const auto top = std::max_element(skin.Positions().begin(), skin.Positions().end(),
                                      [](Vector3 a, Vector3 b) { return a.y < b.y; });
    EXPECT_GT(skin.Normals()[top - skin.Positions().begin()].y, 0.99f);
}

TEST_F(SkinFixture, RefusesMismatchedInputWithALogLine) {
    LogCapture log;
    // Each refusal must log exactly one line and each success none: three failed binds and two
    // failed deforms make the 5 counted at the end. The four indices in the second bind are no
    // whole number of triangles.
    EXPECT_FALSE(skin.Bind(sphere.vertices, sphere.triangles, {}));
    EXPECT_FALSE(skin.Bind(sphere.vertices, std::span(sphere.triangles).first(4), particles));
    EXPECT_FALSE(skin.Bind(sphere.vertices, sphere.triangles, particles, 9));
    EXPECT_FALSE(skin.Bound());
    ASSERT_TRUE(skin.Bind(sphere.vertices, sphere.triangles, particles));
    EXPECT_FALSE(skin.Deform(std::span(particles).first(3)));
    EXPECT_FALSE(skin.Deform(particles, std::vector<Quaternion>(2)));
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST(TriangleMesh, MakesClosedShapesOfTheRightVolume) {
    // The tolerance is a fraction of the volume, so the 1.5 sphere of about 14.14 may be off by
    // 0.28. RoundedBox takes half extents: (1, 0.5, 2) is a 2 x 1 x 4 box of volume 8.
    struct Case {
        TriangleMesh mesh;
        float volume;
        float tolerance;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {TriangleMesh::RoundedBox(Vector3(1.0f, 0.5f, 2.0f), 0.0f, 3), 8.0f * 1.0f * 0.5f * 2.0f, 1e-4f},
        {TriangleMesh::Sphere(1.5f, 12), 4.0f / 3.0f * pi * 1.5f * 1.5f * 1.5f, 0.02f},
        // A unit inner cube, slabs on its faces, quarter cylinders on its edges, spheres at its corners.
        {TriangleMesh::RoundedBox(Vector3(1.0f), 0.5f, 12),
         1.0f + 6.0f * 0.5f + 12.0f * pi * 0.25f / 4.0f + 4.0f / 3.0f * pi * 0.125f, 0.02f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.mesh.Volume(), c.volume, c.volume * c.tolerance);
        // Closed: every edge is shared by exactly two triangles, once in each direction.
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
        // Counts directed edges: triangle (5, 6, 7) adds 5-6, 6-7 and 7-5. A neighbour wound the
        // same way runs along the shared edge backwards, so a repeated direction means a flipped
        // or surplus triangle.
        for (std::size_t t = 0; t < c.mesh.triangles.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                ++edges[{c.mesh.triangles[t + k], c.mesh.triangles[t + (k + 1) % 3]}];
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1);
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u);
        }
    }
}

} // namespace

// A slime-shaped body with its own mesh embedded in its lattice, as the scene draws it.
struct EmbeddedFixture : ::testing::Test {
    // Must stay declared before body, whose constructor creates its actor in this solver; members
    // are initialised in the order of declaration.
    Solver solver{Still()};
    MeshedBody body{solver, SlimeSlab(), SlimeDef(1.0f)};
    SoftBody& Body() { return *solver.GetBody(body.id); }
    static SolverParameters Still() {
        SolverParameters p;
        p.gravity = Vector3(0.0f);
        p.damping = 0.95f;
        return p;
    }
};

// A stretch, shear and shift passes unchanged through a weighted sum whose weights add up to 1, so
// blending the moved particles must give exactly the moved vertex. The solver never steps here;
// only the skin sees the moved positions.
TEST_F(EmbeddedFixture, FollowsAnyStretchAndShearOfTheLatticeExactly) {
    // What the old nearest-particle skin could not: between particles it bent the surface into steps.
    const glm::mat3 strain(1.4f, 0.2f, 0.0f, -0.3f, 0.8f, 0.1f, 0.0f, 0.25f, 1.1f);
    const Vector3 shift(0.5f, -2.0f, 1.0f);
    std::vector<Vector3> moved;
    for (const Vector3& p : Body().InitialPositions())
        moved.push_back(strain * p + shift);
    ASSERT_TRUE(body.skin.Deform(moved));
    for (std::size_t v = 0; v < body.mesh.vertices.size(); ++v)
        ASSERT_LT(glm::distance(body.skin.Positions()[v], strain * body.mesh.vertices[v] + shift), 1e-4f)
            << "vertex " << v;
}

TEST_F(EmbeddedFixture, StaysSmoothWhileAFingerDragsTheBody) {
    // The smaller index goes first, so an edge shared by two triangles is stored once.
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    const auto& t = body.mesh.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            edges.insert(std::minmax(t[i + k], t[i + (k + 1) % 3]));
    ParticleHandle& finger = *solver.GetHandle(solver.CreateHandle(body.id));
    finger.SetTransform(Vector3(0.5f, 0.3f, 0.0f), glm::identity<Quaternion>());
    // Dropping z makes the finger take the whole thickness of the slab, not just its front.
    for (int i = 0; i < Body().ParticleCount(); ++i)
        if (glm::distance(Vector2(Body().Position(i)), Vector2(0.5f, 0.3f)) < 0.5f)
            finger.AddParticle(i, Body().Position(i));
    float sharpest = 0.0f;
    for (int frame = 1; frame <= 40; ++frame) {
        // The finger travels for 30 frames and rests for 10. It ends 1.2 across and 0.6 up from
        // its start, about 1.34 away, which is why a move above 1 can be demanded below.
        const float moved = static_cast<float>(std::min(frame, 30));
        finger.SetTransform(Vector3(0.5f + moved * 0.04f, 0.3f + moved * 0.02f, 0.0f),
                            glm::identity<Quaternion>());
        solver.Step(1.0f / 60.0f);
        ASSERT_TRUE(body.skin.Deform(Body().Positions()));
        const auto normals = body.skin.Normals();
        // Rounding can put the dot product of two unit normals just above 1, where acos gives NaN.
        // The largest angle is kept over every frame, so a crease that later smooths out still
        // counts.
        for (const auto& [a, b] : edges)
            sharpest =
                std::max(sharpest, std::acos(std::clamp(glm::dot(normals[a], normals[b]), -1.0f, 1.0f)));
    }
    EXPECT_GT(LargestMove(Body().Positions(), Body().InitialPositions()), 1.0f);
    EXPECT_LT(glm::degrees(sharpest), 60.0f);
}
