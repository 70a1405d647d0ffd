/*
 * Walks a subtree once to gather its enabled layout components, then runs the four layout passes
 * over those lists. Walking the inputs backwards lets a parent sum up children that are already
 * measured, while controllers run forwards so that a parent sizes its children before they size
 * their own.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiTypes.h"

#include <vector>

namespace engine {

namespace {

struct Participants {
    // Both in tree order (parents before children); walked backwards for children before parents.
    std::vector<LayoutInput*> inputs;
    std::vector<LayoutController*> controllers;
};

void Collect(GameObject& object, Participants& p) {
    // Returning here skips the whole subtree, not just this object.
    if (!object.activeInHierarchy()) return;
    // Marks where this object's controllers begin, so a self controller goes ahead of its
    // siblings' groups but stays behind the ancestors' controllers. An index survives the vector
    // growing; an iterator might not.
    const size_t firstController = p.controllers.size();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        if (!c.enabled()) continue;
        if (auto* input = detail::AsLayoutInput(c)) p.inputs.push_back(input);
        if (auto* controller = detail::AsLayoutController(c)) {
            // Self controllers run before the groups on the same object.
            if (controller->controlsSelf())
                p.controllers.insert(p.controllers.begin() + static_cast<std::ptrdiff_t>(firstController),
                                     controller);
            else
                p.controllers.push_back(controller);
        }
    }
    for (int i = 0; i < object.childCount(); ++i)
        Collect(object.GetChild(i), p);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Participants p;
    Collect(root.gameObject(), p);
    // Without a controller no rect would be set, so the inputs are not measured either.
    if (p.controllers.empty()) return;
    for (auto it = p.inputs.rbegin(); it != p.inputs.rend(); ++it)
        (*it)->CalculateLayoutInputHorizontal();
    for (LayoutController* c : p.controllers)
        c->SetLayoutHorizontal();
    for (auto it = p.inputs.rbegin(); it != p.inputs.rend(); ++it)
        (*it)->CalculateLayoutInputVertical();
    for (LayoutController* c : p.controllers)
        c->SetLayoutVertical();
}

} // namespace engine
