#pragma once
// ControlDeformers: the switch of the creation wizard's mixing bowl between its poke and ripple
// deformers. The world model refers to it (WModel::ControlLiquid); the ColorLerp and
// ContentSprinkler of the bowl sit on the same object. Owned by the bowl object.
//
// Here are the calls the slime controller makes ("Liquid.Put", "Liquid.Remove"); the bowl derives
// from this and does the deforming.

#include "core/PlimmoElement.h"

namespace plimmo {

class ControlDeformers : public PlimmoElement {
public:
    // An ingredient starts pouring: the bowl ripples.
    virtual void PutLiquidStuff() = 0;
    // Pouring stopped: back to poking.
    virtual void ReleaseLiquidStuff() = 0;
};

} // namespace plimmo
