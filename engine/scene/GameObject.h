#pragma once
// GameObject: a node of the scene tree. It has a name, a tag, a layer, its own active flag, a Transform,
// ordered children and ordered components.
// Made by World::CreateObject (or World::Instantiate); owned by its parent, or by the World for a root.
// Destroy() queues it; at the end of the frame it and its whole subtree are disabled, then destroyed
// (OnDisable before OnDestroy), and every Ref to them reads empty. Destroying twice is harmless.
//
// Active in hierarchy = its own flag and every ancestor's. Only components of objects active in hierarchy
// receive per-frame calls; becoming active wakes (Awake) and enables components, becoming inactive disables
// them and stops their routines and delayed calls.
//
// Look-ups compare names exactly. Find("A/B/C") walks direct children one segment at a time;
// FindDeep(name) searches the subtree depth-first, this object included.

#include "engine/scene/Component.h"
#include "engine/scene/RefTarget.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class World;

namespace detail {
// The object whose AddComponent is constructing a component, so the base constructor can attach it.
GameObject*& ConstructingOwner();
} // namespace detail

class GameObject : public RefTarget {
public:
    ~GameObject();

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Calls OnEnable/OnDisable (and first Awake) on the components whose active-in-hierarchy changes.
    void SetActive(bool active);

    // ---- the tree
    GameObject* parent() const { return parent_; }
    // The topmost ancestor (this object for a root).
    GameObject& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index i (0 <= i < childCount()).
    GameObject& GetChild(int i) const;
    // Moves this object under p (nullptr: to the root level), as its last child. With worldPositionStays
    // the world position, rotation and scale are kept; otherwise the local values are. Refused (logged)
    // when p is this object or one of its descendants.
    void SetParent(GameObject* p, bool worldPositionStays = true);
    // The index among its siblings (the world's roots for a root object).
    int GetSiblingIndex() const;
    // Clamped to the valid range; the siblings after it shift by one.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True when this object is `other` or lies below it.
    bool IsChildOf(const GameObject& other) const;

    // A path of names "A/B/C" walking direct children; nullptr when a step is missing.
    GameObject* Find(std::string_view path) const;
    // Depth-first over the subtree, this object included: the first object named exactly `name`.
    GameObject* FindDeep(std::string_view name);

    // ---- components
    // Constructs T with args, attaches it and, when this object is active in hierarchy, calls Awake and
    // (if enabled) OnEnable before returning.
    template <class T, class... A> T& AddComponent(A&&... args);

    // The first component of type T (or derived from T) on this object; nullptr when none.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first over the subtree, this object included; inactive objects are skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors; only objects active in hierarchy unless asked.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& GetComponentAt(int i) const { return *components_[static_cast<size_t>(i)]; }

    // Queues this object (and its subtree) for destruction at the end of the frame.
    void Destroy();

private:
    friend class World;
    friend class Component;

    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // The list that holds this object: its parent's children or the world's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    // Recomputes activeInHierarchy for the subtree from the parent's; calls the hooks of what changed.
    void RefreshActive();

    template <class F> bool VisitDepthFirst(bool includeInactive, F&& visit) const;

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // While a template builds into it (or it is being destroyed) the subtree counts as inactive.
    bool suspended_ = false;
    bool destroyQueued_ = false;
    bool keptOnLoad_ = false;
    GameObject* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates

template <class T, class... A> T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T derived from engine::Component");
    GameObject*& constructing = detail::ConstructingOwner();
    GameObject* previous = constructing;
    constructing = this;
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    constructing = previous;
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class F> bool GameObject::VisitDepthFirst(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    // By index: a visitor may add children.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->VisitDepthFirst(includeInactive, visit)) return false;
    return true;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](const GameObject& o) {
        for (const auto& c : o.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return true;
    });
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

} // namespace engine
