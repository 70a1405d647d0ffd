/*
 * Checks the components that tie soft bodies to scene objects, using a headless world run frame by
 * frame. Adding a ParticleActor creates particles in the world's shared solver at the object's
 * place; from then on the solver moves them, and the component turns them into a mesh in the
 * object's own space. A handle component goes the other way: its object's transform drives the
 * particles it holds. Objects must therefore be placed before the actor is added, and changes to a
 * transform show after the next frame.
 */
#include "SoftBodyTestHelpers.h"
#include "engine/base/Log.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"
#include "engine/softbody/SoftBodyWorld.h"
#include "engine/softbody/SoftSheet.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::softbodytest;

struct BridgeFixture : ::testing::Test {
    test::HeadlessWorld world;
    TriangleMesh sphere = TriangleMesh::Sphere(0.5f, 4);

    Solver& solver() { return SoftBodyWorld::Of(world).solver(); }
    // Parameters are edited in place and then handed over by UpdateParameters. The ASSERT inside
    // ends this helper alone; the calling test goes on.
    void SetGravity(Vector3 g, float damping = 0.0f) {
        solver().Parameters().gravity = g;
        solver().Parameters().damping = damping;
        ASSERT_TRUE(solver().UpdateParameters());
    }
    ParticleActor& AddBody(GameObject& object) {
        SoftBodyDef def;
        def.vertices = sphere.vertices;
        def.triangles = sphere.triangles;
        def.particleSpacing = 0.2f;
        return object.AddComponent<ParticleActor>(def);
    }
    static SoftSheetDef Sheet() {
        SoftSheetDef def;
        def.columns = 5;
        def.rows = 5;
        def.size = Vector2(1.0f, 1.0f);
        return def;
    }
};

TEST_F(BridgeFixture, AnActorIsMadeWhereItsObjectIsAndThenLivesInTheWorld) {
    SetGravity(Vector3(0.0f, -10.0f, 0.0f));
    GameObject& slime = world.CreateObject("Slime");
    slime.transform().SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    ParticleActor& actor = AddBody(slime);
    ASSERT_NE(actor.actor(), nullptr);
    EXPECT_LT(glm::distance(Centroid(actor.positions()), Vector3(3.0f, 1.0f, 0.0f)), 1e-4f);

    slime.transform().SetPosition(Vector3(-5.0f, 0.0f, 0.0f)); // the particles do not follow
    world.AdvanceSeconds(0.5f);
    const Vector3 centre = Centroid(actor.positions());
    EXPECT_NEAR(centre.x, 3.0f, 1e-3f);
    // Free fall for half a second: 1 - 0.5 * 10 * 0.25 = -0.25. The tolerance covers the error of
    // stepping in frames.
    EXPECT_NEAR(centre.y, 1.0f - 0.5f * 10.0f * 0.25f, 0.05f);
}

TEST_F(BridgeFixture, ADisabledActorStandsStillAndCannotBeGrabbed) {
    SetGravity(Vector3(0.0f, -10.0f, 0.0f));
    GameObject& slime = world.CreateObject("Slime");
    ParticleActor& actor = AddBody(slime);
    actor.SetEnabled(false);
    EXPECT_FALSE(actor.actor()->Enabled());
    world.RunFrames(10);
    EXPECT_EQ(LargestMove(actor.positions(), actor.actor()->InitialPositions()), 0.0f);

    // The component is switched on while its object is off, and the particles must still not move.
    // Simulation needs both, so motion starts when the object becomes active again.
    slime.SetActive(false);
    actor.SetEnabled(true);
    world.RunFrames(10);
    EXPECT_EQ(LargestMove(actor.positions(), actor.actor()->InitialPositions()), 0.0f);
    slime.SetActive(true);
    world.RunFrames(10);
    EXPECT_GT(LargestMove(actor.positions(), actor.actor()->InitialPositions()), 0.1f);
}

TEST_F(BridgeFixture, AHandleCarriesItsParticlesWhereItsObjectGoes) {
    SetGravity(Vector3(0.0f));
    ParticleActor& actor = world.CreateObject("Sheet").AddComponent<ParticleActor>(Sheet());
    GameObject& finger = world.CreateObject("Finger");
    ParticleHandleComponent& handle = finger.AddComponent<ParticleHandleComponent>(Ref<ParticleActor>(actor));
    finger.transform().SetPosition(Vector3(0.0f, 0.0f, 1.0f));
    // Row 2, column 2 of the 5 by 5 grid: 2 * 5 + 2 = 12.
    const int middle = 12;
    ASSERT_TRUE(handle.AddParticle(middle, Vector3(0.0f, 0.0f, 1.2f), 0.0f));
    EXPECT_FALSE(handle.AddParticle(middle, Vector3(0.0f, 0.0f, 5.0f), 0.0f));

    finger.transform().SetPosition(Vector3(0.5f, 0.0f, 1.0f));
    finger.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0.0f, 1.0f, 0.0f)));
    world.RunFrames(1);
    // The point sat 0.2 in front of the finger (+z); turned a quarter about y it sits 0.2 along +x.
    EXPECT_LT(glm::distance(actor.positions()[middle], Vector3(0.7f, 0.0f, 1.0f)), 1e-4f);

    handle.SetEnabled(false);
    EXPECT_FALSE(handle.handle()->Enabled());
    finger.transform().SetPosition(Vector3(-3.0f, 0.0f, 1.0f));
    world.RunFrames(1);
    // The finger is still turned, so a carried particle would sit at -3 + 0.2 = -2.8. Being more
    // than 2 away shows that the disabled handle left it behind, although it still lists it.
    EXPECT_GT(glm::distance(actor.positions()[middle], Vector3(-2.8f, 0.0f, 1.0f)), 2.0f);
    EXPECT_TRUE(handle.Holds(middle));
}

TEST_F(BridgeFixture, DestroyingEitherSideLetsGo) {
    ParticleActor& actor = world.CreateObject("Sheet").AddComponent<ParticleActor>(Sheet());
    GameObject& finger = world.CreateObject("Finger");
    ParticleHandleComponent& handle = finger.AddComponent<ParticleHandleComponent>();
    handle.SetActor(actor);
    ASSERT_TRUE(handle.AddParticle(3, Vector3(0.0f), 0.0f));
    // The sheet goes first here. The handle component outlives it, drops its grips, refuses new
    // ones with a log line, and can be bound to another actor later in the test.
    actor.gameObject().Destroy();
    world.RunFrames(2);
    EXPECT_EQ(handle.heldCount(), 0);
    EXPECT_FALSE(handle.actor());
    EXPECT_EQ(solver().ActorCount(), 0);
    LogCapture log;
    EXPECT_FALSE(handle.AddParticle(3, Vector3(0.0f), 0.0f));
    EXPECT_TRUE(log.Contains("without a live actor"));

    SoftSheetDef pinned = Sheet();
    // The fixed border pulls the middle back once it is let go, so a drop below 0.9 shows that the
    // grip ended with the finger.
    pinned.pinBorder = true;
    ParticleActor& other = world.CreateObject("Other").AddComponent<ParticleActor>(pinned);
    handle.SetActor(other);
    ASSERT_TRUE(handle.AddParticle(12, Vector3(0.0f, 0.0f, 1.0f), 0.0f));
    world.RunFrames(1);
    ASSERT_NEAR(other.positions()[12].z, 1.0f, 1e-5f);
    finger.Destroy();
    world.RunFrames(1);
    EXPECT_EQ(solver().GetHandle(HandleId{0, 1}), nullptr);
    world.RunFrames(2);
    EXPECT_LT(other.positions()[12].z, 0.9f); // no longer held up
}

TEST_F(BridgeFixture, NoTimeNoStep) {
    SetGravity(Vector3(0.0f, -10.0f, 0.0f));
    ParticleActor& actor = AddBody(world.CreateObject("Slime"));
    world.time().SetTimeScale(0.0f);
    world.RunFrames(5);
    // Gravity is on, so a single step would already move the particles; exactly zero means no step
    // ran.
    EXPECT_EQ(LargestMove(actor.positions(), actor.actor()->InitialPositions()), 0.0f);
}

TEST_F(BridgeFixture, TheDrawnMeshFollowsTheParticlesInTheObjectsOwnSpace) {
    SetGravity(Vector3(0.0f));
    GameObject& slime = world.CreateObject("Slime");
    slime.transform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    ParticleActor& actor = AddBody(slime);
    world.RunFrames(1);
    ASSERT_EQ(actor.meshVertices().size(), sphere.vertices.size());
    // The particles lie around x = 2 in the world, but relative to the object they match the
    // source sphere.
    EXPECT_LT(LargestMove(actor.meshVertices(), sphere.vertices), 1e-4f);
    // The sphere is centred on its own origin, so a normalized vertex is also the outward
    // direction there. A flipped normal would give a negative product.
    for (std::size_t v = 0; v < sphere.vertices.size(); ++v)
        ASSERT_GT(glm::dot(actor.meshNormals()[v], glm::normalize(sphere.vertices[v])), 0.8f);

    // The object moves, the slime does not: drawn in the object's space it sits the other way.
    const auto version = actor.meshVersion();
    slime.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    world.RunFrames(1);
    EXPECT_GT(actor.meshVersion(), version);
    std::vector<Vector3> shifted = sphere.vertices;
    // The object went from x = 2 to x = 3 while the particles stayed, so each vertex is now one
    // unit lower in x.
    for (Vector3& v : shifted)
        v.x -= 1.0f;
    EXPECT_LT(LargestMove(actor.meshVertices(), shifted), 1e-4f);
}

TEST_F(BridgeFixture, ASheetIsDrawnAsItsOwnGrid) {
    GameObject& screen = world.CreateObject("Screen");
    ParticleActor& actor = screen.AddComponent<ParticleActor>(Sheet());
    world.RunFrames(3);
    ASSERT_EQ(actor.meshVertices().size(), 25u);
    // 4 by 4 cells, two triangles per cell and three indices per triangle make 96.
    EXPECT_EQ(actor.meshTriangles().size(), 4u * 4u * 6u);
    EXPECT_LT(LargestMove(actor.meshVertices(), actor.positions()), 1e-5f);
}

TEST_F(BridgeFixture, AResetRestoresTheShapeAtOnce) {
    SetGravity(Vector3(0.0f, -10.0f, 0.0f));
    ParticleActor& actor = AddBody(world.CreateObject("Slime"));
    world.RunFrames(20);
    actor.Reset();
    // No frame runs between the reset and these checks, so Reset itself has to refresh the mesh as
    // well as the particles.
    EXPECT_EQ(LargestMove(actor.positions(), actor.actor()->InitialPositions()), 0.0f);
    EXPECT_LT(LargestMove(actor.meshVertices(), sphere.vertices), 1e-4f);
}

TEST_F(BridgeFixture, ARefusedDefLeavesTheComponentWithoutAnActor) {
    SoftSheetDef bad = Sheet();
    // A grid needs at least two columns to form a cell. The component survives the refusal and
    // must get through frames with no actor, reporting zero particles and an empty list.
    bad.columns = 1;
    LogCapture log;
    ParticleActor& actor = world.CreateObject("Broken").AddComponent<ParticleActor>(bad);
    world.RunFrames(2);
    EXPECT_EQ(actor.actor(), nullptr);
    EXPECT_EQ(actor.particleCount(), 0);
    EXPECT_TRUE(actor.positions().empty());
    EXPECT_TRUE(log.Contains("columns"));
}

} // namespace
