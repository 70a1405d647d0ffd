/*
 * The pop-up's set-up only lets one frame pass.
 */
#include "screens/RatingPanel.h"

namespace plimmo {

engine::Routine RatingPanel::CustomInit() {
    co_await engine::NextFrame{};
}

} // namespace plimmo
