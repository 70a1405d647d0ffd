/*
 * Checks how local position, rotation and scale combine into world values along a chain of
 * parents, and how world values are turned back into local ones. Most cases share one moved,
 * turned and scaled parent, so an error in the order of these steps shows up in the numbers.
 * Caching and reparenting are covered as well.
 */
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;

// Allowed error per component; the turns go through float trigonometry, so exact equality would
// not hold.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// A parent moved to (10, 0, 0), turned 90 degrees about +Y and scaled by 2.
GameObject& MakeParent(World& world) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(math::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    return parent;
}

TEST(Transform, WorldValuesComposeThroughTheParentChain) {
    HeadlessWorld world;
    GameObject& parent = MakeParent(world);
    GameObject& child = world.CreateObject("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // +X turned 90 degrees about +Y is -Z; scaled by 2; then moved.
    ExpectNear(child.transform().position(), {10, 0, -2});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(child.transform().right(), {0, 0, -1});
    // Directions are turned but neither scaled nor moved: the result has length 1, without the
    // factor 2 or the offset of 10.
    ExpectNear(child.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST(Transform, AChangeUpTheTreeReachesCachedDescendants) {
    HeadlessWorld world;
    GameObject& parent = MakeParent(world);
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& grandchild = world.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 1, 0});
    // The turn is about Y, so (0, 1, 0) only doubles to (0, 2, 0) and is then moved by (10, 0, 0).
    ExpectNear(grandchild.transform().position(), {10, 2, 0}); // fills the caches
    parent.transform().SetLocalPosition({0, 5, 0});
    child.transform().SetLocalPosition({0, 0, 0}); // a second write below an already stale node
    // 5 from the parent plus 2 * 1 gives 7. A cached value would still read (10, 2, 0).
    ExpectNear(grandchild.transform().position(), {0, 7, 0});
}

TEST(Transform, PointsRoundTripThroughWorldSpace) {
    HeadlessWorld world;
    GameObject& parent = MakeParent(world);
    GameObject& child = world.CreateObject("child", &parent);
    child.transform().SetLocalPosition({0.5f, -1, 3});
    child.transform().SetLocalRotation(math::Euler(30, 0, 45));
    Vector3 p{1.5f, 2, -4};
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint(p)), p);
    // The vector is not of unit length, so this also shows that directions keep their length both
    // ways.
    ExpectNear(child.transform().InverseTransformDirection(child.transform().TransformDirection(p)), p);
}

TEST(Transform, WorldSettersPlaceTheObjectUnderAnyParent) {
    HeadlessWorld world;
    GameObject& parent = MakeParent(world);
    GameObject& child = world.CreateObject("child", &parent);
    // Position is set before rotation on purpose: turning the object afterwards must not move it.
    child.transform().SetPosition({3, 4, 5});
    Quaternion turn = math::Euler(0, 0, 30);
    child.transform().SetRotation(turn);
    ExpectNear(child.transform().position(), {3, 4, 5});
    // A quaternion and its negative describe the same rotation, so a dot product of 1 or -1 counts
    // as equal.
    EXPECT_NEAR(std::abs(glm::dot(child.transform().rotation(), turn)), 1.0f, kTolerance);
}

TEST(Transform, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    HeadlessWorld world;
    GameObject& parent = MakeParent(world);
    GameObject& staying = world.CreateObject("staying");
    GameObject& local = world.CreateObject("local");
    for (GameObject* o : {&staying, &local})
        o->transform().SetLocalPosition({1, 2, 3});

    staying.SetParent(&parent, true);
    ExpectNear(staying.transform().position(), {1, 2, 3});
    // Under a parent scaled by 2, the local scale must have become 0.5 to keep this at 1.
    ExpectNear(staying.transform().lossyScale(), {1, 1, 1});

    local.SetParent(&parent, false);
    ExpectNear(local.transform().localPosition(), {1, 2, 3});
    // (1, 2, 3) doubles to (2, 4, 6), turns to (6, 4, -2) and moves to (16, 4, -2).
    ExpectNear(local.transform().position(), parent.transform().TransformPoint({1, 2, 3}));
}

} // namespace
} // namespace engine
