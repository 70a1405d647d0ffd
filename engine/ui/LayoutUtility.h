#pragma once
// What layout reads of a rect: the sizes its LayoutInputs offer (see LayoutInput.h), with the defaults
// min 0, preferred 0 (never below min), flexible 0 when no input has a say. Stateless.

#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // max(min, preferred).
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }

    // An active LayoutElement with ignoreLayout set is on the object.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine
