/*
 * Answers each startup panel request with a log line and nothing more, so no panel opens, closes
 * or keeps state here.
 */
#include "scenes/StartupUIStandIn.h"

#include "core/Debugger.h"

namespace plimmo {

void StartupUIStandIn::OpenFreePlimmoPanel() { Debugger::Log("the slime-of-the-day pop-up is due"); }

void StartupUIStandIn::OpenCoinsPanel() { Debugger::Log("the coins-of-the-day pop-up is due"); }

void StartupUIStandIn::SetloadingPanel(bool t) { Debugger::Log(t ? "loading panel on" : "loading panel off"); }

} // namespace plimmo
