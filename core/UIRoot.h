#pragma once
// What the app root needs of the UI root: its start-up sequence (Init, inherited from PlimmoView), the
// two day pop-ups and the full-screen loading panel. AppUIManager implements it.

#include "core/PlimmoView.h"

namespace plimmo {

class UIRoot : public PlimmoView {
public:
    virtual void OpenFreePlimmoPanel() {}
    virtual void OpenCoinsPanel() {}
    virtual void SetloadingPanel(bool t) { (void)t; }
    // A slime is open and playable.
    virtual bool inGame() const { return false; }
};

} // namespace plimmo
