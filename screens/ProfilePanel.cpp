#include "screens/ProfilePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace plimmo {

engine::Routine ProfilePanel::CustomInit(engine::Canvas* canvas, Open openGame) {
    _canvas = canvas;
    _openGame = std::move(openGame);
    co_await engine::WaitEndOfFrame{};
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
