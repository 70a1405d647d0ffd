/*
 * Combines the settings of the enabled groups on an object and its ancestors: alphas multiply, and
 * the two flags hold only if every group visited agrees. The three queries share one upward walk
 * and give 1 or true when it meets no group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/detail/UiTypes.h"

#include <algorithm>

namespace engine {

namespace {
// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class F> void ForEachGroup(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (int i = 0; i < o->componentCount(); ++i) {
            const auto* group = detail::As<CanvasGroup>(o->GetComponentAt(i));
            if (!group || !group->enabled()) continue;
            visit(*group);
            // Takes effect only after the whole object is scanned, so the ignoring group and any
            // others beside it still count.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

} // namespace engine
