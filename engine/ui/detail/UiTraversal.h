#pragma once
// The walk over a canvas's tree that drawing and ray casting share, so both agree on what is drawn,
// in which order, how transparent, and clipped by what.

#include "engine/base/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/detail/UiTypes.h"

#include <optional>

namespace engine {

class Graphic;

namespace detail {

struct GraphicContext {
    float alpha = 1.0f;         // product of the canvas groups above
    bool blocksRaycasts = true; // no canvas group above lets pointers through
    std::optional<Rect> clip;   // screen pixels, the overlap of the masks above
    int depth = 0;              // draw order within the canvas
};

// Calls visit(Graphic&, const GraphicContext&) for every graphic of the canvas's tree that is drawn,
// in drawing order (tree order; components in their order on an object; the object before its
// children). A graphic wholly outside its clip is still visited (callers cull), so depth is stable.
class UiTraversal {
public:
    template <class F> static void Visit(GameObject& root, F&& visit) {
        GraphicContext context;
        int depth = 0;
        Walk(root, context, depth, visit);
    }

private:
    // What the components of one object change for it and its subtree.
    static void Enter(const GameObject& object, GraphicContext& context, std::optional<Rect>* childClip,
                      const Graphic** hiddenMaskGraphic);
    static bool Drawn(const Graphic& graphic);

    template <class F> static void Walk(GameObject& object, GraphicContext context, int& depth, F& visit);
};

template <class F> void UiTraversal::Walk(GameObject& object, GraphicContext context, int& depth, F& visit) {
    if (!object.activeInHierarchy()) return;
    std::optional<Rect> childClip;
    const Graphic* hidden = nullptr;
    Enter(object, context, &childClip, &hidden);
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* graphic = As<Graphic>(object.GetComponentAt(i));
        if (!graphic || graphic == hidden || !Drawn(*graphic)) continue;
        context.depth = depth++;
        visit(*graphic, static_cast<const GraphicContext&>(context));
    }
    if (childClip) context.clip = childClip;
    for (int i = 0; i < object.childCount(); ++i)
        Walk(object.GetChild(i), context, depth, visit);
}

} // namespace detail
} // namespace engine
