#pragma once
// A layout sizer the app root refits in its first frame: the bottom-bar sizer and the middle-area
// sizer implement it.

namespace plimmo {

class CanvasSizer {
public:
    virtual ~CanvasSizer() = default;
    // The size the sizer aims for, in canvas units.
    virtual void SetTargetSize(float size) = 0;
    // Applies the current screen and target size to the sizer's rect.
    virtual void Refit() = 0;
};

} // namespace plimmo
