#pragma once
// ColorLerp: blends the mixing bowl's material to a new colour. A scene component on the bowl object
// (the object of WModel::ControlLiquid), owned by it.
//
// Here is the call the slime controller makes ("MixingPlimmo.Color"); the bowl's colour component
// derives from this and runs the blend.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace plimmo {

class ColorLerp : public engine::Component {
public:
    // Lerpit: blend over the component's duration from the current colour; otherwise set at once.
    virtual void SetVals(const engine::Color& col, bool Lerpit) = 0;
};

} // namespace plimmo
