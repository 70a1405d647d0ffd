/*
 * Destroys objects and components in various orders and checks which lifecycle hooks run, when
 * they run, and what a Ref reads afterwards. Destroy only queues its target; the world carries it
 * out at the end of the frame, so tests run one frame before they look. A recorder component
 * writes its hooks to a log, which is cleared after the first frame so that the start-up hooks
 * don't mix with those of destruction. The last test covers how Refs convert and compare.
 */
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LifecycleRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;
using test::LifecycleLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These two empty types exist for the base and derived conversions in the Ref test; Marker also
// serves as a bystander component.
class Marker : public Component {};
class Special : public Marker {};

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndThenRefsReadEmpty) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    auto& rec = o.AddComponent<LifecycleRecorder>(log, "a");
    Ref<GameObject> object = o;
    Ref<LifecycleRecorder> component = rec;
    world.RunFrames(1);
    log.Clear();

    bool seenDuringFrame = false;
    // End-of-frame hooks run before the queued destroys, so the object must still be reachable
    // here.
    int hook = world.AddFrameHook(FramePhase::EndOfFrame, [&](World&) { seenDuringFrame = bool(object); });
    o.Destroy();
    EXPECT_TRUE(object) << "still there until the frame ends";
    world.RunFrames(1);
    world.RemoveFrameHook(hook);

    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(world.rootCount(), 0);
    EXPECT_THAT(log.Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST(Destroy, TwiceIsHarmlessAndCallsTheHooksOnce) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    auto& rec = o.AddComponent<LifecycleRecorder>(log, "a");
    // Leaves Update and LateUpdate out of the log, so only the hooks of interest remain.
    rec.recordFrames = false;
    world.RunFrames(1);
    log.Clear();
    o.Destroy();
    world.Destroy(o);
    // The third request names the component and not its object, so it is due for removal in two
    // ways and must still get each hook once.
    world.Destroy(rec);
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

struct Family {
    GameObject* parent;
    GameObject* child;
    GameObject* grandchild;
};

// Builds a chain of three and runs one frame so that they wake, since an object that has not woken
// gets no OnDestroy. The returned plain pointers are good only until the objects are destroyed.
Family MakeFamily(HeadlessWorld& world, LifecycleLog& log) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& grandchild = world.CreateObject("grandchild", &child);
    parent.AddComponent<LifecycleRecorder>(log, "p").recordFrames = false;
    child.AddComponent<LifecycleRecorder>(log, "c").recordFrames = false;
    grandchild.AddComponent<LifecycleRecorder>(log, "g").recordFrames = false;
    world.RunFrames(1);
    log.Clear();
    return {&parent, &child, &grandchild};
}

TEST(Destroy, TakesTheWholeSubtreeDisablingEverythingBeforeAnyOnDestroy) {
    LifecycleLog log;
    HeadlessWorld world;
    Family f = MakeFamily(world, log);
    // Taken before the destroy, because the plain pointer may not be followed afterwards.
    Ref<GameObject> grandchild = *f.grandchild;
    f.parent->Destroy();
    world.RunFrames(1);
    // Two passes over the tree, parents first: while any OnDestroy runs, the whole subtree is
    // still allocated and already disabled.
    EXPECT_THAT(log.Take(), ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy",
                                        "c.OnDestroy", "g.OnDestroy"));
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(world.rootCount(), 0);
}

TEST(Destroy, OfAChildQueuedBeforeItsParentCallsEachHookOnce) {
    LifecycleLog log;
    HeadlessWorld world;
    Family f = MakeFamily(world, log);
    f.grandchild->Destroy();
    f.parent->Destroy();
    f.child->Destroy();
    world.RunFrames(1);
    // Only the counts are checked, not the order. Destroying the parent also takes the two others,
    // so their own places in the queue must not run the hooks again; the total of 6 rules out
    // extra entries.
    for (const char* entry :
         {"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy", "c.OnDestroy", "g.OnDestroy"})
        EXPECT_EQ(log.Count(entry), 1) << entry;
    EXPECT_EQ(log.entries().size(), 6u);
}

TEST(Destroy, AnObjectThatNeverWokeGetsNoOnDestroy) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    // Switched off before the component is added, so the component does not wake and has nothing
    // to undo.
    o.SetActive(false);
    o.AddComponent<LifecycleRecorder>(log, "a");
    o.Destroy();
    world.RunFrames(1);
    EXPECT_THAT(log.entries(), IsEmpty());
}

TEST(Destroy, OfAComponentLeavesItsObjectAndSiblings) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    auto& a = o.AddComponent<LifecycleRecorder>(log, "a");
    o.AddComponent<Marker>();
    a.recordFrames = false;
    Ref<Component> ref = a;
    world.RunFrames(1);
    log.Clear();
    a.Destroy();
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
    // Only the Marker is left: destroying a component detaches it from an object that lives on.
    EXPECT_EQ(o.componentCount(), 1);
    EXPECT_NE(o.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(o.GetComponent<LifecycleRecorder>(), nullptr);
}

TEST(Destroy, CallbacksMayCreateAndDestroyObjectsWhileTheFrameRuns) {
    LifecycleLog log;
    HeadlessWorld world;
    auto& spawner = world.CreateObject("spawner").AddComponent<LifecycleRecorder>(log, "s");
    spawner.recordFrames = false;
    std::vector<Ref<GameObject>> made;
    // Runs inside the world's own loops over objects and over the destroy queue, so both must
    // tolerate being added to during a walk.
    spawner.onCall = [&](LifecycleRecorder&, std::string_view hook) {
        if (hook == "Update") {
            // Many objects, so the containers the loop walks must grow under it.
            for (int i = 0; i < 50; ++i)
                made.emplace_back(world.CreateObject("m" + std::to_string(i)));
            // The list also holds Refs from earlier frames. Those targets are gone and read as
            // empty, so only this frame's fifty are destroyed.
            for (auto& r : made)
                if (r) r->Destroy();
        }
        if (hook == "OnDestroy") world.CreateObject("made while dying").Destroy();
    };
    world.RunFrames(3);
    for (auto& r : made)
        EXPECT_FALSE(r);
    // Three frames made 150 objects and each went at the end of its own frame, leaving just the
    // spawner.
    EXPECT_EQ(world.rootCount(), 1);
    spawner.gameObject().Destroy();
    world.RunFrames(1);
    // The spawner's OnDestroy adds one more object to the queue while the queue is being emptied,
    // so it must be worked through until nothing is left.
    EXPECT_EQ(world.rootCount(), 0) << "objects queued by OnDestroy go in the same frame";
}

TEST(Ref, IsEmptyWhenDefaultMadeAndComparesByTarget) {
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    auto& special = o.AddComponent<Special>();
    Ref<Special> derived = special;
    // A Ref converts to a Ref of a base type, as a pointer would, and still compares equal to the
    // original.
    Ref<Marker> base = derived;
    Ref<Component> fromPointer = &special;
    Ref<Marker> empty;
    Ref<Marker> null = static_cast<Marker*>(nullptr);

    EXPECT_FALSE(empty);
    EXPECT_FALSE(null);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(empty == null);
    EXPECT_TRUE(base == derived);
    EXPECT_TRUE(fromPointer == base);
    EXPECT_EQ(base.get(), &special);
    EXPECT_FALSE(base == empty);

    o.Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(base);
    // Equality goes by the living target, so two Refs that once differed become equal when the
    // target dies. Code that keeps Refs as keys has to allow for that.
    EXPECT_TRUE(base == empty) << "a destroyed target reads as absent";
}

} // namespace
} // namespace engine
