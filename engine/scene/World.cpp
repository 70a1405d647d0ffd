/*
 * Owns the object tree and drives every component through its life: Awake and OnEnable when its
 * object becomes active, Start and the updates inside RunFrame, then OnDisable and OnDestroy when
 * it goes. Sync is the one place that decides between Awake, OnEnable and OnDisable, by comparing
 * a component's flags with the state of its object. Destroy and LoadScene only record a request;
 * RunFrame carries it out after the last phase, so objects are not freed while a phase walks over
 * them. Lifecycle hooks run through Guarded, so one that throws is logged and the rest go on.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/detail/FrameHooks.h"
#include "engine/scene/detail/SceneRegistry.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
World* g_main = nullptr;
World* g_running = nullptr;

// Runs one lifecycle call; an exception ends that call only, with one log line.
template <class F> void Guarded(const Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of a component on \"" + c.gameObject().name() +
                   "\" failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of a component on \"" + c.gameObject().name() + "\" failed");
    }
}
} // namespace

World::World()
    : hooks_(std::make_unique<detail::FrameHooks>()), scenes_(std::make_unique<detail::SceneRegistry>()) {
    if (!g_main) g_main = this;
}

World::~World() {
    // Objects go first, while the runner and the services still exist for their OnDisable and
    // OnDestroy to use. The runner follows, and the services go last.
    Shutdown();
    runner_.reset();
    services_.Clear();
    if (g_main == this) g_main = nullptr;
    if (g_running == this) g_running = nullptr;
}

World* World::Current() {
    // The world inside RunFrame wins; outside a frame it is the first one made, or the one last
    // chosen with MakeCurrent.
    return g_running ? g_running : g_main;
}

void World::MakeCurrent() {
    g_main = this;
}

void World::SetRoutineRunner(std::unique_ptr<RoutineRunner> runner) {
    assert(!runner_ && "a World has one routine runner");
    runner_ = std::move(runner);
}

// ---- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    assert(!parent || &parent->world() == this);
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& o = *object;
    o.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    // A child made under a suspended root starts inactive through its parent, so nothing in a
    // template wakes while it is being built.
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
    MarkOrderStale();
    return o;
}

void World::Destroy(GameObject& object) {
    // The flag makes repeated calls in one frame queue a single entry.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    // The queue holds Refs, so an entry whose target has already died with its parent reads empty
    // and is passed over.
    destroyQueue_.push_back({Ref<GameObject>(object), {}});
}

void World::Destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyQueue_.push_back({{}, Ref<Component>(component)});
}

void World::DontDestroyOnLoad(GameObject& object) {
    // A scene load checks the keep flag on roots only; a child shares the fate of its root.
    if (object.parent()) {
        Log::Warning("DontDestroyOnLoad works on root objects only; \"" + object.name() + "\" is not kept");
        return;
    }
    object.keptOnLoad_ = true;
}

// ---- activation

void World::Sync(Component& c) {
    const GameObject& o = *c.owner_;
    if (!c.awoken_ && o.activeInHierarchy_ && !c.destroyed_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have changed anything, so decide the enable side afresh.
    bool shouldBeEnabled = c.awoken_ && c.enabled_ && o.activeInHierarchy_ && !c.destroyed_;
    if (shouldBeEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldBeEnabled && c.enableCalled_) {
        c.enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::RefreshActive(GameObject& start) {
    // First settle every flag of the subtree, then call hooks: a hook then sees the final state, and
    // may change it again (which runs its own pass).
    std::vector<GameObject*> changed;
    CollectActivity(start, changed);
    // No activity changed, so no hook is due; suspending an object that is already inactive ends
    // here.
    if (changed.empty()) return;
    // The components are gathered before any hook runs, because a hook may add components or
    // children and so change the vectors walked here.
    std::vector<Component*> components;
    for (GameObject* o : changed)
        for (auto& c : o->components_)
            components.push_back(c.get());
    for (Component* c : components)
        Sync(*c);
    // A routine must not outlive its object's activity, even on a disabled component.
    for (Component* c : components)
        if (!c->owner_->activeInHierarchy_) StopRoutinesOf(*c);
}

void World::CollectActivity(GameObject& o, std::vector<GameObject*>& changed) {
    bool parentActive = !o.parent_ || o.parent_->activeInHierarchy_;
    bool active = o.activeSelf_ && !o.suspended_ && parentActive;
    if (active == o.activeInHierarchy_) return; // nothing below can change either
    // Set before the recursion, since each child reads its parent's flag to work out its own.
    o.activeInHierarchy_ = active;
    changed.push_back(&o);
    for (auto& child : o.children_)
        CollectActivity(*child, changed);
}

void World::StopRoutinesOf(const Component& c) {
    // The runner is installed on first use, so it may still be absent.
    if (c.usesScheduler_ && runner_) runner_->StopOwnedBy(c);
}

// ---- look-ups

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](const GameObject& o) {
        if (o.tag() == tag) found = const_cast<GameObject*>(&o);
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitObjects(false, [&](const GameObject& o) {
        if (o.tag() == tag) found.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    return found;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        VisitObjects(false, [&](const GameObject& o) {
            if (o.name() == nameOrPath) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        return found;
    }
    // "/A/B" and "A/B" mean the same path, but "/A" still comes this way and looks at roots only,
    // while "A" without a slash takes the search by name above.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (const auto& root : roots_) {
        // Several roots may share a name, so a miss or an inactive result under one root moves on
        // to the next.
        if (root->name() != first || !root->activeInHierarchy()) continue;
        GameObject* found = rest.empty() ? root.get() : root->Find(rest);
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

// ---- templates

GameObject* World::Instantiate(const Template& t, GameObject* parent, bool worldPositionStays) {
    if (t.empty()) {
        Log::Error("cannot instantiate an empty template" +
                   (t.name().empty() ? "" : " \"" + t.name() + "\""));
        return nullptr;
    }
    // Made as a root even when a parent is given; the parent is attached after the build, when
    // worldPositionStays can apply to the values the builder set.
    GameObject& root = CreateObject(std::string(t.shortName()));
    // Asleep while it is built, so every component wakes with the whole tree in place.
    root.suspended_ = true;
    root.activeInHierarchy_ = false;
    try {
        t.Build(root);
    } catch (const std::exception& e) {
        // A failed build is only logged: the root stays, with whatever the builder had added, and
        // is still woken and returned.
        Log::Error("building \"" + t.name() + "\" failed: " + e.what());
    } catch (...) {
        Log::Error("building \"" + t.name() + "\" failed");
    }
    // Attached while still suspended, so Awake and OnEnable first run with the tree in its final
    // place.
    if (parent) root.SetParent(parent, worldPositionStays);
    root.suspended_ = false;
    RefreshActive(root);
    return &root;
}

GameObject* World::Instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) {
    Template t = templates_.Find(path);
    if (t.empty()) {
        Log::Error("no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return Instantiate(t, parent, worldPositionStays);
}

// ---- scenes

void World::RegisterScene(int buildIndex, std::string name, std::function<void(World&)> build) {
    scenes_->Register(buildIndex, std::move(name), std::move(build));
}

void World::LoadScene(int buildIndex) {
    if (!scenes_->Find(buildIndex)) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Only noted here; the load happens at the end of a frame, and the last request before then
    // wins.
    pendingScene_ = buildIndex;
}

void World::LoadScene(std::string_view name) {
    int index = scenes_->IndexOf(name);
    if (index < 0) {
        Log::Error("no scene named \"" + std::string(name) + "\"");
        return;
    }
    pendingScene_ = index;
}

void World::PerformSceneLoad() {
    if (pendingScene_ < 0) return;
    const detail::SceneRegistry::Scene* scene = scenes_->Find(pendingScene_);
    activeSceneIndex_ = pendingScene_;
    // Cleared before any callback runs, so a LoadScene made from an OnDestroy or from the scene's
    // builder stays pending for the next frame.
    pendingScene_ = -1;
    // Destroying a root erases it from roots_, so the loop below works on a separate list; Refs
    // let it pass over a root that is already gone.
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_)
        if (!root->keptOnLoad_) leaving.emplace_back(*root);
    for (const auto& o : leaving)
        if (o) DestroyNow(*o);
    // What the leaving objects' OnDestroy queued goes too, before the new scene is built.
    DestroyQueued();
    activeSceneName_ = scene->name;
    if (scene->build) scene->build(*this);
}

// ---- the frame

int World::AddFrameHook(FramePhase phase, std::function<void(World&)> fn, int order) {
    return hooks_->Add(phase, std::move(fn), order);
}

void World::RemoveFrameHook(int id) {
    hooks_->Remove(id);
}

void World::RunFrame(float realDeltaSeconds) {
    // Where asserts are compiled out, a nested call returns without touching the running frame.
    if (inFrame_) {
        assert(false && "RunFrame does not nest");
        return;
    }
    inFrame_ = true;
    // Restored at the end, so a frame of one world run inside another's leaves Current() pointing
    // at the outer world again.
    World* previous = g_running;
    g_running = this;

    // Time moves first, so every later phase reads this frame's delta.
    time_.BeginFrame(realDeltaSeconds);
    hooks_->Run(FramePhase::Input, *this);
    hooks_->Run(FramePhase::UIEvents, *this);
    // Starts come before updates, so a component that is started here gets its first Update in the
    // same frame.
    RunStarts();
    RunUpdates(false);
    if (runner_) runner_->ResumeDue();
    hooks_->Run(FramePhase::Physics, *this);
    RunUpdates(true);
    hooks_->Run(FramePhase::Render, *this);
    hooks_->Run(FramePhase::EndOfFrame, *this);
    if (runner_) runner_->ResumeEndOfFrame();
    // Destruction follows the end-of-frame routines, so an object passed to Destroy stays usable
    // for the rest of its frame. The scene change comes after that, with the queue already empty.
    DestroyQueued();
    PerformSceneLoad();

    g_running = previous;
    inFrame_ = false;
}

// Rebuilds the flat list that the start and update phases walk. The stable sort keeps the order of
// the tree walk among equal execution orders: A, B and C with orders 0, -10 and 0 run as B, A, C.
// Inactive objects are listed too, so a change of activity needs no rebuild; the phases check the
// flags themselves.
void World::RefreshOrder() {
    if (!orderStale_) return;
    order_.clear();
    VisitObjects(true, [&](const GameObject& o) {
        for (const auto& c : o.components_)
            order_.push_back(c.get());
        return true;
    });
    std::stable_sort(order_.begin(), order_.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    orderStale_ = false;
}

void World::RunStarts() {
    RefreshOrder();
    // By index over a list only rebuilt between phases: components made now wait for the next frame.
    for (size_t i = 0; i < order_.size(); ++i) {
        Component& c = *order_[i];
        // A component that is disabled before its Start is passed over and gets Start in the first
        // frame that finds it enabled.
        if (c.started_ || !c.enableCalled_) continue;
        // Set before the call, so a Start that throws is not tried again.
        c.started_ = true;
        Guarded(c, "Start", [&] { c.Start(); });
    }
}

void World::RunUpdates(bool late) {
    RefreshOrder();
    for (size_t i = 0; i < order_.size(); ++i) {
        Component& c = *order_[i];
        // Checked at each component's turn, so one disabled by an earlier Update in this pass is
        // skipped at once. One enabled for the first time during the pass has no Start yet and
        // waits for the next frame.
        if (!c.started_ || !c.enableCalled_) continue;
        if (late) {
            if (!c.lateUpdateUnused_) Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
        } else {
            if (!c.updateUnused_) Guarded(c, "Update", [&] { c.Update(); });
        }
    }
}

void World::DestroyQueued() {
    // Destroy callbacks may queue more; those go in this same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Moved out first, because a callback may queue more and make the vector reallocate, which
        // would leave a reference into it dangling.
        QueuedDestroy q = std::move(destroyQueue_[i]);
        if (GameObject* o = q.object.get())
            DestroyNow(*o);
        else if (Component* c = q.component.get())
            DestroyNow(*c);
    }
    destroyQueue_.clear();
}

// Takes an object and its subtree through their last hooks and frees them at once. Callers must
// hold no raw pointer into the subtree afterwards.
void World::DestroyNow(GameObject& object) {
    // Disable the whole subtree first (OnDisable, routines stopped), then OnDestroy, then free.
    object.suspended_ = true;
    // Set here as well for objects that did not come through Destroy, such as those leaving with a
    // scene, so a Destroy call from their own callbacks queues nothing.
    object.destroyQueued_ = true;
    RefreshActive(object);
    // A flat list of the whole subtree, inactive objects included, since a component that woke
    // earlier is owed its OnDestroy even if it is inactive now.
    std::vector<Component*> dying;
    object.VisitDepthFirst(true, [&](const GameObject& o) {
        for (const auto& c : o.components_)
            dying.push_back(c.get());
        return true;
    });
    for (Component* c : dying) {
        // From here on Sync can neither wake nor enable the component, only disable it.
        c->destroyed_ = true;
        Sync(*c);
        StopRoutinesOf(*c);
        // A component that never woke gets no OnDestroy.
        if (c->awoken_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        // Stops what OnDestroy itself may have started, which would otherwise outlive the
        // component.
        StopRoutinesOf(*c);
    }
    auto& siblings = object.Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    assert(it != siblings.end());
    // Taken out of the sibling list before it is freed, so code run by the destructors does not
    // find a dying entry there.
    std::unique_ptr<GameObject> gone = std::move(*it);
    siblings.erase(it);
    MarkOrderStale();
    gone.reset();
}

// The same steps for one component, whose object and sibling components live on.
void World::DestroyNow(Component& c) {
    c.destroyed_ = true;
    Sync(c);
    StopRoutinesOf(c);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    StopRoutinesOf(c);
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    assert(it != list.end());
    std::unique_ptr<Component> gone = std::move(*it);
    list.erase(it);
    MarkOrderStale();
    gone.reset();
}

// ---- application events

void World::SendApplicationPause(bool paused) {
    // Handlers may create or destroy components, so the walk uses a snapshot of Refs: new ones
    // miss this event, and dead ones read empty and are skipped.
    std::vector<Ref<Component>> live = LiveComponents();
    for (const auto& r : live)
        if (Component* c = r.get()) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    std::vector<Ref<Component>> live = LiveComponents();
    for (const auto& r : live)
        if (Component* c = r.get()) Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

std::vector<Ref<Component>> World::LiveComponents() const {
    std::vector<Ref<Component>> live;
    VisitObjects(true, [&](const GameObject& o) {
        for (const auto& c : o.components_)
            if (c->awoken_ && !c->destroyed_) live.emplace_back(*c);
        return true;
    });
    return live;
}

void World::Shutdown() {
    if (inFrame_) {
        assert(false && "Shutdown is not for inside a frame");
        return;
    }
    // Destroy callbacks may make objects; give them a few rounds, then free what is left silently.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // Each round takes a fresh snapshot, so roots made by callbacks in one round are destroyed
        // in the next.
        std::vector<Ref<GameObject>> all;
        for (const auto& root : roots_)
            all.emplace_back(*root);
        for (const auto& o : all)
            if (o) DestroyNow(*o);
    }
    destroyQueue_.clear();
    // Stopped before the remaining objects are freed, so no routine is left with a dead owner.
    if (runner_) runner_->StopAll();
    roots_.clear();
    order_.clear();
    // Forces a rebuild of the list if the world is used again after a shutdown.
    orderStale_ = true;
}

} // namespace engine
