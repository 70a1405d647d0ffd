#pragma once
// The UI root of the main scene until the screens exist: its start-up sequence waits one frame, and
// the day pop-ups and the loading panel only say that they were asked for.

#include "core/UIRoot.h"

namespace plimmo {

class StartupUIStandIn : public UIRoot {
public:
    void OpenFreePlimmoPanel() override;
    void OpenCoinsPanel() override;
    void SetloadingPanel(bool t) override;
};

} // namespace plimmo
