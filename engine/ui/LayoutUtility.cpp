/*
 * Resolves one size of a rect from the components on its object. The public getters pick a kind
 * and an axis, and Property settles which enabled input decides. Nothing is cached, so inputs must
 * have calculated their sizes before these are called.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/detail/UiTypes.h"

#include <algorithm>

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

float Read(const LayoutInput& input, Kind kind, int axis) {
    switch (kind) {
    case Kind::Min:
        return axis == 0 ? input.minWidth() : input.minHeight();
    case Kind::Preferred:
        return axis == 0 ? input.preferredWidth() : input.preferredHeight();
    case Kind::Flexible:
        return axis == 0 ? input.flexibleWidth() : input.flexibleHeight();
    }
    return -1.0f;
}

// The highest priority with a say wins; among equals the largest value.
float Property(const RectTransform& rect, Kind kind, int axis, float fallback) {
    const GameObject& object = rect.gameObject();
    float value = fallback;
    // Starts far below ordinary priorities, so the first input with a say replaces the fallback.
    int priority = -1 << 30;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        if (!c.enabled()) continue;
        const LayoutInput* input = detail::AsLayoutInput(c);
        if (!input) continue;
        const float v = Read(*input, kind, axis);
        // Zero still counts as a say. A preferred width of 80 at priority 1 beats 120 at priority
        // 0, but -1 at priority 1 is skipped and 120 stands.
        if (v < 0) continue;
        const int p = input->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, Kind::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two kinds are resolved separately and may come from different components: minimum 100
    // with preferred 60 gives 100.
    return std::max(Property(rect, Kind::Min, axis, 0), Property(rect, Kind::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, Kind::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    for (int i = 0; i < object.componentCount(); ++i) {
        const auto* element = detail::As<LayoutElement>(object.GetComponentAt(i));
        // A disabled element does not count, and with several elements one that ignores layout is
        // enough.
        if (element && element->enabled() && element->ignoreLayout()) return true;
    }
    return false;
}

} // namespace engine
