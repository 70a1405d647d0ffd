/*
 * Lets a view without start-up work finish after one frame.
 */
#include "core/PlimmoView.h"

namespace plimmo {

engine::Routine PlimmoView::Init() {
    co_await engine::NextFrame{};
}

} // namespace plimmo
