#pragma once
// UICommenPanel: the base of the full screens (home, create, profile, community, settings, in-game and
// the steps of the creation wizard). A view component on the screen's own object, owned by it; the
// screen manager holds the screens and switches between them.
//
// A switch (OpenPanel) takes one frame:
//   frame  what happens
//   N      OpenPanel(old): header and bottom-bar buttons locked, OnOpenPanel, reset callback (false),
//          the new screen shown - both screens are visible
//   N+1    new screen: bottom-bar and header buttons unlocked, then TurnOn
//          old screen: TurnOff scheduled 0.01 s later, reset callback (true) at once
//   N+2    (0.01 s of game time later) old screen: TurnOff, which hides it in the base
// ForceOpen and ForceClose switch at once and leave the buttons alone.
//
// The buttons are reached by type in the scene: HeaderBarButtons (the header) and TabBarButtons (the
// screen manager). Either may be missing, for example in a scene without a header; the call is then
// skipped with one log line.
// The switch routines and the delayed TurnOff belong to the screen they act on, so hiding a screen
// stops its part of a switch.

#include "core/PlimmoView.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace plimmo {

class UICommenPanel : public PlimmoView {
public:
    // Set on the scene: the screen is shown after set-up.
    bool startPanel = false;
    // The canvas width handed in at set-up, canvas units.
    float _canvasSizeX = 0;
    // The screen manager's reset of the bottom bar's buttons; may be empty.
    std::function<void(bool)> _resetButtons;

    using PlimmoView::Init;
    // Set-up: shows the screen when startPanel is set and hides it otherwise, keeps both arguments and
    // waits to the end of the frame. Await it from the caller's routine (co_await panel.Init(...)):
    // a screen that hides itself cannot run a routine of its own.
    engine::Routine Init(float canvasSizeX, std::function<void(bool)> resetButton);

    // Switches from toClose to this screen (see the table above). A none toClose does nothing at all.
    // `left` is accepted for the callers and has no effect.
    virtual void OpenPanel(UICommenPanel* toClose, bool left);
    // Runs the turning-off half of a switch on this screen; the arguments have no effect.
    void ClosePanel(bool right, bool reset);
    // Shown, OnOpenPanel, TurnOn - all at once.
    void ForceOpen();
    // Hidden, then TurnOff.
    void ForceClose();

    // Hooks: OnOpenPanel before the screen shows, TurnOn when a switch to it is over, TurnOff when a
    // switch away from it is over. The base OnOpenPanel and TurnOn do nothing; TurnOff hides the screen.
    virtual void OnOpenPanel() {}
    virtual void TurnOff();
    virtual void TurnOn() {}

    static constexpr float kTurnOffDelaySeconds = 0.01f;

private:
    engine::Routine SwitchPanel(bool turningOn);
    void ResetButtons(bool state) const;
};

} // namespace plimmo
