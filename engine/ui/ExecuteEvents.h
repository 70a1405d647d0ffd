#pragma once
// Delivery of an event to the handlers on an object, or handing it up the tree to the first ancestor
// that has one. Only components that are enabled and active in hierarchy count as handlers.
//
//   // The nearest object, from `hit` up, with a drag handler (a ScrollRect above a Button):
//   GameObject* dragTarget = ExecuteEvents::GetEventHandler<DragHandler>(hit);
//   ExecuteEvents::Execute<DragHandler>(dragTarget, [&](DragHandler& h) { h.OnDrag(data); });
//   // Every drag handler of every ancestor, nearest first (handing a drag on from a child):
//   ExecuteEvents::ForEachInParents<BeginDragHandler>(self, [&](BeginDragHandler& h) { ... });

#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

class ExecuteEvents {
public:
    // True when the object has at least one live handler of that kind.
    template <class Handler> static bool CanHandle(const GameObject* object) {
        if (!object || !object->activeInHierarchy()) return false;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component& c = object->GetComponentAt(i);
            if (c.enabled() && dynamic_cast<Handler*>(&c)) return true;
        }
        return false;
    }

    // Calls fn on every live handler of the object, in component order; false when there was none.
    // Handlers are collected first, so one that changes the object's components does not upset the walk.
    template <class Handler, class F> static bool Execute(GameObject* object, F&& fn) {
        if (!object || !object->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (int i = 0; i < object->componentCount(); ++i) {
            Component& c = object->GetComponentAt(i);
            if (c.enabled() && dynamic_cast<Handler*>(&c)) handlers.emplace_back(c);
        }
        for (const Ref<Component>& h : handlers)
            if (h && h->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(h.get()));
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor that has a live handler; nullptr when none has.
    template <class Handler> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->parent())
            if (CanHandle<Handler>(o)) return o;
        return nullptr;
    }

    // Executes on GetEventHandler(start); returns the object that handled it, or nullptr.
    template <class Handler, class F> static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
        GameObject* target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler>(target, fn);
        return target;
    }

    // Every live handler of every ancestor of `object` (the object itself excluded), nearest first,
    // components in their order on each object.
    template <class Handler, class F> static void ForEachInParents(GameObject* object, F&& fn) {
        for (GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
            Execute<Handler>(o, fn);
    }
};

} // namespace engine
