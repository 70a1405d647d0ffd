#pragma once
// MakeRealButton: the in-game button that puts the slime's own material back after a gallery picture
// replaced it. A scene component of the in-game side menu, owned by its object. Once `skip` is set
// the menu never shows the button again while the app runs.

#include "core/PlimmoView.h"

namespace plimmo {

class MakeRealButton : public PlimmoView {
public:
    // The button stays hidden.
    bool skip = false;
};

} // namespace plimmo
