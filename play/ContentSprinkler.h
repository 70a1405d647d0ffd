#pragma once
// ContentSprinkler: drops the chosen sprinkles into the mixing bowl, one group of pieces per sprinkle
// slot. A scene component on the bowl object (the object of WModel::ControlLiquid), owned by it.
//
// Here are the calls the slime controller makes ("Mixplimmo.AddSprinkle", "Remove.MixSprinkles");
// the bowl's sprinkle component derives from this and does the dropping.

#include "core/PlimmoElement.h"
#include "core/PlimmoJson.h"

namespace plimmo {

class ContentSprinkler : public PlimmoElement {
public:
    // The index of the first empty group; -1 when every group holds pieces.
    virtual int GetFirstFreeId() = 0;
    // Drops a group of pieces of that kind into the first empty group.
    virtual void AddSprinkle(const SingleSprinkle& SprinkleDef) = 0;
    // Removes every dropped piece; every group is empty again.
    virtual void Reset() = 0;
};

} // namespace plimmo
