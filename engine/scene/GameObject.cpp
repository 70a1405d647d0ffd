/*
 * Maintains the scene tree, in which each object is owned by exactly one list: its parent's
 * children or the World's roots. Siblings picks that list for the moving and ordering code.
 * Changes of structure mark the World's order stale, and changes that can affect activity go
 * through RefreshActive.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace detail {
// One slot per thread, returned by reference so that AddComponent can set it and put the previous
// value back. A component constructor that adds a component to another object therefore leaves the
// outer owner intact.
GameObject*& ConstructingOwner() {
    thread_local GameObject* owner = nullptr;
    return owner;
}
} // namespace detail

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components first, newest first, while the children they may point at still exist.
    while (!components_.empty())
        components_.pop_back();
    while (!children_.empty())
        children_.pop_back();
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

GameObject& GameObject::GetChild(int i) const {
    assert(i >= 0 && i < childCount());
    return *children_[static_cast<size_t>(i)];
}

bool GameObject::IsChildOf(const GameObject& other) const {
    // Starts at this object itself, which is how SetParent also catches a move under itself.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : world_.roots_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    world_.RefreshActive(*this);
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_) return;
    if (p && p->IsChildOf(*this)) {
        Log::Error("cannot move \"" + name_ + "\" under itself or one of its children");
        return;
    }
    assert(!p || &p->world_ == &world_);
    // Read before the parent changes, since the world values depend on the ancestors.
    Vector3 position = transform_.position();
    Quaternion rotation = transform_.rotation();
    Vector3 scale = transform_.lossyScale();

    // Siblings follows parent_, so the old list is taken here and the call after the assignment
    // yields the new one.
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == this; });
    assert(it != from.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = p;
    if (p) keptOnLoad_ = false;
    Siblings().push_back(std::move(self));
    transform_.MarkWorldStale();

    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        Vector3 parentScale = p ? p->transform_.lossyScale() : Vector3(1, 1, 1);
        Vector3 local = transform_.localScale();
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. An axis where the
        // parent's scale is 0 takes the world value, avoiding a division by zero.
        for (int i = 0; i < 3; ++i)
            local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        transform_.SetLocalScale(local);
    }
    world_.MarkOrderStale();
    // The new parent may differ in activity from the old one.
    RefreshActive();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    assert(false && "an object is always in its siblings' list");
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Rotating moves one object and keeps the others in order: in A B C D, moving index 0 to 2
    // gives B C A D.
    auto first = list.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    world_.MarkOrderStale();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // "A/B" leaves "B" for the next round; without a slash the rest is empty and the loop
        // ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The first child of that name is taken for good: a later one with the same name is not
        // tried if the path fails further down.
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) {
    if (name_ == name) return this;
    for (size_t i = 0; i < children_.size(); ++i)
        if (GameObject* found = children_[i]->FindDeep(name)) return found;
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.MarkOrderStale();
    // Last, because waking the component may run its hooks, which can then already find it on the
    // object.
    world_.Sync(c);
}

void GameObject::Destroy() {
    world_.Destroy(*this);
}

} // namespace engine
