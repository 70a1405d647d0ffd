#pragma once
// World: one running game. It owns the loaded scene's objects and the objects kept across scene loads,
// the frame Time, the services, the template and scene registries, the frame hooks and the routine runner,
// and it runs the frame loop. Made by the program (or a test) and destroyed last; its destructor shuts
// everything down (OnDisable, OnDestroy on every object) before it releases the services.
//
// Sections: objects, look-ups, templates, scenes, services, the frame, application events.
//
// The frame (RunFrame), in this order:
//    1 Input hooks           2 UIEvents hooks       3 Start calls           4 Update
//    5 routines and delayed calls whose wait is over (in the order they began waiting)
//    6 Physics hooks         7 LateUpdate           8 Render hooks (layout, then rendering)
//    9 EndOfFrame hooks, then end-of-frame waits    10 deferred destroys, then a pending scene load
// Objects created during a phase are safe: their components wake at once (when active), start in the next
// frame's Start phase, and no phase skips or repeats a component because the tree changed under it.
// Memory of destroyed objects goes only in phase 10 (and in LoadScene and Shutdown), so the raw pointers
// a phase holds stay valid until then; across frames hold a Ref<T>.

#include "engine/scene/FramePhase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/ServiceRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class FrameHooks;
class SceneRegistry;
} // namespace detail

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world running a frame, else the main one (the first made, or the last MakeCurrent); may be null.
    // For code without a component; components use world().
    static World* Current();
    void MakeCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // ---- objects
    // A new object, active, at the root level or as the last child of parent; named exactly `name`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject& GetRoot(int i) const { return *roots_[static_cast<size_t>(i)]; }
    // Queue for destruction at the end of the frame; twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object (and its subtree) when another scene is loaded. Non-root objects: logged, ignored.
    void DontDestroyOnLoad(GameObject& object);

    // ---- look-ups (every root, the kept ones included; tree order)
    // The first component of type T, enabled, on an object active in hierarchy (or any, when asked).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Active objects with that tag.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // "Name": the first active object of that name, depth-first over the roots in order;
    // "A/B/C": the active root "A", then direct children "B", "C" (a leading '/' is allowed).
    GameObject* Find(std::string_view nameOrPath) const;

    // ---- templates
    TemplateRegistry& Templates() { return templates_; }
    const TemplateRegistry& Templates() const { return templates_; }
    // A new tree built from t under parent (nullptr: a root). Its root is named after the template's short
    // name. The tree wakes (Awake, OnEnable) only after the builder finished, and only when it ends up
    // active in hierarchy; a builder that deactivates the root leaves it asleep. worldPositionStays: the
    // builder's position, rotation and scale are world values, else they are local to parent.
    // An empty template logs one line and gives nullptr.
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr, bool worldPositionStays = false);
    // Looks the template up by resource path first.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr,
                            bool worldPositionStays = false);

    // ---- scenes
    void RegisterScene(int buildIndex, std::string name, std::function<void(World&)> build);
    // Loads at the end of the current (or next) frame: every object not kept is disabled and destroyed,
    // then the scene's builder runs. An unknown scene logs one line and changes nothing.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // "" and -1 until a scene is loaded.
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    int ActiveSceneIndex() const { return activeSceneIndex_; }
    bool HasPendingSceneLoad() const { return pendingScene_ >= 0; }

    // ---- services
    template <class T> void SetService(std::shared_ptr<T> service) { services_.Set<T>(std::move(service)); }
    template <class T> T* Service() const { return services_.Get<T>(); }
    ServiceRegistry& services() { return services_; }

    // ---- the frame
    // Runs one frame of realDeltaSeconds (ignored while time().fixedFrameTime() is set).
    void RunFrame(float realDeltaSeconds);
    // Adds fn to a phase; within a phase lower order runs first, then the earlier added. Returns an id.
    int AddFrameHook(FramePhase phase, std::function<void(World&)> fn, int order = 0);
    // Safe from inside a hook; unknown ids are ignored.
    void RemoveFrameHook(int id);
    bool inFrame() const { return inFrame_; }

    // The routine scheduler, installed by engine/routine on first use; nullptr before.
    RoutineRunner* routineRunner() const { return runner_.get(); }
    void SetRoutineRunner(std::unique_ptr<RoutineRunner> runner);

    // ---- application events
    // To every live component that has woken, whether enabled and active or not.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Disables and destroys every object (the kept ones too) now. Not from inside a frame.
    void Shutdown();

private:
    friend class GameObject;
    friend class Component;

    template <class F> void VisitObjects(bool includeInactive, F&& visit) const;

    // Called when anything changes the order of per-frame calls (objects and components made or moved).
    void MarkOrderStale() { orderStale_ = true; }
    // Brings one component's calls in line with its state: Awake once active, then OnEnable or OnDisable.
    void Sync(Component& c);
    // Recomputes activeInHierarchy below start; calls the hooks of what changed and stops the routines of
    // what went inactive.
    void RefreshActive(GameObject& start);
    void CollectActivity(GameObject& o, std::vector<GameObject*>& changed);
    void StopRoutinesOf(const Component& c);
    std::vector<Ref<Component>> LiveComponents() const;
    void RefreshOrder();
    void RunStarts();
    void RunUpdates(bool late);
    void DestroyQueued();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void PerformSceneLoad();

    struct QueuedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
    };

    Time time_;
    ServiceRegistry services_;
    TemplateRegistry templates_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unique_ptr<detail::FrameHooks> hooks_;
    std::unique_ptr<detail::SceneRegistry> scenes_;
    std::unique_ptr<RoutineRunner> runner_;

    // Every component of the loaded objects, ordered by ExecutionOrder then tree order; rebuilt lazily.
    std::vector<Component*> order_;
    bool orderStale_ = true;
    std::vector<QueuedDestroy> destroyQueue_;
    int pendingScene_ = -1;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    bool inFrame_ = false;
};

// ---- templates

template <class F> void World::VisitObjects(bool includeInactive, F&& visit) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->VisitDepthFirst(includeInactive, visit)) return;
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    VisitObjects(includeInactive, [&](const GameObject& o) {
        for (int i = 0; i < o.componentCount() && !found; ++i) {
            Component& c = o.GetComponentAt(i);
            if (includeInactive || c.enabled()) found = dynamic_cast<T*>(&c);
        }
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    VisitObjects(includeInactive, [&](const GameObject& o) {
        for (int i = 0; i < o.componentCount(); ++i) {
            Component& c = o.GetComponentAt(i);
            if (!includeInactive && !c.enabled()) continue;
            if (T* t = dynamic_cast<T*>(&c)) found.push_back(t);
        }
        return true;
    });
    return found;
}

} // namespace engine
