#pragma once
// RatingPanel: the rate-us pop-up. A pop-up on its scene object, owned by it.

#include "core/PopUpPanel.h"
#include "engine/routine/Routine.h"

namespace plimmo {

class RatingPanel : public PopUpPanel {
public:
    // Set-up run by the UI start-up sequence; ends at the next frame. Await it from the caller's routine.
    engine::Routine CustomInit();
};

} // namespace plimmo
