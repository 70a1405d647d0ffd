/*
 * Works out how one object's components change the alpha, ray casting and clipping that the tree
 * walk carries down. Alpha and ray casting change in the context at once, while a mask's clip is
 * handed back separately for the children.
 */
#include "engine/ui/detail/UiTraversal.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Rectangles that don't meet give a zero size, never a negative one: x spans 0 to 10 and 20 to 30
// give width 0.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

void UiTraversal::Enter(const GameObject& object, GraphicContext& context, std::optional<Rect>* childClip,
                        const Graphic** hiddenMaskGraphic) {
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        if (!c.enabled()) continue;
        if (auto* group = As<CanvasGroup>(c)) {
            if (group->ignoreParentGroups()) {
                // Replaces what the ancestors passed down; otherwise the values combine, so 0.5
                // under 0.5 gives 0.25.
                context.alpha = group->alpha();
                context.blocksRaycasts = group->blocksRaycasts();
            } else {
                context.alpha *= group->alpha();
                context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts();
            }
            continue;
        }
        auto* mask = As<Mask>(c);
        if (!mask && !As<RectMask2D>(c)) continue;
        const RectTransform* rect = RectTransform::Of(object);
        if (!rect) continue;
        // context.clip stays as inherited, so the object's own graphics aren't cut by its own
        // mask.
        const Rect area = rect->screenRect();
        *childClip = context.clip ? Overlap(*context.clip, area) : area;
        if (mask && !mask->showMaskGraphic()) *hiddenMaskGraphic = object.GetComponent<Graphic>();
    }
}

bool UiTraversal::Drawn(const Graphic& graphic) {
    return graphic.enabled();
}

} // namespace engine::detail
