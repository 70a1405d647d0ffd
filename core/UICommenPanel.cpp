/*
 * Swaps one panel for another while the bottom bar and header are locked. OpenPanel locks both,
 * shows this panel and starts a routine on each of the two; a frame later the opening one unlocks
 * the bars and calls TurnOn, while the closing one schedules TurnOff and calls the reset callback
 * with true. Init supplies that callback, and until then resetting does nothing. The forced calls
 * act at once and touch neither bars nor callback.
 */
#include "core/UICommenPanel.h"

#include "core/HeaderBarButtons.h"
#include "core/TabBarButtons.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <utility>

namespace plimmo {

namespace {

// The first component of the scene that implements Buttons (hidden ones too: a hidden header still
// keeps its buttons' state), told the new state; none: one log line.
template <class Buttons> void SetButtonsState(engine::World& world, bool state, const char* owner) {
    if (Buttons* buttons = world.FindObjectOfType<Buttons>(true)) {
        buttons->ButtonsState(state);
        return;
    }
    engine::Log::Info(std::string("UICommenPanel: no ") + owner +
                      " in the scene; its buttons are left as they are");
}

void SetAllButtonsState(engine::World& world, bool state) {
    SetButtonsState<TabBarButtons>(world, state, "bottom bar");
    SetButtonsState<HeaderBarButtons>(world, state, "header");
}

} // namespace

engine::Routine UICommenPanel::Init(float canvasSizeX, std::function<void(bool)> resetButton) {
    _canvasSizeX = canvasSizeX;
    _resetButtons = std::move(resetButton);
    gameObject().SetActive(startPanel);
    co_await engine::WaitEndOfFrame{};
}

void UICommenPanel::OpenPanel(UICommenPanel* toClose, bool left) {
    (void)left;
    // Checked before anything is locked, since without a panel to close no switch takes place.
    if (!toClose) return;
    SetButtonsState<HeaderBarButtons>(world(), false, "header");
    SetButtonsState<TabBarButtons>(world(), false, "bottom bar");
    OnOpenPanel();
    ResetButtons(false);
    gameObject().SetActive(true);
    StartRoutine(SwitchPanel(true));
    // Started on the closing panel, so the delayed TurnOff and the reset callback are that panel's
    // own.
    toClose->StartRoutine(toClose->SwitchPanel(false));
}

void UICommenPanel::ClosePanel(bool right, bool reset) {
    (void)right, (void)reset;
    // The closing branch does not unlock the bars; that is left to the panel being opened.
    StartRoutine(SwitchPanel(false));
}

void UICommenPanel::ForceOpen() {
    gameObject().SetActive(true);
    OnOpenPanel();
    TurnOn();
}

void UICommenPanel::ForceClose() {
    gameObject().SetActive(false);
    TurnOff();
}

void UICommenPanel::TurnOff() {
    gameObject().SetActive(false);
}

engine::Routine UICommenPanel::SwitchPanel(bool turningOn) {
    co_await engine::NextFrame{};
    if (turningOn) {
        SetAllButtonsState(world(), true);
        TurnOn();
    } else {
        // The panel stays visible for the delay, but the callback below runs without waiting for
        // it.
        Invoke("TurnOff", kTurnOffDelaySeconds, [this] { TurnOff(); });
        ResetButtons(true);
    }
}

void UICommenPanel::ResetButtons(bool state) const {
    if (_resetButtons) _resetButtons(state);
}

} // namespace plimmo
