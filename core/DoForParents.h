#pragma once
// DoForParents<T>(component, action): hands something on to the ancestors of a component's object.
// From the object's parent up to the root, nearest first, `action` is called with every component of
// type T on each ancestor, in their order on that object. The object itself is left out, and so are
// the components of T on it. Typical T: a pointer handler interface (engine::BeginDragHandler), so a
// button inside a scroll view can pass a sideways drag on to the view.
//
//   DoForParents<engine::DragHandler>(*this, [&](engine::DragHandler& h) { h.OnDrag(eventData); });
//
// Each ancestor's components are gathered before any is called, so an action that adds or removes
// components does not upset the walk; the walk itself follows the parents as they are when it gets there.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace plimmo {

template <class T, class F> void DoForParents(const engine::Component& component, F&& action) {
    for (engine::GameObject* o = component.gameObject().parent(); o; o = o->parent()) {
        std::vector<T*> handlers = o->GetComponents<T>();
        for (T* handler : handlers)
            action(*handler);
    }
}

} // namespace plimmo
