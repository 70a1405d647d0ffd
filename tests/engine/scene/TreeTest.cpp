/*
 * Checks the object tree and the lookups that walk it: sibling order, searches by name or path,
 * reparenting, and finding components up and down the tree. The trees are small and built by hand,
 * with names or ids that tell which object a call returned. Several cases switch an object off,
 * because object searches below a parent still see inactive objects while component searches skip
 * them unless asked.
 */
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The id tells the tests which instance a lookup returned.
class Marker : public Component {
public:
    explicit Marker(std::string id = "") : id(std::move(id)) {}
    std::string id;
};
// Adds nothing of its own; it exists so that a search for the base type has a derived one to find.
class Special : public Marker {
public:
    using Marker::Marker;
};

std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i)
        names.push_back(parent.GetChild(i).name());
    return names;
}

// Moves the child at one index of a, b, c, d to another index and gives the full order expected
// afterwards.
struct SiblingCase {
    int from;
    int to;
    std::vector<std::string> order;
};

void PrintTo(const SiblingCase& c, std::ostream* os) {
    *os << "from " << c.from << " to " << c.to;
}

class SiblingIndex : public ::testing::TestWithParam<SiblingCase> {};

TEST_P(SiblingIndex, ClampsAndShiftsTheOthers) {
    HeadlessWorld world;
    GameObject& parent = world.CreateObject("parent");
    for (const char* n : {"a", "b", "c", "d"})
        world.CreateObject(n, &parent);
    // Taken before the move, since afterwards the same index can name another child.
    GameObject& moved = parent.GetChild(GetParam().from);
    moved.SetSiblingIndex(GetParam().to);
    EXPECT_THAT(ChildNames(parent), ElementsAreArray(GetParam().order));
    // With four children the valid range is 0 to 3, so 99 ends up at 3 and -7 at 0.
    EXPECT_EQ(moved.GetSiblingIndex(), std::clamp(GetParam().to, 0, 3));
}

// The target index counts after the child has been taken out. For 0 to 2, removing a leaves b, c,
// d, and inserting at 2 gives b, c, a, d.
INSTANTIATE_TEST_SUITE_P(Cases, SiblingIndex,
                         ::testing::Values(SiblingCase{0, 2, {"b", "c", "a", "d"}},
                                           SiblingCase{3, 1, {"a", "d", "b", "c"}},
                                           SiblingCase{1, 1, {"a", "b", "c", "d"}},
                                           SiblingCase{1, 99, {"a", "c", "d", "b"}},
                                           SiblingCase{2, -7, {"c", "a", "b", "d"}}));

TEST(Tree, FirstAndLastSiblingAlsoWorkAmongRoots) {
    HeadlessWorld world;
    GameObject& a = world.CreateObject("a");
    world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    // From a, b, c this gives c, a, b; moving a last then gives c, b, a.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    std::vector<std::string> names;
    for (int i = 0; i < world.rootCount(); ++i)
        names.push_back(world.GetRoot(i).name());
    EXPECT_THAT(names, ElementsAre("c", "b", "a"));
}

TEST(Tree, FindWalksDirectChildrenByPathAndFindDeepSearchesTheSubtree) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("root");
    GameObject& panel = world.CreateObject("Panel", &root);
    GameObject& button = world.CreateObject("Button", &panel);
    GameObject& label = world.CreateObject("Label", &button);
    GameObject& otherLabel = world.CreateObject("Label", &root); // later in depth-first order
    // Turns off the branch holding the first Label, so the searches below also prove that inactive
    // objects are found.
    panel.SetActive(false);

    EXPECT_EQ(root.Find("Panel/Button/Label"), &label);
    EXPECT_EQ(root.Find("Label"), &otherLabel) << "a path step looks at direct children only";
    EXPECT_EQ(root.Find("Button"), nullptr);
    // A step missing in the middle ends the search with null rather than going on from the last
    // match.
    EXPECT_EQ(root.Find("Panel/Missing/Label"), nullptr);
    EXPECT_EQ(root.Find("panel"), nullptr) << "names compare exactly";
    EXPECT_EQ(root.Find(""), nullptr);

    EXPECT_EQ(root.FindDeep("Label"), &label) << "depth-first, inactive objects included";
    // The search includes the object it starts from, but as the last check shows, never climbs to
    // an ancestor.
    EXPECT_EQ(root.FindDeep("root"), &root);
    EXPECT_EQ(panel.FindDeep("Label"), &label);
    EXPECT_EQ(button.FindDeep("Panel"), nullptr);
}

TEST(Tree, SetParentRefusesCyclesWithALogLine) {
    HeadlessWorld world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b", &a);
    LogCapture capture;
    // Here a would go under its own child, and next under itself. Each refusal logs one line and
    // leaves both parent links as they were.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Tree, ReparentingUpdatesActivityAndTheRootList) {
    HeadlessWorld world;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& o = world.CreateObject("o");
    o.SetParent(&hidden);
    EXPECT_FALSE(o.activeInHierarchy());
    // Only the hidden object is left as a root, because the other moved below it.
    EXPECT_EQ(world.rootCount(), 1);
    EXPECT_EQ(&o.root(), &hidden);
    o.SetParent(nullptr);
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_EQ(world.rootCount(), 2);
    // Returning to the roots appends at the end, behind the hidden object at index 0.
    EXPECT_EQ(o.GetSiblingIndex(), 1);
}

TEST(Components, LookupsFindDerivedTypesInOrder) {
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Marker>("plain");
    o.AddComponent<Special>("special");
    // Both components match this type; the one added first wins.
    EXPECT_EQ(o.GetComponent<Marker>()->id, "plain");
    EXPECT_EQ(o.GetComponent<Special>()->id, "special");
    EXPECT_EQ(o.GetComponents<Marker>().size(), 2u);
}

TEST(Components, InChildrenIsDepthFirstFromTheStartAndSkipsInactiveUnlessAsked) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root);
    GameObject& a1 = world.CreateObject("a1", &a);
    GameObject& b = world.CreateObject("b", &root);
    // Added in the order a1, b, a, so the expected a, a1, b can only come from walking the tree.
    a1.AddComponent<Marker>("a1");
    b.AddComponent<Marker>("b");
    a.AddComponent<Marker>("a");
    a.SetActive(false);

    auto ids = [](const std::vector<Marker*>& ms) {
        std::vector<std::string> out;
        for (auto* m : ms)
            out.push_back(m->id);
        return out;
    };
    // Switching off a hides a1 too, although a1's own flag is still set.
    EXPECT_THAT(ids(root.GetComponentsInChildren<Marker>()), ElementsAre("b"));
    EXPECT_THAT(ids(root.GetComponentsInChildren<Marker>(true)), ElementsAre("a", "a1", "b"));
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, "b");
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, "a");
    root.AddComponent<Marker>("root");
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, "root") << "the start is included";
}

TEST(Components, InParentStartsAtTheObjectAndClimbs) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    root.AddComponent<Marker>("root");
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, "root");
    leaf.AddComponent<Marker>("leaf");
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, "leaf");
    leaf.SetActive(false);
    // The starting object gets no exception: once inactive it is skipped, and the climb goes on to
    // the active root.
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, "root") << "inactive objects are passed over";
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true)->id, "leaf");
}

TEST(Components, ReachTheirObjectFromTheConstructor) {
    // Reads its object inside the constructor, so AddComponent must make the link available before
    // the constructor body runs. Setting it after construction would be too late.
    struct Eager : Component {
        Eager() { seen = gameObject().name(); }
        std::string seen;
    };
    HeadlessWorld world;
    EXPECT_EQ(world.CreateObject("holder").AddComponent<Eager>().seen, "holder");
}

} // namespace
} // namespace engine
