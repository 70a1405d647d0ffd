#pragma once
// sculpt: dents a clay slime where it is touched, and the dents stay. A scene component on the
// "regular" clay templates, owned by the slime instance.
//
// Here are the calls the slime controller makes (the recipe of a slime record, "Plimmo.Reset"); the
// sculpting component derives from this.

#include "core/PlimmoElement.h"

namespace plimmo {

class sculpt : public PlimmoElement {
public:
    // Recipe values 0..100, pushed in the order glue, water, borax.
    virtual void PushGlueParameters(float G) = 0;
    virtual void PushWaterParameters(float W) = 0;
    virtual void PushBoraxParameters(float B) = 0;
    // Back to the shape the clay was made with.
    virtual void ResetMesh() = 0;
};

} // namespace plimmo
