#pragma once
// PlimmoView: the base of every view and panel. Its one virtual operation, Init, is a routine the UI
// start-up sequence runs and waits for; the base waits one frame and ends.

#include "core/PlimmoElement.h"
#include "core/PlimmoJson.h"
#include "engine/routine/Routine.h"

namespace plimmo {

class PlimmoView : public PlimmoElement {
public:
    virtual engine::Routine Init();

    PlimmoJson mytestclass; // unused; kept for scenes that set it
};

} // namespace plimmo
