#pragma once
// sculptmagic: dents a clay slime where it is touched; once the finger is lifted every vertex springs
// back. A scene component on the "magic" clay templates, owned by the slime instance.
//
// Here are the calls the slime controller makes (the recipe of a slime record, "Plimmo.Reset"); the
// sculpting component derives from this.

#include "core/PlimmoElement.h"

namespace plimmo {

class sculptmagic : public PlimmoElement {
public:
    // Recipe values 0..100, pushed in the order glue, water, borax.
    virtual void PushGlueParameters(float G) = 0;
    virtual void PushWaterParameters(float W) = 0;
    virtual void PushBoraxParameters(float B) = 0;
    // Takes the current shape as the mesh (its springs bring it back).
    virtual void ResetMesh() = 0;
};

} // namespace plimmo
