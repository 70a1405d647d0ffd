#pragma once
// RectMask2D: clips everything below its object to its rect, for drawing and for pointer ray casts,
// without needing a graphic (the usual viewport of a scroll view). Owned by its object.
// Nested masks clip to the overlap of their rects.

#include "engine/scene/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectMask2D() = default;
};

} // namespace engine
