#include "screens/ProfilePanel.h"

#include "core/PlimmoApp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace plimmo {

engine::Routine ProfilePanel::CustomInit(engine::Canvas* canvas, Open openGame) {
    _canvas = canvas;
    _openGame = std::move(openGame);
    co_await engine::WaitEndOfFrame{};
    // The own list merges with the backend's once a run, from here.
    if (PlimmoApp* root = app()) root->CheckProfile();
}

void ProfilePanel::OpenOwnPlimmos() {
    if (ownScroller) ownScroller->SetActive(true);
    if (savedScroller) savedScroller->SetActive(false);
}

void ProfilePanel::OpenSavedPlimmos() {
    if (savedScroller) savedScroller->SetActive(true);
    if (ownScroller) ownScroller->SetActive(false);
}

} // namespace plimmo
