#pragma once
// Mask: clips everything below its object to its rect (the screen rectangle that bounds the rect), for
// drawing and for pointer ray casts. The Graphic on the same object is the mask's shape; it is drawn
// only when showMaskGraphic is set. Owned by its object.
// The clip is a screen rectangle, so a rotated mask clips to the bounds of its rotated rect.

#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
public:
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
