/*
 * Stores the canvas before the set-up routine waits out the frame.
 */
#include "screens/CommunityPanel.h"

#include "engine/ui/Canvas.h"

namespace plimmo {

engine::Routine CommunityPanel::CustomInit(engine::Canvas* canvas) {
    _canvas = canvas;
    co_await engine::WaitEndOfFrame{};
}

} // namespace plimmo
