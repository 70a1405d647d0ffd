/*
 * Checks the world as a whole: searches over all objects, services, frame hooks and their phases,
 * scene loading and building objects from templates. A common thread is delayed work. Destroying
 * an object or loading a scene during a frame takes effect only after the last phase, and a tree
 * built from a template wakes only once its builder has finished. Hooks, scene builders and
 * component callbacks share one log, so a single comparison covers the order between them.
 * Requests that cannot be met are expected to log one line and change nothing.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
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

// Gives each instance an id, so that a search by type can be checked for which one it returned.
class Marker : public Component {
public:
    explicit Marker(std::string id = "") : id(std::move(id)) {}
    std::string id;
};

TEST(World, FindObjectOfTypeSkipsDisabledComponentsAndInactiveObjectsUnlessAsked) {
    HeadlessWorld world;
    // Created first, so it is the first hit once inactive objects are included.
    GameObject& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Marker>("hidden");
    hidden.SetActive(false);
    world.CreateObject("off").AddComponent<Marker>("off").SetEnabled(false);
    GameObject& kept = world.CreateObject("kept");
    // Objects kept across scene loads stay part of searches, and so do their children.
    world.DontDestroyOnLoad(kept);
    world.CreateObject("child", &kept).AddComponent<Marker>("kept child");

    ASSERT_NE(world.FindObjectOfType<Marker>(), nullptr);
    // One candidate is on an inactive object and one is disabled, which leaves only the child of
    // the kept object.
    EXPECT_EQ(world.FindObjectOfType<Marker>()->id, "kept child");
    EXPECT_EQ(world.FindObjectOfType<Marker>(true)->id, "hidden");
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 3u);
    EXPECT_EQ(world.FindObjectOfType<LifecycleRecorder>(), nullptr);
}

TEST(World, FindsActiveObjectsByTagNameAndPath) {
    HeadlessWorld world;
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& panel = world.CreateObject("Panel", &canvas);
    GameObject& button = world.CreateObject("Button", &panel);
    // Same name and tag as the active button but switched off, so the searches below must pass
    // over it.
    GameObject& hidden = world.CreateObject("Button", &canvas);
    hidden.SetActive(false);
    hidden.SetTag("Player");
    button.SetTag("Player");
    GameObject& other = world.CreateObject("Other");
    other.SetTag("Player");

    EXPECT_EQ(world.Find("Button"), &button);
    EXPECT_EQ(world.Find("Canvas/Panel/Button"), &button);
    // A leading slash is accepted and the path still starts at a root.
    EXPECT_EQ(world.Find("/Canvas/Panel"), &panel);
    EXPECT_EQ(world.Find("Panel/Button"), nullptr) << "a path starts at a root";
    EXPECT_EQ(world.Find("Canvas/Button"), nullptr) << "only active objects are found";
    EXPECT_EQ(world.Find("Missing"), nullptr);
    EXPECT_EQ(world.FindWithTag("Player"), &button);
    EXPECT_THAT(world.FindGameObjectsWithTag("Player"), ElementsAre(&button, &other));
    // This object never had a tag set, and it comes first in the tree.
    EXPECT_EQ(world.FindWithTag("Untagged"), &canvas) << "the default tag";
}

struct Store {
    virtual ~Store() = default;
    int value = 0;
};
struct FakeStore : Store {};

TEST(World, ServicesAreFoundByTheTypeTheyWereRegisteredAs) {
    HeadlessWorld world;
    EXPECT_EQ(world.Service<Store>(), nullptr);
    auto fake = std::make_shared<FakeStore>();
    world.SetService<Store>(fake);
    EXPECT_EQ(world.Service<Store>(), fake.get());
    // The lookup key is the type named at registration. The object really is a FakeStore, but it
    // was registered as Store.
    EXPECT_EQ(world.Service<FakeStore>(), nullptr);
    // Registering null removes the entry.
    world.SetService<Store>(nullptr);
    EXPECT_EQ(world.Service<Store>(), nullptr);
}

TEST(World, ServicesOutliveTheObjectsThatUseThemOnDestroy) {
    auto store = std::make_shared<Store>();
    // Watches the store without keeping it alive.
    std::weak_ptr<Store> watch = store;
    struct Saver : Component {
        // Uses the service without a null check, so the world must hold its services until all
        // objects have had OnDestroy. Releasing them first would make this dereference null.
        void OnDestroy() override { world().Service<Store>()->value = 42; }
    };
    {
        HeadlessWorld world;
        // Moving hands over the only owning pointer. A copy kept here would hold the store alive
        // and the final check could not succeed.
        world.SetService<Store>(std::move(store));
        world.CreateObject("saver").AddComponent<Saver>();
    }
    EXPECT_TRUE(watch.expired());
}

TEST(World, RunsThePhasesOfAFrameInOrder) {
    LifecycleLog log;
    HeadlessWorld world;
    // Added in a shuffled order, so the expected sequence can only come from the phases
    // themselves.
    for (auto [phase, name] : {std::pair{FramePhase::Render, "Render"},
                               {FramePhase::EndOfFrame, "EndOfFrame"},
                               {FramePhase::Physics, "Physics"},
                               {FramePhase::UIEvents, "UIEvents"},
                               {FramePhase::Input, "Input"}})
        world.AddFrameHook(phase, [&log, name](World&) { log.Add(name); });
    world.RegisterScene(1, "Next", [&](World&) { log.Add("scene built"); });
    auto& doomed = world.CreateObject("doomed").AddComponent<LifecycleRecorder>(log, "a");
    doomed.onCall = [&](LifecycleRecorder& self, std::string_view hook) {
        if (hook != "Update") return;
        // Both requests are made in the middle of Update. The component still gets its LateUpdate,
        // and only after EndOfFrame is it disabled and destroyed and the scene built.
        self.gameObject().Destroy();
        world.LoadScene("Next");
    };
    log.Clear();
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("Input", "UIEvents", "a.Start", "a.Update", "Physics", "a.LateUpdate",
                                        "Render", "EndOfFrame", "a.OnDisable", "a.OnDestroy", "scene built"));
}

TEST(World, HooksRunByOrderThenAdditionAndMayRemoveEachOther) {
    HeadlessWorld world;
    std::vector<std::string> calls;
    // Captured by reference below because the id is known only once the later hook has been added;
    // it is read when the frame runs.
    int second = 0;
    world.AddFrameHook(
        FramePhase::Render, [&](World&) { calls.push_back("late"); }, 5);
    world.AddFrameHook(FramePhase::Render, [&](World& w) {
        calls.push_back("first");
        // Removes a hook of the phase that is running. It must be skipped at once, already in the
        // first frame; in the second the id is gone and the call must do nothing.
        w.RemoveFrameHook(second);
    });
    second = world.AddFrameHook(FramePhase::Render, [&](World&) { calls.push_back("removed"); });
    world.AddFrameHook(
        FramePhase::Render, [&](World&) { calls.push_back("early"); }, -5);
    world.RunFrames(2);
    // The hooks at -5 and 5 enclose the one with the default order, although they were added last
    // and first.
    EXPECT_THAT(calls, ElementsAre("early", "first", "late", "early", "first", "late"));
}

TEST(World, AFailingHookIsLoggedAndTheFrameGoesOn) {
    HeadlessWorld world;
    int rendered = 0;
    world.AddFrameHook(FramePhase::Input, [](World&) { throw std::runtime_error("device gone"); });
    world.AddFrameHook(FramePhase::Render, [&](World&) { ++rendered; });
    LogCapture capture;
    world.RunFrames(2);
    // One line per frame: a hook that throws stays registered and is called again in the next
    // frame.
    EXPECT_EQ(capture.Count("device gone"), 2);
    EXPECT_EQ(rendered, 2);
}

TEST(World, CurrentIsTheWorldRunningAFrame) {
    HeadlessWorld main;
    HeadlessWorld other;
    // Creating a second world does not replace the first as the current one.
    EXPECT_EQ(World::Current(), &main);
    World* seen = nullptr;
    other.AddFrameHook(FramePhase::Input, [&](World&) { seen = World::Current(); });
    other.RunFrames(1);
    EXPECT_EQ(seen, &other);
    // The previous world must be put back after the frame, not merely cleared.
    EXPECT_EQ(World::Current(), &main);
}

TEST(Scenes, LoadAtTheEndOfTheFrameKeepingObjectsMarkedToSurvive) {
    LifecycleLog log;
    HeadlessWorld world;
    world.RegisterScene(0, "Main", [&](World& w) { w.CreateObject("main content"); });
    world.RegisterScene(3, "Match", [&](World& w) {
        w.CreateObject("match content").AddComponent<LifecycleRecorder>(log, "match");
    });
    world.LoadScene(0);
    world.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "Main");
    GameObject& keeper = world.CreateObject("keeper");
    world.CreateObject("kept child", &keeper);
    world.DontDestroyOnLoad(keeper);
    GameObject& plain = world.CreateObject("plain");
    plain.AddComponent<LifecycleRecorder>(log, "plain");
    // The handle can be tested after its object is gone, which a plain reference could not; it
    // reads as false once the scene is replaced.
    Ref<GameObject> content = world.Find("main content");
    world.RunFrames(1);
    // Drops the recorder's first frame, so its Start does not appear in the sequence below.
    log.Clear();

    world.LoadScene("Match");
    EXPECT_TRUE(world.Find("plain")) << "nothing happens before the frame ends";
    world.RunFrames(1);
    // The old object finishes its frame and is destroyed before the new scene is built. The new
    // one wakes in this frame, but its Start waits for the next.
    EXPECT_THAT(log.Take(), ElementsAre("plain.Update", "plain.LateUpdate", "plain.OnDisable",
                                        "plain.OnDestroy", "match.Awake", "match.OnEnable"));
    EXPECT_FALSE(content);
    EXPECT_NE(world.Find("keeper/kept child"), nullptr);
    EXPECT_NE(world.Find("match content"), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "Match");
    // The index is the number given at registration, not the position in the list, which would be
    // 1.
    EXPECT_EQ(world.ActiveSceneIndex(), 3);
}

TEST(Scenes, AKeptObjectMovedIntoTheSceneLeavesWithIt) {
    HeadlessWorld world;
    world.RegisterScene(0, "Main", [](World&) {});
    GameObject& keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Going under a scene object ends the protection, and becoming a root again on the next line
    // does not bring it back.
    keeper.SetParent(&world.CreateObject("scene object"));
    keeper.SetParent(nullptr);
    Ref<GameObject> ref = keeper;
    world.LoadScene(0);
    world.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST(Scenes, UnknownScenesAndNonRootKeepersAreRefusedWithALogLine) {
    HeadlessWorld world;
    world.RegisterScene(0, "Main", [](World&) {});
    GameObject& child = world.CreateObject("child", &world.CreateObject("parent"));
    LogCapture capture;
    world.LoadScene("Missing");
    world.LoadScene(7);
    world.DontDestroyOnLoad(child);
    EXPECT_EQ(capture.Lines().size(), 3u);
    // A refused load must leave nothing pending, or the next frame would try to run it.
    EXPECT_FALSE(world.HasPendingSceneLoad());
    // A valid load follows to show that the refused child really was not kept: it goes away with
    // its parent.
    world.LoadScene(0);
    world.RunFrames(1);
    EXPECT_EQ(world.Find("parent/child"), nullptr) << "only a root can be kept";
}

TEST(Templates, InstantiateBuildsTheWholeTreeBeforeAnyAwake) {
    LifecycleLog log;
    HeadlessWorld world;
    std::vector<std::string> seenAtAwake;
    world.Templates().Register("UI/CatButton", [&](GameObject& root) {
        // Toggling the root while building must not wake it early.
        root.SetActive(false);
        root.SetActive(true);
        auto& top = root.AddComponent<LifecycleRecorder>(log, "root");
        // Installed after AddComponent and still in time for Awake, since waking is held back
        // while the builder runs.
        top.onCall = [&](LifecycleRecorder& self, std::string_view hook) {
            if (hook == "Awake")
                seenAtAwake.push_back(self.gameObject().Find("Label") ? "label there" : "no label");
        };
        root.transform().SetLocalPosition({1, 2, 3});
        // Added after the root's component, yet the root's Awake must already find it.
        GameObject& label = root.world().CreateObject("Label", &root);
        label.AddComponent<LifecycleRecorder>(log, "label");
        EXPECT_THAT(log.entries(), IsEmpty()) << "nothing wakes while building";
    });
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});

    GameObject* made = world.Instantiate("UI/CatButton", &parent);
    ASSERT_NE(made, nullptr);
    // The object takes its name from the last part of the template path.
    EXPECT_EQ(made->name(), "CatButton");
    EXPECT_EQ(made->parent(), &parent);
    EXPECT_FLOAT_EQ(made->transform().position().x, 11) << "builder values are local by default";
    // Take also empties the log here, which the next Instantiate needs: it runs the builder again,
    // and that checks for an empty log.
    EXPECT_THAT(log.Take(), ElementsAre("root.Awake", "root.OnEnable", "label.Awake", "label.OnEnable"));
    EXPECT_THAT(seenAtAwake, ElementsAre("label there"));

    GameObject* second = world.Instantiate(world.Templates().Find("UI/CatButton"), &parent, true);
    // Keeping world x at 1 under a parent at 10 means a local x of -9.
    EXPECT_FLOAT_EQ(second->transform().position().x, 1) << "worldPositionStays keeps them as world values";
    EXPECT_NE(second, made);
}

TEST(Templates, ANestedTemplateWakesWithTheOuterTreeNotBefore) {
    LifecycleLog log;
    HeadlessWorld world;
    world.Templates().Register("Inner",
                               [&](GameObject& root) { root.AddComponent<LifecycleRecorder>(log, "inner"); });
    world.Templates().Register("Outer", [&](GameObject& root) {
        // Instantiating inside a builder must not wake the inner tree when it is done, because the
        // outer one is still being built.
        root.world().Instantiate("Inner", &root);
        EXPECT_THAT(log.entries(), IsEmpty());
        root.AddComponent<LifecycleRecorder>(log, "outer");
    });
    GameObject* outer = world.Instantiate("Outer");
    ASSERT_NE(outer, nullptr);
    EXPECT_NE(outer->Find("Inner"), nullptr);
    // Waking follows the tree from the root down, not the order of adding: the outer component was
    // added last but wakes first.
    EXPECT_THAT(log.Take(), ElementsAre("outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"));
}

TEST(Templates, ARootTheBuilderDeactivatesDoesNotWake) {
    LifecycleLog log;
    HeadlessWorld world;
    // Used directly, without registering it.
    Template hidden("Hidden", [&](GameObject& root) {
        root.AddComponent<LifecycleRecorder>(log, "r");
        // The builder's last word on the root's flag has to survive. Switching the root on
        // regardless when the build ends would wake it here.
        root.SetActive(false);
    });
    GameObject* made = world.Instantiate(hidden);
    ASSERT_NE(made, nullptr);
    world.RunFrames(1);
    EXPECT_THAT(log.entries(), IsEmpty());
    made->SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("r.Awake", "r.OnEnable"));
}

TEST(Templates, MissingOrEmptyTemplatesGiveNothingAndOneLogLineEach) {
    HeadlessWorld world;
    LogCapture capture;
    EXPECT_EQ(world.Instantiate("Nope"), nullptr);
    EXPECT_EQ(world.Instantiate(Template()), nullptr);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(world.Templates().Find("Nope").empty());
    // A failed call must not leave a half-made object among the roots.
    EXPECT_EQ(world.rootCount(), 0);
}

TEST(Templates, ListByFolderGivesDirectEntriesInNameOrder) {
    // The registry works on its own; no world is needed to list templates.
    TemplateRegistry registry;
    auto none = [](GameObject&) {};
    // Chosen to catch loose matching: "Musical/x" shares only the letters of the folder,
    // "Music/Deep/c" lies one level too deep, and "Music" is an entry with the folder's own name.
    // Registering b before a shows that the result is sorted.
    for (const char* path : {"Music/b", "Music/a", "Music/Deep/c", "Musical/x", "Music", "Top"})
        registry.Register(path, none);
    std::vector<std::string> names;
    for (const Template& t : registry.All("Music"))
        names.push_back(std::string(t.shortName()));
    EXPECT_THAT(names, ElementsAre("a", "b"));
    names.clear();
    for (const Template& t : registry.All(""))
        names.push_back(t.name());
    EXPECT_THAT(names, ElementsAre("Music", "Top"));
}

} // namespace
} // namespace engine
